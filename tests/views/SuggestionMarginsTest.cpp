/*
 * Checks the five margins motorMargins derives from a run and a motor, and the twelve-column table
 * suggestionTableWithMargins builds from them. A table of named cases feeds one run result and one
 * motor record to motorMargins and compares each field through sameValue, so an expected NaN or
 * infinity counts as a match. The table tests compare the first seven columns and cells with what
 * suggestionTable gives for the same motors, and the last five with formatNumber of motorMargins'
 * own values, so they follow whatever those functions produce.
 */
#include "NumberText.h"
#include "SuggestionMargins.h"
#include "SuggestionTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace servosel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets only JL and NV, the two run values the margin cases vary.
SizingResult runOf(double JL, double NV)
{
    SizingResult result;
    result.JL = JL;
    result.NV = NV;
    return result;
}

MotorRecord motor(double JM, double rated, double max, double maxSpeed, double Trms, double TA, double TD, double Pr)
{
    MotorRecord record;
    record.driveModel = "SVD";
    record.motorModel = "SM";
    record.rotorInertia = JM;
    record.ratedTorque = rated;
    record.maxTorque = max;
    record.maxSpeed = maxSpeed;
    record.Trms = Trms;
    record.TA = TA;
    record.TD = TD;
    record.Pr = Pr;
    return record;
}

// NaN never equals itself, so two NaNs are taken as equal here; two infinities of the same sign
// already compare equal with ==.
bool sameValue(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

struct MarginCase {
    const char* name;
    SizingResult result;
    MotorRecord motor;
    MotorMargins expected;
};

// Expected values follow one rule: JL / (JM × 0.0001), Trms / rated × 100, the larger of |TA| and
// |TD| over max × 100, NV / maxSpeed × 100, and Pr unchanged. First case: 0.58583 / 1.27 gives
// 46.13 %, 1.4423 / 3.8 gives 37.95 %, 3000 / 5000 gives 60 %. Second case: |−2.5| beats 0.5, so
// 65.79 %. A zero JM or zero rated torque gives infinity, and a NaN torque or speed carries NaN
// into its column.
const MarginCase kMarginCases[] = {
    // JL = 0.0002 kg·m² on JM = 1e-4 kg·m²: ratio 2; the peak is the acceleration torque.
    {"peak in acceleration", runOf(0.0002, 3000), motor(1, 1.27, 3.8, 5000, 0.58583, 1.4423, -0.4423, -2.84232),
     {0.0002 / (1 * 0.0001), (0.58583 / 1.27) * 100, (1.4423 / 3.8) * 100, (3000.0 / 5000) * 100, -2.84232}},
    {"peak in braking", runOf(0.0002, 3000), motor(1, 1.27, 3.8, 5000, 0.58583, 0.5, -2.5, 3),
     {2, (0.58583 / 1.27) * 100, (2.5 / 3.8) * 100, 60, 3}},
    {"no rotor inertia", runOf(0.0002, 3000), motor(0, 1.27, 3.8, 5000, 0.5, 1, -1, 0),
     {kInf, (0.5 / 1.27) * 100, (1 / 3.8) * 100, 60, 0}},
    {"broken torques", runOf(0.0002, 3000), motor(1, 0, 3.8, 5000, 0.5, 1, kNaN, 0), {2, kInf, kNaN, 60, 0}},
    {"broken speed", runOf(0.0002, kNaN), motor(1, 1, 1, 0, 0.5, kNaN, -1, kInf), {2, 50, kNaN, kNaN, kInf}},
};

TEST(SuggestionMargins, RatiosOfTheRunToTheMotor)
{
    for (const MarginCase& c : kMarginCases) {
        SCOPED_TRACE(c.name);
        const MotorMargins margins = motorMargins(c.result, c.motor);
        EXPECT_PRED2(sameValue, margins.inertiaRatio, c.expected.inertiaRatio);
        EXPECT_PRED2(sameValue, margins.rmsPercent, c.expected.rmsPercent);
        EXPECT_PRED2(sameValue, margins.peakPercent, c.expected.peakPercent);
        EXPECT_PRED2(sameValue, margins.speedPercent, c.expected.speedPercent);
        EXPECT_PRED2(sameValue, margins.Pr, c.expected.Pr);
    }
}

TEST(SuggestionMargins, TableKeepsTheSevenColumnsAndAddsFive)
{
    const MotorList suggested{motor(1, 1.27, 3.8, 5000, 0.58583, 1.4423, -0.4423, -2.84232),
                              motor(0, 2.39, 7.16, 5000, 1, 2, -3, 7)};
    const SizingResult result = runOf(0.0002, 3000);

    const TableContent plain = suggestionTable(suggested);
    const TableContent table = suggestionTableWithMargins(suggested, result);

    // ASSERT stops the test here, so the slices below never run past a shorter column list.
    ASSERT_EQ(table.columns.size(), 12u);
    EXPECT_EQ(std::vector<ColumnSpec>(table.columns.begin(), table.columns.begin() + 7), plain.columns);
    const std::vector<ColumnSpec> margins{{"惯量比JL/JM", 100},
                                          {"有效扭矩/额定(%)", 100},
                                          {"峰值扭矩/最大(%)", 100},
                                          {"转速/最高转速(%)", 100},
                                          {"回生功率Pr(W)", 100}};
    EXPECT_EQ(std::vector<ColumnSpec>(table.columns.begin() + 7, table.columns.end()), margins);

    ASSERT_EQ(table.rows.size(), suggested.size());
    for (std::size_t i = 0; i < suggested.size(); ++i) {
        SCOPED_TRACE(i);
        // Checked before slicing each row at begin() + 7, which needs at least seven cells.
        ASSERT_EQ(table.rows[i].size(), 12u);
        EXPECT_EQ(TableRow(table.rows[i].begin(), table.rows[i].begin() + 7), plain.rows[i]);
        const MotorMargins m = motorMargins(result, suggested[i]);
        EXPECT_EQ(TableRow(table.rows[i].begin() + 7, table.rows[i].end()),
                  (TableRow{formatNumber(m.inertiaRatio), formatNumber(m.rmsPercent), formatNumber(m.peakPercent),
                            formatNumber(m.speedPercent), formatNumber(m.Pr)}));
    }
    // Spot checks: motor 0 has JM 1, giving ratio 2, and 3000 of 5000 rpm shows as "60"; motor 1
    // has JM 0, so its ratio is infinite and formats as "inf".
    EXPECT_EQ(table.rows[0][7], "2");
    EXPECT_EQ(table.rows[0][10], "60");
    EXPECT_EQ(table.rows[1][7], "inf");
}

TEST(SuggestionMargins, NoSuggestionGivesTheTwelveTitlesOnly)
{
    // An empty motor list still yields all twelve headers, so the columns stay with no rows under
    // them.
    const TableContent table = suggestionTableWithMargins({}, runOf(0.0002, 3000));
    EXPECT_EQ(table.columns.size(), 12u);
    EXPECT_TRUE(table.rows.empty());
}

} // namespace
} // namespace servosel
