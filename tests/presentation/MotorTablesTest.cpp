/*
 * Checks the catalogue-style tables: the seven-column suggestion table, the eighteen-column
 * catalogue view and the three-column density view. Each keeps its full column set when given
 * nothing, and prints a record's numbers as text in its own column order.
 */
#include "presentation/CatalogueView.h"
#include "MotorBuilder.h"
#include "presentation/SuggestionTable.h"

#include <gtest/gtest.h>

#include <string>

namespace servosel {
namespace {

// A record whose numbers print in every form: plain, decimal, negative, exponent, zero.
MotorRecord sampleMotor(const std::string& drive, const std::string& motor)
{
    // Only the drive and motor names vary between calls, so rows built from this sample can be
    // told apart by their first two cells.
    return test::MotorBuilder(motor)
        .drive(drive)
        .power(0.4)
        .ratedTorque(1.27)
        .maxTorque(3.82)
        .ratedSpeed(3000)
        .maxSpeed(5000)
        .rotorInertia(2.6)
        .capacitorEnergy(15.5)
        .flange(60)
        .Trms(0.5)
        .TA(1.25)
        .TD(-0.75)
        .Pr(12.5)
        .EA(0.001)
        .ED(2e-7)
        .EE(1234567.8)
        .ER(0);
}

TEST(SuggestionTable, SevenColumnsEvenWithoutPairs)
{
    // An empty list still yields every column, so an empty view keeps its header.
    const TableContent table = suggestionTable({});
    const std::vector<ColumnSpec> expected = {
        {"驱动器型号", 100},         {"电机型号", 80},           {"电机功率(kw)", 100},
        {"转子转动惯量(10^-4kgm2)", 100}, {"额定扭矩(N.m)", 100}, {"EC电容储存能量(J)", 100},
        {"电机法兰尺寸(mm)", 100},
    };
    EXPECT_EQ(table.columns, expected);
    EXPECT_TRUE(table.rows.empty());
}

TEST(SuggestionTable, RowsShowCatalogueValuesAsStoredInListOrder)
{
    const TableContent table =
        suggestionTable({sampleMotor("ASD-A0421", "ECMA-C0604"), sampleMotor("ASD-B0721", "ECMA-C0807")});
    ASSERT_EQ(table.rows.size(), 2u);
    // The suggestion row takes drive, motor, power, rotor inertia, rated torque, capacitor energy
    // and flange. This is a subset of the record, in a different order from the catalogue view.
    EXPECT_EQ(table.rows[0], (TableRow{"ASD-A0421", "ECMA-C0604", "0.4", "2.6", "1.27", "15.5", "60"}));
    EXPECT_EQ(table.rows[1][0], "ASD-B0721");
    EXPECT_EQ(table.rows[1][1], "ECMA-C0807");
}

TEST(CatalogueView, EighteenColumnsWithTheRunsResultsLast)
{
    const TableContent table = catalogueTable({});
    ASSERT_EQ(table.columns.size(), 18u);
    EXPECT_EQ(table.columns[0], (ColumnSpec{"驱动器型号", 120}));
    EXPECT_EQ(table.columns[1], (ColumnSpec{"电机型号", 100}));
    EXPECT_EQ(table.columns[7], (ColumnSpec{"转子转动惯量(10^-4kg.m^2)", 80}));
    EXPECT_EQ(table.columns[9], (ColumnSpec{"电机法兰(mm)", 80}));
    // The last eight columns, from index 10 on, are the per-run results, each titled by its symbol
    // and 80 wide.
    const char* results[] = {"Trms", "TA", "TD", "Pr", "EA", "ED", "EE", "ER"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(table.columns[10 + i], (ColumnSpec{results[i], 80}));
    EXPECT_TRUE(table.rows.empty());
}

TEST(CatalogueView, EveryCellOfARecordInColumnOrder)
{
    const TableContent table = catalogueTable({sampleMotor("D1", "M1"), sampleMotor("D2", "M2"), sampleMotor("D3", "M3")});
    ASSERT_EQ(table.rows.size(), 3u);
    // Numbers print with at most six significant digits: 2e-7 as "2e-07", 1234567.8 as
    // "1.23457e+06" and 0 as "0".
    EXPECT_EQ(table.rows[0], (TableRow{"D1", "M1", "0.4", "1.27", "3.82", "3000", "5000", "2.6", "15.5", "60", "0.5",
                                       "1.25", "-0.75", "12.5", "0.001", "2e-07", "1.23457e+06", "0"}));
    EXPECT_EQ(table.rows[1][1], "M2");
    EXPECT_EQ(table.rows[2][1], "M3");
}

TEST(DensityView, ThreeUntitledColumnsEvenWithoutRows)
{
    const TableContent table = densityTable({});
    // Density columns carry widths but no titles.
    EXPECT_EQ(table.columns, (std::vector<ColumnSpec>{{"", 80}, {"", 150}, {"", 150}}));
    EXPECT_TRUE(table.rows.empty());
}

TEST(DensityView, RowsShowMaterialDensityAndNote)
{
    // A fractional density keeps its decimals, and an empty note stays an empty cell.
    const TableContent table = densityTable({{"铜(Cu)", 8960, "kg/m^3"}, {"钛(Ti)", 4507.5, ""}});
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (TableRow{"铜(Cu)", "8960", "kg/m^3"}));
    EXPECT_EQ(table.rows[1], (TableRow{"钛(Ti)", "4507.5", ""}));
}

} // namespace
} // namespace servosel
