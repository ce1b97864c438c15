// The main window's list: what it shows of a TableContent, and the cells it will and will not set.
#include "widgets/TableContentView.h"
#include "MainWindowDriver.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace servosel::test {
namespace {

// Three columns, the last untitled, over rows of three, one and no cells, so the view has to cope
// with rows shorter than the column list and with a title that is empty.
TableContent sample()
{
    return {{{"名称", 90}, {"Value", 60}, {"", 40}}, {{"JL", "1.5e-05", "kg.m^2"}, {"短"}, {}}};
}

TEST(TableContentView, ShowsTitlesWidthsAndCellsAndShortRowsAsEmptyCells)
{
    TableContentView list;
    list.showContent(sample());
    TableContent expected = sample();
    // The view pads each short row with empty cells up to the column count. So the expected rows
    // are resized to three before comparing: {"短"} becomes {"短", "", ""} and the empty row becomes
    // three empty strings.
    for (TableRow& row : expected.rows)
        row.resize(expected.columns.size());
    EXPECT_EQ(contentOf(list), expected);
    EXPECT_EQ(list.columnTitle(0), QStringLiteral("名称"));
    EXPECT_EQ(list.cellText(1, 0), QStringLiteral("短"));
    // A cell that exists only through padding reads back as an empty QString.
    EXPECT_EQ(list.cellText(1, 2), QString());
}

TEST(TableContentView, SetsOnlyCellsItHas)
{
    struct Case {
        int row, column;
        bool exists;
    };
    // With padding, every row of the three has three cells, so (1,2) and (2,0) are settable cells.
    // Row 3 and column 3 lie one past the last, and -1 lies before the first.
    for (const Case c : {Case{0, 1, true}, Case{1, 2, true}, Case{2, 0, true}, Case{3, 0, false}, Case{-1, 0, false},
                         Case{0, 3, false}, Case{0, -1, false}}) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        TableContentView list;
        list.showContent(sample());
        // Taken before the write, so a refused write can be shown to have changed nothing
        // anywhere.
        const TableContent before = contentOf(list);
        list.setCellText(c.row, c.column, QStringLiteral("新值"));
        if (c.exists) {
            EXPECT_EQ(list.cellText(c.row, c.column), QStringLiteral("新值"));
            // The text must reach the model itself, not only what cellText reports.
            EXPECT_EQ(list.model()->index(c.row, c.column).data().toString(), QStringLiteral("新值"));
        } else {
            EXPECT_EQ(contentOf(list), before);
            // Reading a position the view does not have gives an empty text rather than failing.
            EXPECT_EQ(list.cellText(c.row, c.column), QString());
        }
    }
}

TEST(TableContentView, ClearingRemovesRowsAndColumnsAndANewContentReplacesTheOld)
{
    TableContentView list;
    list.showContent(sample());
    // Clearing drops the columns as well as the rows.
    list.clearContent();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.columnCount(), 0);

    list.showContent(sample());
    const TableContent other{{{"符号", 50}}, {{"NV"}}};
    // The second content has one column and one row, so the exact match below shows that no column
    // or row of the first content outlives it.
    list.showContent(other);
    EXPECT_EQ(contentOf(list), other);
}

// A column starts at its given width, or wider where its title or a text would not show whole.
TEST(TableContentView, WidensAColumnForItsTitleAndTextsButNeverNarrowsIt)
{
    const QString longTitle = QStringLiteral("驱动器型号（含电压等级与编码器）");
    const QString longModel = QStringLiteral("SMQ-020-ABCDEFGHIJKLMNOP-2500");
    const std::string wideStart = "roomy";
    TableContentView list;
    // The first two columns start at 10, narrower than their texts; the third starts at 400, wider
    // than its title "roomy".
    list.showContent({{{longTitle.toStdString(), 10}, {"Model", 10}, {wideStart, 400}},
                      {{"a", longModel.toStdString(), "b"}}});
    list.show();
    const QFontMetrics body = list.fontMetrics();
    const QFontMetrics header = list.horizontalHeader()->fontMetrics();
    // The title is measured with the header's font and the cells with the list's own. EXPECT_GT is
    // strict, so a fitted column holds its text plus some margin.
    EXPECT_GT(list.columnWidth(0), header.horizontalAdvance(longTitle));
    EXPECT_GT(list.columnWidth(1), body.horizontalAdvance(longModel));
    EXPECT_EQ(list.columnWidth(2), 400) << "a column already wide enough keeps its width";

    // A longer text set later widens its column; a shorter one leaves it.
    const QString longer = longModel + longModel;
    list.setCellText(0, 1, longer);
    EXPECT_GT(list.columnWidth(1), body.horizontalAdvance(longer));
    const int widened = list.columnWidth(1);
    // Setting a shorter text only ever widens a column, so "x" leaves the width it had.
    list.setCellText(0, 1, QStringLiteral("x"));
    EXPECT_EQ(list.columnWidth(1), widened);

    // The user still sets the widths.
    EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
    // A drag narrower than the text is kept, so fitting does not override the user straight away.
    list.horizontalHeader()->resizeSection(1, 30);
    EXPECT_EQ(list.columnWidth(1), 30);
}

// Showing the same texts again leaves the widths alone, a dragged one included; a column whose
// texts or title changed, or any after the font changed, is measured afresh.
TEST(TableContentView, FitsAgainOnlyTheColumnsWhoseTextsChanged)
{
    const std::string longModel = "SMQ-020-ABCDEFGHIJKLMNOP-2500";
    const TableContent first{{{"型号", 10}, {"值", 10}}, {{longModel, "1"}, {"短", "2"}}};
    TableContentView list;
    list.show();
    list.showContent(first);
    // The width fitted to the long model from a start of 10, kept to compare against the later
    // refits.
    const int fitted = list.columnWidth(0);
    // Stands for the user dragging: column 0 narrower than its text, column 1 far wider than its
    // texts.
    list.horizontalHeader()->resizeSection(0, 40);
    list.horizontalHeader()->resizeSection(1, 300);

    list.showContent(first);
    EXPECT_EQ(list.columnWidth(0), 40);
    EXPECT_EQ(list.columnWidth(1), 300);

    TableContent changed = first;
    changed.rows[1][1] = "3";
    list.showContent(changed);
    EXPECT_EQ(list.columnWidth(0), 40) << "its texts are as they were";
    // A re-measure starts again from the given width and the texts, so unlike setCellText it can
    // narrow a dragged column: here from 300 down to what "值", "1" and "3" need.
    EXPECT_LT(list.columnWidth(1), 300) << "a changed text is measured again";

    TableContent retitled = changed;
    retitled.columns[0].title = "电机型号";
    list.showContent(retitled);
    // The refit equals the first fit, so the long model text, not either title, decides this
    // column's width.
    EXPECT_EQ(list.columnWidth(0), fitted);

    QFont larger = list.font();
    larger.setPointSize(larger.pointSize() * 2);
    list.setFont(larger);
    list.showContent(retitled);
    // Doubling the point size makes the same content count as changed, so column 0 is fitted again
    // at the larger size.
    EXPECT_GT(list.columnWidth(0), fitted) << "the larger font needs more room for the same text";
}

} // namespace
} // namespace servosel::test
