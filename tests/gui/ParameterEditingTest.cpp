// The widget-free rules of the parameter table and of the program's start.
#include "appcore/ParameterEditing.h"
#include "appcore/StartupChecks.h"

#include "data/MotorCatalogue.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

// One table cell of a kind, the kind's row count passed alongside it, and the editor that cell
// must get.
struct ChoiceCase {
    MechanismKind kind;
    int row;
    int column;
    int rowCount;
    CellEditor expected;
};

TEST(EditorForCell, FollowsTheColumnTheRowsFamilyAndTheDensityRow)
{
    // Column 1 holds values, column 2 units, and columns 0, 3 and 4 are never edited. Row 4 opens
    // the material list only for the ball screw and the rack and pinion.
    const ChoiceCase cases[] = {
        {MechanismKind::BallScrew, 0, 1, 18, CellEditor::ValueEdit},
        {MechanismKind::BallScrew, 4, 1, 18, CellEditor::MaterialCombo},
        {MechanismKind::RackPinion, 4, 1, 17, CellEditor::MaterialCombo},
        {MechanismKind::Roller, 4, 1, 16, CellEditor::ValueEdit},
        {MechanismKind::Conveyor, 4, 1, 17, CellEditor::ValueEdit},
        {MechanismKind::BallScrew, 4, 2, 18, CellEditor::None},
        {MechanismKind::BallScrew, 17, 2, 18, CellEditor::UnitCombo},
        {MechanismKind::BallScrew, 0, 0, 18, CellEditor::None},
        {MechanismKind::BallScrew, 0, 3, 18, CellEditor::None},
        {MechanismKind::BallScrew, 0, 4, 18, CellEditor::None},
        // A set with rows beyond the kind's own: values still edit, units have no list.
        {MechanismKind::BallScrew, 18, 1, 19, CellEditor::ValueEdit},
        {MechanismKind::BallScrew, 18, 2, 19, CellEditor::None},
        // Rows the table does not have.
        {MechanismKind::BallScrew, 18, 1, 18, CellEditor::None},
        {MechanismKind::BallScrew, -1, 1, 18, CellEditor::None},
    };
    // The failure message names the kind's number, the cell and the row count, so a failing case
    // can be identified.
    for (const ChoiceCase& c : cases)
        EXPECT_EQ(editorForCell(c.kind, c.row, c.column, c.rowCount).editor, c.expected)
            << "kind " << kindNumber(c.kind) << " cell " << c.row << "," << c.column << " of " << c.rowCount;
}

TEST(EditorForCell, OffersTheEntriesOfTheCombo)
{
    // The material list has 16 entries, and entry 10 is copper with its density.
    const auto material = editorForCell(MechanismKind::BallScrew, 4, 1, 18).entries;
    ASSERT_EQ(material.size(), 16u);
    EXPECT_EQ(material[10], "铜(Cu)8960");
    // Row 1's unit list for the rack and pinion holds the four speed units in this order.
    const auto speed = editorForCell(MechanismKind::RackPinion, 1, 2, 17).entries;
    EXPECT_EQ(std::vector<std::string_view>(speed.begin(), speed.end()),
              (std::vector<std::string_view>{"m/min", "m/sec", "cm/min", "cm/sec"}));
    // A plain value cell has no entries to offer.
    EXPECT_TRUE(editorForCell(MechanismKind::Roller, 2, 1, 16).entries.empty());
}

// A text read from the value column of a row, and the number expected from it, or none when the
// text is refused.
struct ReadingCase {
    const char* text;
    int row;
    std::optional<double> expected;
};

TEST(ReadValueCell, AcceptsNumericTextsAndRetriesMaterialEntriesAtRowFour)
{
    // Empty text and "e" read as 0, and "5-" as 5, while letters or an inner space are refused.
    // Only row 4 retries the text after its last ")", so "x)7.5" reads as 7.5 there and "(Cu)89a"
    // stays refused.
    const ReadingCase cases[] = {
        {"2.5e-3", 2, 0.0025},     {"-5", 2, -5.0},          {"", 2, 0.0},
        {"e", 2, 0.0},             {"5-", 2, 5.0},           {"abc", 2, std::nullopt},
        {"1 2", 2, std::nullopt},  {"铜(Cu)8960", 4, 8960.0}, {"铜(Cu)8960", 3, std::nullopt},
        {"x)7.5", 4, 7.5},         {"(Cu)89a", 4, std::nullopt},
    };
    for (const ReadingCase& c : cases)
        EXPECT_EQ(readParameterValueCell(c.text, c.row), c.expected) << c.text << " in row " << c.row;
}

TEST(ReadBackParameterTable, RebuildsTheSetAndKeepsPreviousValuesOfRejectedCells)
{
    // The previous set has 18 rows and the table 19, so row 18 has no earlier value to fall back
    // on.
    ParameterSet previous(18);
    previous[2].value = 300.0;
    std::vector<ParameterCells> cells(19, ParameterCells{"X", "1", "mm"});
    cells[2].value = "abc";
    // A material entry in the density row reads as its number, 7870.
    cells[4] = {"rho", "铁(Fe)7870", "kg/m^3"};
    // An efficiency above 1 and a negative inertia are numbers no machine has.
    previous[6].value = 0.9;
    cells[6].value = "1.5";
    previous[17].value = 0.25;
    cells[17].value = "-1e-9";
    // Row 18's "zz" is refused, and its 100-byte unit is cut to kMaxUnitBytes.
    cells[18] = {"extra", "zz", std::string(100, 'u')};

    const TableReadBack readBack = readBackParameterTable(MechanismKind::BallScrew, cells, previous);
    ASSERT_EQ(readBack.set.size(), 19u);
    // Refused texts and out-of-range numbers are reported in two separate lists, each in ascending
    // row order.
    EXPECT_EQ(readBack.rejectedRows, (std::vector<int>{2, 18}));
    EXPECT_EQ(readBack.outOfRangeRows, (std::vector<int>{6, 17}));
    // Out-of-range rows keep their previous values, just like refused ones.
    EXPECT_EQ(readBack.set[6].value, 0.9);
    EXPECT_EQ(readBack.set[17].value, 0.25);
    // Row 5's "1" is accepted as typed.
    EXPECT_EQ(readBack.set[5].value, 1.0);
    EXPECT_EQ(readBack.set[2].value, 300.0);
    EXPECT_EQ(readBack.set[18].value, 0.0) << "no previous row";
    EXPECT_EQ(readBack.set[4].value, 7870.0);
    // Fixed names come back from the kind's own table, whatever the cell held.
    EXPECT_EQ(readBack.set[4].name, "ρ") << "fixed names are put back";
    // Descriptions also come from the kind's table, while row 0's typed name "X" is kept.
    EXPECT_EQ(readBack.set[0].description, "JR减速倍数");
    EXPECT_EQ(readBack.set[0].name, "X");
    EXPECT_EQ(readBack.set[18].unit.size(), kMaxUnitBytes);
    EXPECT_EQ(readBack.set[18].name, "extra");
}

TEST(CommitEditorText, ValueTextsAreCheckedAgainstTheirRowsMaterialEntriesReadAsFloatingPoint)
{
    constexpr MechanismKind kind = MechanismKind::BallScrew; // rows RN, V, S, F, ρ, ...
    // A set of only five rows, so rows 7 and 9 below lie beyond it.
    ParameterSet set(5);
    set[1].value = 3.0;
    set[1].unit = "mm";
    EXPECT_EQ(commitValueText(set, kind, 1, "2.5e-3"), ValueCommit::Stored);
    EXPECT_EQ(set[1].value, 0.0025);
    // A refused text leaves the stored value unchanged.
    EXPECT_EQ(commitValueText(set, kind, 1, "abc"), ValueCommit::NotNumber);
    EXPECT_EQ(set[1].value, 0.0025);
    // A speed of nothing or backwards, and one beyond a double, are not a travel speed.
    for (const char* text : {"0", "-1", "1e999"}) {
        EXPECT_EQ(commitValueText(set, kind, 1, text), ValueCommit::OutOfRange) << text;
        EXPECT_EQ(set[1].value, 0.0025) << text;
    }
    // An external force may help the motion.
    EXPECT_EQ(commitValueText(set, kind, 3, "-20"), ValueCommit::Stored);
    EXPECT_EQ(set[3].value, -20.0);
    // Committing to a row the set lacks reports Stored but writes nothing.
    EXPECT_EQ(commitValueText(set, kind, 9, "1"), ValueCommit::Stored) << "a row the set lacks is left alone";

    // In column 1 of row 4 the combo text is read after the material's ")", and decimals are
    // allowed.
    EXPECT_EQ(commitComboText(set, kind, 4, 1, "铜(Cu)8960.5"), ValueCommit::Stored);
    EXPECT_EQ(set[4].value, 8960.5);
    // A negative density is out of range, so the previous 8960.5 stays.
    EXPECT_EQ(commitComboText(set, kind, 4, 1, "铜(Cu)-5"), ValueCommit::OutOfRange);
    EXPECT_EQ(set[4].value, 8960.5);
    // A unit is stored as typed, cut to kMaxUnitBytes, and the row's value is untouched.
    EXPECT_EQ(commitComboText(set, kind, 1, 2, std::string(100, 'c')), ValueCommit::Stored);
    EXPECT_EQ(set[1].unit, std::string(kMaxUnitBytes, 'c'));
    EXPECT_EQ(set[1].value, 0.0025);
    // A unit for row 7 does not grow the set.
    commitComboText(set, kind, 7, 2, "cm");
    EXPECT_EQ(set.size(), 5u);
}

TEST(StartupChecks, ADisplayIsReachableThroughAnyOfTheThreeVariables)
{
    // Null and empty variables both count as unset; any one non-empty variable is enough.
    EXPECT_FALSE(displayReachable(nullptr, nullptr, nullptr));
    EXPECT_FALSE(displayReachable("", "", ""));
    EXPECT_TRUE(displayReachable("offscreen", nullptr, nullptr));
    EXPECT_TRUE(displayReachable(nullptr, ":0", nullptr));
    EXPECT_TRUE(displayReachable(nullptr, nullptr, "wayland-0"));
    // The no-display text suggests running the given program path under xvfb-run.
    EXPECT_NE(noDisplayText("build/servosel").find("xvfb-run -a build/servosel"), std::string::npos);
}

TEST(StartupChecks, TheUnreadableSettingsMessageNamesThePath)
{
    EXPECT_EQ(settingsUnreadableText("/x/sysQVT.qvt"), "无法读取设置数据库：/x/sysQVT.qvt");
}

} // namespace
} // namespace servosel
