/*
 * Helpers that give windows and their controls a common set-up: buttons that never become the
 * default through focus, labels tied to a buddy control, resizable top-level windows with
 * minimise, maximise and close buttons, and tables edited in place. A dialog uses its own size
 * grip. A main window gets a CornerSizeGrip, which filters its parent's resize events and moves
 * itself back into the bottom corner (left in right-to-left layouts) and above its siblings.
 */
#include "widgets/WindowSetUp.h"

#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSizeGrip>
#include <QTableView>

namespace servosel {

namespace {

// Qt::Window makes the widget a top-level window even when it has a parent.
constexpr Qt::WindowFlags kFreeWindowFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// A size grip over the bottom corner of its window, kept there and on top as the window resizes,
// as QDialog keeps its own.
class CornerSizeGrip : public QSizeGrip {
public:
    explicit CornerSizeGrip(QWidget& window) : QSizeGrip(&window)
    {
        // Sized before placing, because the corner position is worked out from the grip's own
        // rect.
        resize(sizeHint());
        window.installEventFilter(this);
        followCorner();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the parent's resizes move the grip; every event still goes on to QSizeGrip.
        if (watched == parent() && event->type() == QEvent::Resize)
            followCorner();
        return QSizeGrip::eventFilter(watched, event);
    }

private:
    void followCorner()
    {
        const QRect window = parentWidget()->rect();
        // A 400×300 window (bottom right 399,299) and a 16×16 grip (15,15) put the grip at
        // 384,284.
        move(isRightToLeft() ? window.bottomLeft() - rect().bottomLeft() : window.bottomRight() - rect().bottomRight());
        // Raising on every move keeps it above children created after it.
        raise();
    }
};

} // namespace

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
    window.setWindowFlags(kFreeWindowFlags);
    window.setSizeGripEnabled(true);
}

void makeFreeWindow(QMainWindow& window)
{
    window.setWindowFlags(kFreeWindowFlags);
    // The window owns the grip as its parent, so no pointer is kept.
    new CornerSizeGrip(window);
}

void makeEditableTable(QTableView& table)
{
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table.setTabKeyNavigation(false);
    table.setWordWrap(false);
    // Columns follow their contents, so the user cannot drag them to another width.
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace servosel
