// The tones of the optimiser's ranking: each figure of a limit by the share of it it uses (above
// 0.9 near, beyond 1 over), a failed verdict over, and nothing toned where a train has no reducer.
#include "presentation/OptimiserTables.h"

#include "data/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace servosel {
namespace {

TEST(OptimiserTables, EachFigureOfALimitIsTonedByItsShare)
{
    DriveTrainCandidate withReducer;
    withReducer.reducerIndex = 0;
    withReducer.verdict.shares = {0.5, 0.95, 1.2, 0.9};
    withReducer.verdict.failures = {CycleCheck::Speed};
    withReducer.reducerShares = ReducerShares{0.91, 0.2, 1.0};
    withReducer.verdict.machine.envelope.share = 1.1;
    withReducer.verdict.machine.continuous.share = 0.95;
    withReducer.margin = 1.2;
    // Every share of this train is at most 0.5 and it has no reducer, so each of its cells stays
    // Plain.
    DriveTrainCandidate direct;
    direct.verdict.shares = {0.2, 0.3, 0.4, 0.5};
    direct.margin = 0.5;
    // One reducer, read through the first train's reducerIndex 0.
    ReducerList reducers(1);
    reducers[0].model = "R1";
    const TableContent table = optimiserCandidateTable({withReducer, direct}, reducers, formatNumber);

    using enum CellTone;
    struct Case {
        const char* column;
        CellTone withReducer;
        CellTone direct;
    };
    const Case cases[] = {
        {"电机", Plain, Plain},          {"Trms(N.m)", Plain, Plain},      {"峰值扭矩(N.m)", Near, Plain},
        {"最高转速(rpm)", Over, Plain},  {"惯量比", Plain, Plain},         {"减速机RMS占比", Near, Plain},
        {"减速机峰值占比", Plain, Plain}, {"减速机转速占比", Near, Plain}, {"包络占比(%)", Over, Plain},
        {"持续扭矩占比(%)", Near, Plain}, {"限值占比", Over, Plain},      {"结论", Over, Plain},
    };
    // Columns are looked up by title, so the check holds whatever their order.
    for (const Case& each : cases) {
        const auto column = std::find_if(table.columns.begin(), table.columns.end(),
                                         [&](const ColumnSpec& spec) { return spec.title == each.column; });
        ASSERT_NE(column, table.columns.end()) << each.column;
        const auto index = static_cast<std::size_t>(column - table.columns.begin());
        EXPECT_EQ(table.tone(0, index), each.withReducer) << each.column;
        EXPECT_EQ(table.tone(1, index), each.direct) << each.column;
    }
    // The train without a reducer shows 直连 in its third column.
    EXPECT_EQ(table.rows[1][2], "直连");
    // The envelope share 1.1 is written as a percent, 110.
    EXPECT_EQ(table.rows[0][static_cast<std::size_t>(
                  std::find_if(table.columns.begin(), table.columns.end(),
                               [](const ColumnSpec& spec) { return spec.title == "包络占比(%)"; }) -
                  table.columns.begin())],
              "110");
}

// Each scanned ratio shows the motor's and drive's checks before its margin, toned as the
// ranking's are.
TEST(OptimiserTables, TheScanShowsTheMachineChecksOfEachRatio)
{
    MachineShares beyond;
    // An infinite envelope share, against which the margin is HUGE_VAL too.
    beyond.envelope.share = HUGE_VAL;
    RatioScan scan;
    scan.ratios = {5};
    scan.margins = {HUGE_VAL};
    scan.shares = {LimitShares{0.1, 0.2, 0.3, 0.4}};
    scan.machines = {beyond};
    const TableContent table = ratioScanTable(scan, formatNumber);
    ASSERT_EQ(table.columns.size(), 12u);
    EXPECT_EQ(table.columns[5].title, "包络占比(%)");
    EXPECT_EQ(table.columns[11].title, "限值占比");
    ASSERT_EQ(table.rows.size(), 1u);
    // The infinite envelope share shows as ∞ and is toned Over, while the infinite margin in the
    // last column comes out as inf.
    EXPECT_EQ(table.rows[0][5], "∞");
    EXPECT_EQ(table.tone(0, 5), CellTone::Over);
    EXPECT_EQ(table.rows[0][11], "inf");
}

} // namespace
} // namespace servosel
