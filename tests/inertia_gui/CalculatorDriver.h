#pragma once

// Drives the calculator's widgets as a user does: clicks on cells, typing, picking entries.

#include "widgets/TableContentView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace servosel::test {

inline QLineEdit* openEdit(TableContentView* list)
{
    return list->viewport()->findChild<QLineEdit*>("valueEdit");
}

inline QComboBox* openCombo(TableContentView* list)
{
    return list->viewport()->findChild<QComboBox*>("cellCombo");
}

// A click on a cell; a row equal to the row count clicks just below the last row.
inline void clickCell(TableContentView* list, int row, int column)
{
    const int x = list->columnViewportPosition(column) + list->columnWidth(column) / 2;
    int y = 0;
    if (row < list->rowCount())
        y = list->rowViewportPosition(row) + list->rowHeight(row) / 2;
    else if (list->rowCount() > 0)
        y = list->rowViewportPosition(list->rowCount() - 1) + list->rowHeight(list->rowCount() - 1) + 4;
    else
        y = 4;
    ASSERT_LT(y, list->viewport()->height()) << "the list has no room below its last row";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, y));
}

// Opens the value cell's editor, selects what it holds and types over it.
inline void typeValue(TableContentView* list, int row, const QString& text)
{
    clickCell(list, row, 1);
    QWidget* field = openEdit(list);
    if (auto* combo = openCombo(list)) {
        combo->hidePopup();
        field = combo->lineEdit();
    }
    ASSERT_NE(field, nullptr) << "no editor over row " << row;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Picks an entry of a dropped-down list with the keys: to the top, down to it, Enter.
inline void pickFromList(QComboBox* combo, int index)
{
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible()) << "the list is not dropped down";
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
}

// Drops the shape selector down and picks a shape.
inline void pickShape(QComboBox* selector, int shape)
{
    QTest::mouseClick(selector, Qt::LeftButton);
    pickFromList(selector, shape - 1);
    ASSERT_EQ(selector->currentText(), QString::number(shape));
}

} // namespace servosel::test
