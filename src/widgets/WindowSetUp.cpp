#include "widgets/WindowSetUp.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace servosel {

QPushButton* plainButton(QWidget* parent, const char* objectName, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    return button;
}

QPushButton* plainButton(QWidget* parent, const char* objectName, const QString& text, const QString& accessibleName)
{
    QPushButton* button = plainButton(parent, objectName, text);
    button->setAccessibleName(accessibleName);
    return button;
}

QLabel* buddyLabel(QWidget* parent, const QString& text, QWidget* buddy, const char* objectName)
{
    auto* label = new QLabel(text, parent);
    if (objectName != nullptr)
        label->setObjectName(QString::fromLatin1(objectName));
    label->setBuddy(buddy);
    return label;
}

void makeFreeWindow(QDialog& window)
{
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint);
    window.setSizeGripEnabled(true);
}

void makeEditableTable(QTableView& table)
{
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table.setTabKeyNavigation(false);
    table.setWordWrap(false);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace servosel
