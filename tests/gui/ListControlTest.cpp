// The main window's list: what it shows of a TableContent, and the cells it will and will not set.
#include "ListControl.h"
#include "MainWindowDriver.h"

#include <gtest/gtest.h>

namespace servosel::test {
namespace {

TableContent sample()
{
    // Three columns, the third untitled; row 1 has only one cell and row 2 none, so both rows are
    // shorter than the column count.
    return {{{"名称", 90}, {"Value", 60}, {"", 40}}, {{"JL", "1.5e-05", "kg.m^2"}, {"短"}, {}}};
}

TEST(ListControl, ShowsTitlesWidthsAndCellsAndShortRowsAsEmptyCells)
{
    ListControl list;
    list.showContent(sample());
    // The expected table pads every row with empty cells to three, so row 1 becomes "短", "", "".
    TableContent expected = sample();
    for (TableRow& row : expected.rows)
        row.resize(expected.columns.size());
    EXPECT_EQ(contentOf(list), expected);
    EXPECT_EQ(list.columnTitle(0), QStringLiteral("名称"));
    EXPECT_EQ(list.cellText(1, 0), QStringLiteral("短"));
    EXPECT_EQ(list.cellText(1, 2), QString());
}

TEST(ListControl, SetsOnlyCellsItHas)
{
    struct Case {
        int row, column;
        bool exists;
    };
    // The sample has 3 rows and 3 columns, so (2, 0) exists although row 2 was given no cells,
    // while row 3, column 3 and any -1 do not.
    for (const Case c : {Case{0, 1, true}, Case{1, 2, true}, Case{2, 0, true}, Case{3, 0, false}, Case{-1, 0, false},
                         Case{0, 3, false}, Case{0, -1, false}}) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        ListControl list;
        list.showContent(sample());
        // The snapshot lets a refused set be shown to change nothing in the list.
        const TableContent before = contentOf(list);
        list.setCellText(c.row, c.column, QStringLiteral("新值"));
        if (c.exists) {
            EXPECT_EQ(list.cellText(c.row, c.column), QStringLiteral("新值"));
            EXPECT_EQ(list.model()->index(c.row, c.column).data().toString(), QStringLiteral("新值"));
        } else {
            EXPECT_EQ(contentOf(list), before);
            EXPECT_EQ(list.cellText(c.row, c.column), QString());
        }
    }
}

TEST(ListControl, ClearingRemovesRowsAndColumnsAndANewContentReplacesTheOld)
{
    ListControl list;
    list.showContent(sample());
    list.clearContent();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.columnCount(), 0);

    list.showContent(sample());
    // The new content has one column, fewer than the sample's three, so leftover columns or rows
    // would break the equality.
    const TableContent other{{{"符号", 50}}, {{"NV"}}};
    list.showContent(other);
    EXPECT_EQ(contentOf(list), other);
}

} // namespace
} // namespace servosel::test
