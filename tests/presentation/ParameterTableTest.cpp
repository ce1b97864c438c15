/*
 * Checks parameterTable, which lays out a parameter set as name, value, unit and description
 * columns. The mechanism kind matters only for the conveyor's fourth, angle row.
 */
#include "presentation/ParameterTable.h"

#include "EnglishTexts.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

ParameterSet fourRowSet(const std::string& angleUnit)
{
    // The fourth entry is the angle, carrying whatever unit the caller passes, so the tests can
    // see whether the table keeps that unit or replaces it.
    return {
        {"RN", 1, " ", "减速比"},
        {"V", 0.0015, "m/sec", "速度"},
        {"S", 1234567.8, "mm", "行程"},
        {"θ", 30, angleUnit, "角度"},
    };
}

TEST(ParameterTable, ColumnsKeepTheProgramsTitles)
{
    const TableContent table = parameterTable(MechanismKind::BallScrew, {});
    EXPECT_EQ(table.columns,
              (std::vector<ColumnSpec>{{"", 80}, {"Value", 150}, {"Unit", 150}, {"Desprition", 250}}));
    EXPECT_TRUE(table.rows.empty());
}

TEST(ParameterTable, EnglishSpellsTheDescriptionTitle)
{
    // With this object constructed, the same call gives a fourth column title of "Description"
    // instead of the title shown in the test above.
    const test::EnglishTexts english;
    EXPECT_EQ(parameterTable(MechanismKind::BallScrew, {}).columns.back().title, "Description");
}

TEST(ParameterTable, RowsShowNameValueUnitAndDescription)
{
    const TableContent table = parameterTable(MechanismKind::BallScrew, fourRowSet("deg"));
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[1], (TableRow{"V", "0.0015", "m/sec", "速度"}));
    // 1234567.8 switches to exponent form at six significant digits.
    EXPECT_EQ(table.rows[2], (TableRow{"S", "1.23457e+06", "mm", "行程"}));
    // Outside the conveyor the fourth row's unit is the set's own.
    EXPECT_EQ(table.rows[3][2], "deg");
}

TEST(ParameterTable, ConveyorAngleAlwaysShowsDegrees)
{
    const TableContent table = parameterTable(MechanismKind::Conveyor, fourRowSet("rad"));
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[3], (TableRow{"θ", "30", "°", "角度"}));
    EXPECT_EQ(table.rows[2][2], "mm");
}

TEST(ParameterTable, ConveyorSetTooShortForTheAngleRow)
{
    ParameterSet set = fourRowSet("rad");
    // Dropping the angle row shows that the conveyor rule only touches a fourth row when one
    // exists; the earlier rows keep their own units.
    set.resize(3);
    const TableContent table = parameterTable(MechanismKind::Conveyor, set);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[2][2], "mm");
}

} // namespace
} // namespace servosel
