/*
 * Checks resultsTableFrame and resultsTable, which list one mechanism kind's sizing results as
 * symbol, value, unit and description rows. The frame carries symbols only. The filled table takes
 * each value from its own SizingResult field, and when the run did not complete it fills only the
 * fields such a run computed.
 */
#include "presentation/ResultsTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace servosel {
namespace {

// Every field holds its own number, so a row that reads the wrong field shows the wrong value.
SizingResult distinctResult()
{
    // The fields get 1 to 15 in the order set here, so every value shown in a row identifies the
    // field it came from.
    SizingResult r;
    r.dS = 1;
    r.dP = 2;
    r.tR = 3;
    r.tE = 4;
    r.tM = 5;
    r.tP = 6;
    r.JB = 7;
    r.JG = 8;
    r.JF = 9;
    r.JL = 10;
    r.TL = 11;
    r.TRO = 12;
    r.TF = 13;
    r.TW = 14;
    r.NV = 15;
    return r;
}

// Expected rows for one kind: the symbols in table order and, at the same index, the text
// distinctResult yields for that row.
struct KindRows {
    MechanismKind kind;
    std::vector<std::string> symbols;
    std::vector<std::string> values; // with distinctResult()
};

// Every kind starts with the same seven rows. tE comes before tR in the table, so their values
// read "4" then "3". The conveyor has twelve rows and the other kinds eleven.
const std::vector<KindRows> kKindRows = {
    {MechanismKind::BallScrew,
     {"ΔS", "ΔP", "NV", "tE", "tR", "tM", "tP", "JF", "JB", "JL", "TL"},
     {"1", "2", "15", "4", "3", "5", "6", "9", "7", "10", "11"}},
    {MechanismKind::RackPinion,
     {"ΔS", "ΔP", "NV", "tE", "tR", "tM", "tP", "JF", "JL", "JG", "TL"},
     {"1", "2", "15", "4", "3", "5", "6", "9", "10", "8", "11"}},
    {MechanismKind::Roller,
     {"ΔS", "ΔP", "NV", "tE", "tR", "tM", "tP", "JL", "TRO", "TL", "TF"},
     {"1", "2", "15", "4", "3", "5", "6", "10", "12", "11", "13"}},
    {MechanismKind::Conveyor,
     {"ΔS", "ΔP", "NV", "tE", "tR", "tM", "tP", "JF", "JL", "TL", "TF", "TW"},
     {"1", "2", "15", "4", "3", "5", "6", "9", "10", "11", "13", "14"}},
};

// The frame and the filled table share these four columns and widths.
const std::vector<ColumnSpec> kResultColumns = {{"", 120}, {"Value", 120}, {"Unit", 120}, {"Description", 250}};

TEST(ResultsTable, FrameShowsTheSymbolsOfEachKindWithEmptyCells)
{
    for (const KindRows& expected : kKindRows) {
        // Names the kind in any failure message, since one loop checks all four kinds.
        SCOPED_TRACE(kindNumber(expected.kind));
        const TableContent frame = resultsTableFrame(expected.kind);
        EXPECT_EQ(frame.columns, kResultColumns);
        ASSERT_EQ(frame.rows.size(), expected.symbols.size());
        for (std::size_t i = 0; i < frame.rows.size(); ++i)
            EXPECT_EQ(frame.rows[i], (TableRow{expected.symbols[i], "", "", ""})) << "row " << i;
    }
}

TEST(ResultsTable, FrameOfNoKindHasColumnsOnly)
{
    // None gets no rows, either in the frame or in a filled table, whatever the result holds.
    const TableContent frame = resultsTableFrame(MechanismKind::None);
    EXPECT_EQ(frame.columns, kResultColumns);
    EXPECT_TRUE(frame.rows.empty());
    EXPECT_TRUE(resultsTable(MechanismKind::None, distinctResult(), true).rows.empty());
}

TEST(ResultsTable, FillTakesEachRowsValueFromItsOwnField)
{
    for (const KindRows& expected : kKindRows) {
        SCOPED_TRACE(kindNumber(expected.kind));
        const TableContent table = resultsTable(expected.kind, distinctResult(), true);
        EXPECT_EQ(table.columns, kResultColumns);
        ASSERT_EQ(table.rows.size(), expected.symbols.size());
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i][0], expected.symbols[i]) << "row " << i;
            EXPECT_EQ(table.rows[i][1], expected.values[i]) << "row " << i;
        }
    }
}

// A run stopped by a negative constant-speed time has computed ΔS, ΔP, tR and tE only; the
// other fields hold an earlier run's numbers and must not be shown as this run's.
TEST(ResultsTable, AStoppedRunShowsOnlyWhatItComputed)
{
    const std::vector<std::string> computed = {"ΔS", "ΔP", "tE", "tR"};
    for (const KindRows& expected : kKindRows) {
        SCOPED_TRACE(kindNumber(expected.kind));
        // Passing false marks the run as stopped, so only ΔS, ΔP, tE and tR carry values.
        const TableContent table = resultsTable(expected.kind, distinctResult(), false);
        ASSERT_EQ(table.rows.size(), expected.symbols.size());
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const bool shown = std::ranges::find(computed, expected.symbols[i]) != computed.end();
            EXPECT_EQ(table.rows[i][0], expected.symbols[i]);
            EXPECT_EQ(table.rows[i][1], shown ? expected.values[i] : "") << expected.symbols[i];
            EXPECT_FALSE(table.rows[i][2].empty()) << "the unit stays";
            EXPECT_FALSE(table.rows[i][3].empty()) << "the description stays";
        }
    }
}

TEST(ResultsTable, FilledRowsCarryUnitAndDescription)
{
    SizingResult result;
    result.NV = 3000;
    // A default SizingResult shows "0" wherever a field was left unset, as TW does below.
    EXPECT_EQ(resultsTable(MechanismKind::BallScrew, result, true).rows[2], (TableRow{"NV", "3000", "(rpm)", "电机转速"}));
    EXPECT_EQ(resultsTable(MechanismKind::RackPinion, result, true).rows[9][3], "齿轮惯量");
    EXPECT_EQ(resultsTable(MechanismKind::Conveyor, result, true).rows[11], (TableRow{"TW", "0", "(N.m)", "重力等效力矩"}));
}

TEST(ResultsTable, RollerAndConveyorDescribeTheirFrictionTorqueDifferently)
{
    const SizingResult result;
    // The same TF symbol and unit sit at row 10 in both tables but carry different descriptions.
    EXPECT_EQ(resultsTable(MechanismKind::Roller, result, true).rows[10], (TableRow{"TF", "0", "(N.m)", "摩擦力等效电机力矩"}));
    EXPECT_EQ(resultsTable(MechanismKind::Conveyor, result, true).rows[10], (TableRow{"TF", "0", "(N.m)", "摩擦力等效于力矩"}));
}

TEST(ResultsTable, ValuesUseSixSignificantDigits)
{
    SizingResult result;
    result.dS = 0.000125;
    result.dP = 1234567.8;
    const TableContent table = resultsTable(MechanismKind::BallScrew, result, true);
    // A small value stays in fixed notation, while 1234567.8 switches to exponent form at six
    // significant digits.
    EXPECT_EQ(table.rows[0][1], "0.000125");
    EXPECT_EQ(table.rows[1][1], "1.23457e+06");
}

} // namespace
} // namespace servosel
