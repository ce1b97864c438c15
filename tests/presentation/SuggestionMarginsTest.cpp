#include "SampleRuns.h"
#include "presentation/SuggestionMargins.h"
#include "presentation/SuggestionTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace servosel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using test::screenedWorkedExampleMotor;
using test::workedExampleMotor;
using test::workedExampleResult;

// The worked example's run (JL = 0.0002 kg·m²) at another motor speed.
SizingResult workedExampleAtSpeed(double NV)
{
    SizingResult result = workedExampleResult();
    result.NV = NV;
    return result;
}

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

// The worked example's run and motor (JL = 0.0002 kg·m², NV = 3000 rpm; JM = 1e-4 kg·m², rated
// 1.27 N·m, max 3.8 N·m, 5000 rpm). The margins are evaluated in doubles by
// expected_quantities.py beside the sizing tests; beside each is its exact value.
const MarginCase kMarginCases[] = {
    // Ratio 2; the peak is the acceleration torque.
    {"peak in acceleration",
     workedExampleResult(),
     screenedWorkedExampleMotor(),
     {2,                    // 0.0002 / (1 · 0.0001), exact
      0x1.7106da81d06dap+5, // 0.58583 / 1.27 · 100; exact 46.128346456692913
      0x1.2fa46102b1da4p+5, // 1.4423 / 3.8 · 100; exact 37.955263157894737
      60,                   // 3000 / 5000 · 100, exact
      -2.84232}},
    {"peak in braking",
     workedExampleResult(),
     screenedWorkedExampleMotor().TA(0.5).TD(-2.5).Pr(3),
     {2, 0x1.7106da81d06dap+5, 0x1.07286bca1af29p+6 /* 2.5 / 3.8 · 100; exact 65.789473684210526 */, 60, 3}},
    {"no rotor inertia",
     workedExampleResult(),
     screenedWorkedExampleMotor().rotorInertia(0).Trms(0.5).TA(1).TD(-1).Pr(0),
     {kInf,
      0x1.3af5ebd7af5ebp+5, // 0.5 / 1.27 · 100; exact 39.37007874015748
      0x1.a50d79435e50dp+4, // 1 / 3.8 · 100; exact 26.315789473684211
      60, 0}},
    {"broken torques",
     workedExampleResult(),
     screenedWorkedExampleMotor().ratedTorque(0).Trms(0.5).TA(1).TD(kNaN).Pr(0),
     {2, kInf, kNaN, 60, 0}},
    {"broken speed",
     workedExampleAtSpeed(kNaN),
     screenedWorkedExampleMotor().ratedTorque(1).maxTorque(1).maxSpeed(0).Trms(0.5).TA(kNaN).TD(-1).Pr(kInf),
     {2, 50, kNaN, kNaN, kInf}},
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

// Sizings written out by hand, to show how each verdict reads.
BrakingResistor externalResistor(double minResistance, double maxResistance)
{
    BrakingResistor resistor;
    resistor.averagePower = 5.5;
    resistor.peakPower = 250;
    resistor.need = ResistorNeed::External;
    resistor.minPower = 11;
    resistor.minResistance = minResistance;
    resistor.maxResistance = maxResistance;
    return resistor;
}

BrakingResistor builtInResistor()
{
    BrakingResistor resistor;
    resistor.averagePower = 3;
    resistor.peakPower = 100;
    resistor.need = ResistorNeed::BuiltIn;
    resistor.minResistance = 40;
    resistor.maxResistance = 961;
    return resistor;
}

TEST(SuggestionMargins, TableKeepsTheSevenColumnsAndAddsTheMarginsTheMachineAndTheResistor)
{
    const MotorList suggested{
        screenedWorkedExampleMotor(),
        workedExampleMotor("M2").rotorInertia(0).ratedTorque(2.39).maxTorque(7.16).Trms(1).TA(2).TD(-3).Pr(7)};
    const SizingResult result = workedExampleResult();

    const TableContent plain = suggestionTable(suggested);
    const TableContent table =
        suggestionTableWithMargins(suggested, result, {}, {externalResistor(40, 384.4), {}}, MarginPolicy{});

    ASSERT_EQ(table.columns.size(), 23u);
    EXPECT_EQ(std::vector<ColumnSpec>(table.columns.begin(), table.columns.begin() + 7), plain.columns);
    const std::vector<ColumnSpec> margins{{"惯量比JL/JM", 100},
                                          {"有效扭矩/额定(%)", 100},
                                          {"峰值扭矩/最大(%)", 100},
                                          {"转速/最高转速(%)", 100},
                                          {"回生功率Pr(W)", 100},
                                          {"包络占比(%)", 100},
                                          {"持续扭矩占比(%)", 100},
                                          {"峰值电流占比(%)", 100},
                                          {"有效电流占比(%)", 100},
                                          {"绕组温度(°C)", 100},
                                          {"判定依据", 100},
                                          {"制动电阻", 100},
                                          {"平均功率(W)", 100},
                                          {"峰值功率(W)", 100},
                                          {"外接电阻功率(W)", 100},
                                          {"电阻范围(Ω)", 100}};
    EXPECT_EQ(std::vector<ColumnSpec>(table.columns.begin() + 7, table.columns.end()), margins);

    // Six digits of the margins above; for the second motor 1 / 2.39 · 100 = 41.841004... and
    // 3 / 7.16 · 100 = 41.899441..., its ratio infinite without a rotor inertia; its drive is
    // not described, so its resistor's cells stay empty. Without the stroke's machine checks their
    // cells are empty too.
    const std::vector<TableRow> shownMargins{
        {"2", "46.1283", "37.9553", "60", "-2.84232", "", "", "", "", "", "", "需外接", "5.5", "250", "11", "40~384.4"},
        {"inf", "41.841", "41.8994", "60", "7", "", "", "", "", "", "", "", "", "", "", ""}};
    ASSERT_EQ(table.rows.size(), suggested.size());
    for (std::size_t i = 0; i < suggested.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(table.rows[i].size(), 23u);
        EXPECT_EQ(TableRow(table.rows[i].begin(), table.rows[i].begin() + 7), plain.rows[i]);
        EXPECT_EQ(TableRow(table.rows[i].begin() + 7, table.rows[i].end()), shownMargins[i]);
    }
}

TEST(SuggestionMargins, AShareAboveNinetyPercentIsNearAndBeyondTheLimitOver)
{
    const struct {
        double share;
        CellTone tone;
    } cases[] = {{0, CellTone::Plain},   {0.9, CellTone::Plain},     {0.900001, CellTone::Near},
                 {1, CellTone::Near},    {1.000001, CellTone::Over}, {kInf, CellTone::Over},
                 {kNaN, CellTone::Over}, {-1, CellTone::Plain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        EXPECT_EQ(shareTone(c.share), c.tone);
    }
}

// The two motors of the table above under RMS 50 %, peak 40 %, speed 65 %: the first uses
// 46.1283 / 50 = 0.923 of its RMS limit, 37.9553 / 40 = 0.949 of its peak and 60 / 65 = 0.923 of
// its speed, all near; the second 41.841 / 50 = 0.837 (plain), 41.8994 / 40 = 1.047 (over) and
// 0.923, and its infinite ratio is over 15. The plain columns and the power are never toned.
TEST(SuggestionMargins, MarginColumnsAreTonedByThePolicy)
{
    const MotorList suggested{
        screenedWorkedExampleMotor(),
        workedExampleMotor("M2").rotorInertia(0).ratedTorque(2.39).maxTorque(7.16).Trms(1).TA(2).TD(-3).Pr(7)};
    MarginPolicy policy;
    policy.rmsPercent = 50;
    policy.peakPercent = 40;
    policy.speedPercent = 65;
    const TableContent table = suggestionTableWithMargins(suggested, workedExampleResult(), {}, {}, policy);

    using enum CellTone;
    const std::vector<std::vector<CellTone>> margins{
        {Plain, Near, Near, Near, Plain, Plain, Plain, Plain, Plain, Plain, Plain},
        {Over, Plain, Over, Near, Plain, Plain, Plain, Plain, Plain, Plain, Plain}};
    ASSERT_EQ(table.tones.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(table.tones[i].size(), 18u);
        EXPECT_EQ(std::vector<CellTone>(table.tones[i].begin(), table.tones[i].begin() + 7),
                  std::vector<CellTone>(7, Plain));
        EXPECT_EQ(std::vector<CellTone>(table.tones[i].begin() + 7, table.tones[i].end()), margins[i]);
    }
    EXPECT_EQ(table.tone(5, 0), Plain) << "a cell beyond the tones is plain";

    const TableContent relaxed = suggestionTableWithMargins(suggested, workedExampleResult(), {}, {}, MarginPolicy{});
    EXPECT_EQ(relaxed.tone(0, 8), Plain);
    EXPECT_EQ(relaxed.rows, table.rows) << "the policy tones the margins, it does not change them";
}

TEST(SuggestionMargins, NoSuggestionGivesTheTwentyThreeTitlesOnly)
{
    const TableContent table = suggestionTableWithMargins({}, workedExampleResult(), {}, {}, MarginPolicy{});
    EXPECT_EQ(table.columns.size(), 23u);
    EXPECT_TRUE(table.rows.empty());
}

TEST(SuggestionMargins, TheResistorsVerdictReadsInItsCells)
{
    BrakingResistor none;
    none.peakPower = 80;
    none.minResistance = 40;
    none.maxResistance = 1201.25;
    const struct {
        BrakingResistor resistor;
        TableRow cells;
    } cases[] = {
        {none, {"不需要", "0", "80", "", ""}},
        {builtInResistor(), {"内置电阻足够", "3", "100", "", ""}},
        {externalResistor(40, 384.4), {"需外接", "5.5", "250", "11", "40~384.4"}},
        // The peak asks for less than the drive's smallest resistance.
        {externalResistor(40, 12.5), {"需外接(无可用阻值)", "5.5", "250", "11", "无(40~12.5)"}},
    };
    for (const auto& c : cases) {
        const TableContent table =
            suggestionTableWithMargins({screenedWorkedExampleMotor()}, workedExampleResult(), {}, {c.resistor},
                                       MarginPolicy{});
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(TableRow(table.rows[0].begin() + 18, table.rows[0].end()), c.cells);
    }
}

// The stroke's motor-and-drive checks read in their cells as percentages of their limits, toned
// as the margins are: the first motor has its constants and its drive's current, the second only
// its ratings, and its stroke runs past the speed its rectangle ends at.
TEST(SuggestionMargins, TheMachineChecksReadInTheirCellsTonedByTheirShares)
{
    MachineShares constants;
    constants.basis = EnvelopeBasis::Constants;
    constants.envelope.share = 0.5;
    constants.continuous.share = 0.95;
    constants.current = DriveCurrentShare{.peakShare = 1.2, .rmsShare = 0.3};
    constants.thermal = ThermalShare{.share = 0.7, .peakTemperature = 120.5};
    MachineShares ratings;
    ratings.envelope.share = kInf;
    ratings.continuous.share = 0.2;
    const TableContent table =
        suggestionTableWithMargins({screenedWorkedExampleMotor(), screenedWorkedExampleMotor()}, workedExampleResult(),
                                   {constants, ratings}, {}, MarginPolicy{});
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(TableRow(table.rows[0].begin() + 12, table.rows[0].begin() + 18),
              (TableRow{"50", "95", "120", "30", "120.5", "按电气常数判定"}));
    EXPECT_EQ(TableRow(table.rows[1].begin() + 12, table.rows[1].begin() + 18),
              (TableRow{"∞", "20", "", "", "", "按额定值判定（无曲线数据）"}));
    using enum CellTone;
    EXPECT_EQ(std::vector<CellTone>(table.tones[0].begin() + 12, table.tones[0].begin() + 18),
              (std::vector<CellTone>{Plain, Near, Over, Plain, Plain, Plain}));
    EXPECT_EQ(std::vector<CellTone>(table.tones[1].begin() + 12, table.tones[1].begin() + 18),
              (std::vector<CellTone>{Over, Plain, Plain, Plain, Plain, Plain}));
}

} // namespace
} // namespace servosel
