#include "presentation/ChartDescription.h"
#include "presentation/ChartReading.h"

#include "data/NumberText.h"
#include "KnownRun.h"

#include "EnglishTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace servosel {

void PrintTo(const CurvePoint& point, std::ostream* out)
{
    *out << "(" << formatRoundTrip(point.x) << ", " << formatRoundTrip(point.y) << ")";
}

void PrintTo(const ChartBand& band, std::ostream* out)
{
    *out << band.label << " [" << formatRoundTrip(band.start) << ", " << formatRoundTrip(band.end) << "]";
}

namespace {

using test::KnownRun;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> labelsOf(const ChartAxis& axis)
{
    std::vector<std::string> labels;
    for (const AxisTick& tick : axis.ticks)
        labels.push_back(tick.label);
    return labels;
}

// Every tick at its label's value, evenly spaced from one end of the axis to the other.
void expectEvenTicks(const ChartAxis& axis)
{
    SCOPED_TRACE(axis.title);
    ASSERT_GE(axis.ticks.size(), 2u);
    EXPECT_EQ(axis.ticks.front().value, axis.low);
    EXPECT_EQ(axis.ticks.back().value, axis.high);
    const double step = (axis.high - axis.low) / static_cast<double>(axis.ticks.size() - 1);
    for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
        EXPECT_NEAR(axis.ticks[i].value, axis.low + step * static_cast<double>(i), step * 1e-12);
        EXPECT_EQ(readNumber(axis.ticks[i].label), axis.ticks[i].value) << axis.ticks[i].label;
    }
}

const ChartLine& lineOf(const ChartDescription& chart, const std::string& id)
{
    for (const ChartLine& line : chart.lines)
        if (line.id == id)
            return line;
    ADD_FAILURE() << "no line " << id;
    static const ChartLine none;
    return none;
}

TEST(MotionChartDescription, AxesBandsAndLinesOfAStroke)
{
    const KnownRun run;
    const ChartDescription chart =
        motionChartDescription(motionCurves(run.result, run.inputs, run.motor), "SMQ-020L60-30");

    EXPECT_EQ(chart.title, "一个行程的运动曲线 — 电机 SMQ-020L60-30");
    // The stroke ends at 1.31875 s; with headroom 1.3715 s in 5 steps of at least 0.2743 s: 0.5.
    EXPECT_EQ(chart.x.title, "时间 (s)");
    EXPECT_EQ(labelsOf(chart.x), (std::vector<std::string>{"0", "0.5", "1", "1.5", "2", "2.5"}));
    // Speed and torque share the grid with zero on its second line (see ChartScaleTest).
    EXPECT_EQ(chart.y.title, "电机转速 (rpm)");
    EXPECT_EQ(labelsOf(chart.y), (std::vector<std::string>{"-1000", "0", "1000", "2000", "3000", "4000", "5000"}));
    ASSERT_TRUE(chart.rightAxis.has_value());
    EXPECT_EQ(chart.rightAxis->title, "电机扭矩 (N·m)");
    EXPECT_EQ(labelsOf(*chart.rightAxis), (std::vector<std::string>{"-1", "0", "1", "2", "3", "4", "5"}));
    for (const ChartAxis* axis : {&chart.x, &chart.y, &*chart.rightAxis})
        expectEvenTicks(*axis);
    EXPECT_TRUE(chart.y.gridLines);
    EXPECT_FALSE(chart.rightAxis->gridLines) << "one grid for both value axes";

    const auto [t1, t2, t3, t4, t5] = KnownRun::phaseEnds;
    EXPECT_EQ(chart.bands,
              (std::vector<ChartBand>{{"tA", 0, t1}, {"tE", t1, t2}, {"tD", t2, t3}, {"tR", t3, t4}, {"tS", t4, t5}}));

    std::vector<std::tuple<std::string, std::string, bool>> lines;
    for (const ChartLine& line : chart.lines)
        lines.emplace_back(line.id, line.legend, line.onRightAxis);
    EXPECT_EQ(lines, (std::vector<std::tuple<std::string, std::string, bool>>{
                         {"speedSeries", "转速", false},
                         {"torqueSeries", "扭矩", true},
                         {"ratedTorqueLine", "额定扭矩", true},
                         {"maxTorqueLine", "最大扭矩", true},
                     }));
    const MotionCurves curves = motionCurves(run.result, run.inputs, run.motor);
    EXPECT_EQ(lineOf(chart, "speedSeries").points, curves.speed);
    EXPECT_EQ(lineOf(chart, "torqueSeries").points, curves.torque);
    // The reference lines run across the whole time axis.
    EXPECT_EQ(lineOf(chart, "ratedTorqueLine").points, (std::vector<CurvePoint>{{0, 1.27}, {2.5, 1.27}}));
    EXPECT_EQ(lineOf(chart, "maxTorqueLine").points, (std::vector<CurvePoint>{{0, 3.8}, {2.5, 3.8}}));
    EXPECT_EQ(lineOf(chart, "speedSeries").style, LineStyle::Solid);
    EXPECT_EQ(lineOf(chart, "torqueSeries").style, LineStyle::Solid);
    EXPECT_EQ(lineOf(chart, "ratedTorqueLine").style, LineStyle::Dashed);
    EXPECT_EQ(lineOf(chart, "maxTorqueLine").style, LineStyle::Dashed);
    EXPECT_TRUE(chart.markers.empty());
}

TEST(MotionChartDescription, APhaseOfNoLengthHasNoBand)
{
    KnownRun run;
    run.result.tR = 0;
    const ChartDescription chart =
        motionChartDescription(motionCurves(run.result, run.inputs, run.motor), "SMQ-020L60-30");

    const auto [t1, t2, t3, t4, t5] = KnownRun::phaseEnds;
    EXPECT_EQ(chart.bands,
              (std::vector<ChartBand>{{"tA", 0, t1}, {"tE", t1, t2}, {"tD", t2, t3}, {"tS", t3, t3 + 0.2}}));
}

TEST(MotionChartDescription, PointsThatAreNotFiniteAreLeftOutAndTheAxesStayFinite)
{
    KnownRun run;
    run.result.NV = kInf;
    run.motor.TA = kNaN;
    run.inputs.tD = kInf;
    const ChartDescription chart =
        motionChartDescription(motionCurves(run.result, run.inputs, run.motor), "SMQ-020L60-30");

    const auto [t1, t2, t3, t4, t5] = KnownRun::phaseEnds;
    EXPECT_EQ(lineOf(chart, "speedSeries").points, (std::vector<CurvePoint>{{0, 0}}));
    EXPECT_EQ(lineOf(chart, "torqueSeries").points, (std::vector<CurvePoint>{{t1, 0.5}, {t2, 0.5}, {t2, -0.4423}}));
    // tD never ends: the bands stop at tE, and the time axis covers 1 s: 1.04 / 5 rounds to 0.25.
    EXPECT_EQ(chart.bands, (std::vector<ChartBand>{{"tA", 0, t1}, {"tE", t1, t2}}));
    EXPECT_EQ(labelsOf(chart.x), (std::vector<std::string>{"0", "0.25", "0.5", "0.75", "1", "1.25"}));
    // Speed has nothing but zero: steps of one, zero where the torque puts it.
    EXPECT_EQ(labelsOf(chart.y), (std::vector<std::string>{"-1", "0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(labelsOf(*chart.rightAxis), (std::vector<std::string>{"-1", "0", "1", "2", "3", "4", "5"}));
}

// The colours tie the charts together: each value axis wears the colour of its curve, a limit
// has one colour in both charts, and no two entries of a legend share one.
TEST(ChartDescriptionColours, AxesWearTheirCurvesColoursAndLimitsKeepTheirsAcrossCharts)
{
    const KnownRun run;
    const ChartDescription motion =
        motionChartDescription(motionCurves(run.result, run.inputs, run.motor), "SMQ-020L60-30");
    MotorMachine machine;
    machine.ratings = {run.motor.ratedTorque, run.motor.maxTorque, run.motor.ratedSpeed, run.motor.maxSpeed};
    const std::vector<OperatingPiece> stroke{straightPiece(0.1, 1.4423, 1.4423, 0, 3000)};
    const ChartDescription rectangles =
        torqueSpeedChartDescription(torqueSpeedCurves(machine, std::nullopt, 220, stroke), "M1");
    machine.electrical = MotorElectrical{0.8, 48.4, 2.0, 8.0, 4, 20.0, 100.0, 155.0};
    const ChartDescription envelope =
        torqueSpeedChartDescription(torqueSpeedCurves(machine, std::nullopt, 220, stroke), "M1");

    EXPECT_EQ(motion.y.lineColour, lineOf(motion, "speedSeries").colour);
    EXPECT_EQ(motion.y.labelColour, lineOf(motion, "speedSeries").colour);
    EXPECT_EQ(motion.rightAxis->lineColour, lineOf(motion, "torqueSeries").colour);
    EXPECT_EQ(motion.rightAxis->labelColour, lineOf(motion, "torqueSeries").colour);
    EXPECT_EQ(lineOf(rectangles, "ratedLimitSeries").colour, lineOf(motion, "ratedTorqueLine").colour);
    EXPECT_EQ(lineOf(rectangles, "maxLimitSeries").colour, lineOf(motion, "maxTorqueLine").colour);
    EXPECT_EQ(lineOf(envelope, "continuousSeries").colour, lineOf(motion, "ratedTorqueLine").colour);
    EXPECT_EQ(lineOf(envelope, "intermittentSeries").colour, lineOf(motion, "maxTorqueLine").colour);
    EXPECT_EQ(lineOf(envelope, "pathSeries").colour, lineOf(motion, "torqueSeries").colour);
    for (const ChartDescription* chart : {&motion, &rectangles, &envelope}) {
        std::set<std::tuple<int, int, int>> colours;
        for (const ChartLine& line : chart->lines)
            colours.emplace(line.colour.red, line.colour.green, line.colour.blue);
        EXPECT_EQ(colours.size(), chart->lines.size()) << chart->title;
    }
    // A marker's border and label are its fill at half the brightness, rounded up.
    ASSERT_EQ(envelope.markers.size(), 1u);
    for (const ChartMarker& marker : envelope.markers) {
        SCOPED_TRACE(marker.name);
        EXPECT_EQ(marker.outline.red, (marker.fill.red + 1) / 2);
        EXPECT_EQ(marker.outline.green, (marker.fill.green + 1) / 2);
        EXPECT_EQ(marker.outline.blue, (marker.fill.blue + 1) / 2);
    }
}

// Read out by hand from the picture: the title, each axis with its range, the lines, the named
// spans with their bounds and the marks.
TEST(ChartReading, SaysWhatThePictureShowsInTheLanguageInUse)
{
    ChartDescription chart;
    chart.title = "减速比扫描 — 电机 MA";
    chart.x.title = "减速比";
    chart.x.low = 1;
    chart.x.high = 20;
    chart.y.title = "限值占比";
    chart.y.low = 0;
    chart.y.high = 1.5;
    chart.lines.resize(2);
    chart.lines[0].legend = "最大限值占比";
    chart.lines[1].legend = "限值 (1)";
    chart.bands = {{"可行", 2.5, 8}, {"可行", 12, 20}};
    chart.markers.resize(1);
    chart.markers[0].label = "建议 5";
    EXPECT_EQ(chartReading(chart), "减速比扫描 — 电机 MA。横轴：减速比，1 至 20。左纵轴：限值占比，0 至 1.5。"
                                   "曲线：最大限值占比、限值 (1)。区段：可行 2.5 至 8、可行 12 至 20。标记：建议 5");
    chart.rightAxis = ChartAxis();
    chart.rightAxis->title = "扭矩(N.m)";
    chart.rightAxis->low = -2;
    chart.rightAxis->high = 4;
    chart.lines.clear();
    chart.bands.clear();
    chart.markers.clear();
    {
        const test::EnglishTexts english;
        EXPECT_EQ(chartReading(chart), "减速比扫描 — 电机 MA. horizontal axis: 减速比, 1 to 20. left axis: 限值占比, 0 to 1.5. "
                                       "right axis: 扭矩(N.m), -2 to 4");
    }
}

// The torque–speed chart at the supply and the winding's temperature chart, on a 750 W class
// motor worked by hand: Kt 0.8 N·m/A, Ke 48.4 V per 1000 rpm, R 2 Ω and L 8 mH line to line,
// 4 pole pairs, 2.4 N·m rated and 9.5 N·m peak up to 5000 rpm, τ 10 min, 100 K at rated torque,
// class F; its drive gives 10 A for 3 s.

MotorMachine workedMotor()
{
    MotorMachine motor;
    motor.ratings = {2.4, 9.5, 3000, 5000};
    motor.electrical = MotorElectrical{0.8, 48.4, 2.0, 8.0, 4, 10.0, 100.0, 155.0};
    return motor;
}

const DriveCurrent kDrive{3.0, 10.0, 3.0};

// 0 → 3500 rpm in 0.1 s at 6 N·m, 0.4 s at 3500 rpm and 2 N·m, back to standstill in 0.1 s at
// −4 N·m, 0.4 s at rest: ∫T²dt = 3.6 + 1.6 + 1.6 = 6.8 N·m²·s over 1 s, Trms = √6.8 = 2.6076810
// N·m; ∫|n|dt = 175 + 1400 + 175 rpm·s, the mean speed 1750 rpm.
std::vector<OperatingPiece> oneMove()
{
    return {straightPiece(0.1, 6, 6, 0, 3500), straightPiece(0.4, 2, 2, 3500, 3500),
            straightPiece(0.1, -4, -4, 3500, 0), straightPiece(0.4, 0, 0, 0, 0)};
}

// The torque a line gives at exactly `speed`, NaN where it has no point there.
double torqueAt(const ChartLine& line, double speed)
{
    const auto at = std::find_if(line.points.begin(), line.points.end(),
                                 [speed](const CurvePoint& point) { return point.x == speed; });
    return at == line.points.end() ? std::nan("") : at->y;
}

// At 220 V, 3500 rpm, driving: V = 0.95·√2·220/√6 = 120.66621 V, E = 48.4·3.5/√3 = 97.803136 V,
// R_ph = 1 Ω, X = 2π·3500/60·4·0.004 = 5.8643063 Ω; (R² + X²)·I² + 2·E·R·I + E² − V² = 0 gives
// I_v = 9.4337683 A and T_int = 0.8·9.4337683 = 7.5470147 N·m. Braking (−2·E·R·I) I_v =
// 14.960917 A, so the drive's 10 A cap it: 8 N·m, as at standstill (min(9.5, 0.8·10)). E reaches
// V at 0.95·220/√3/(48.4/1000/√3) = 4318.1818 rpm, where both end.
TEST(TorqueSpeedChart, EnvelopeAtTheSupplyThePathAndTheRmsPoint)
{
    const ChartDescription chart =
        torqueSpeedChartDescription(torqueSpeedCurves(workedMotor(), kDrive, 220, oneMove()), "M1");

    EXPECT_EQ(chart.title, "扭矩–转速（电源 220 V）— 电机 M1");
    const ChartLine& intermittent = lineOf(chart, "intermittentSeries");
    const ChartLine& braking = lineOf(chart, "brakingSeries");
    const ChartLine& continuous = lineOf(chart, "continuousSeries");
    EXPECT_EQ(intermittent.legend, "瞬时扭矩（驱动）");
    EXPECT_EQ(intermittent.points.front(), (CurvePoint{0, 8}));
    EXPECT_NEAR(torqueAt(intermittent, 3500), 7.5470147, 1e-7);
    EXPECT_DOUBLE_EQ(torqueAt(braking, 3500), 8.0);
    EXPECT_NEAR(intermittent.points.back().x, 4318.1818, 1e-4);
    EXPECT_EQ(intermittent.points.back().y, 0.0);
    EXPECT_NEAR(braking.points.back().x, 4318.1818, 1e-4);
    // The knee is drawn: T_int falls all the way from the corner to nothing.
    EXPECT_GE(std::count_if(intermittent.points.begin(), intermittent.points.end(),
                            [](const CurvePoint& point) { return point.y > 0.5 && point.y < 7.5; }),
              10);
    // The rated 2.4 N·m held wherever T_int leaves room for it, none at the no-load speed.
    EXPECT_DOUBLE_EQ(torqueAt(continuous, 3500), 2.4);
    EXPECT_EQ(continuous.points.back().y, 0.0);

    EXPECT_EQ(lineOf(chart, "pathSeries").points,
              (std::vector<CurvePoint>{{0, 6}, {3500, 6}, {3500, 2}, {3500, 4}, {0, 4}, {0, 0}}));
    ASSERT_EQ(chart.markers.size(), 1u);
    EXPECT_EQ(chart.markers[0].at.x, 1750);
    EXPECT_NEAR(chart.markers[0].at.y, 2.6076810, 1e-7);
    EXPECT_EQ(chart.markers[0].label, "Trms 2.60768 N·m，1750 rpm");

    // The x axis reaches past the no-load speed; what a screen reader hears names the curves.
    EXPECT_GE(chart.x.high, 4318.1818);
    const std::string reading = chartReading(chart);
    for (const char* words : {"瞬时扭矩（驱动）", "连续扭矩", "工作点轨迹", "Trms 2.60768"})
        EXPECT_NE(reading.find(words), std::string::npos) << words;
}

// A lower supply moves the knee down: at 200 V, 3500 rpm, I_v = 6.0325040 A, T_int = 4.8260032 N·m.
TEST(TorqueSpeedChart, ALowerSupplyDrawsALowerEnvelope)
{
    const ChartDescription chart =
        torqueSpeedChartDescription(torqueSpeedCurves(workedMotor(), kDrive, 200, oneMove()), "M1");
    EXPECT_EQ(chart.title, "扭矩–转速（电源 200 V）— 电机 M1");
    EXPECT_NEAR(torqueAt(lineOf(chart, "intermittentSeries"), 3500), 4.8260032, 1e-7);
}

// Without constants or curves the motor's limits are its ratings' rectangles, and the chart
// says so: 9.5 N·m and 2.4 N·m up to 5000 rpm.
TEST(TorqueSpeedChart, AMotorWithoutDataShowsItsRectanglesSoNamed)
{
    MotorMachine motor = workedMotor();
    motor.electrical.reset();
    const ChartDescription chart = torqueSpeedChartDescription(torqueSpeedCurves(motor, kDrive, 220, oneMove()), "M1");

    EXPECT_EQ(lineOf(chart, "maxLimitSeries").points, (std::vector<CurvePoint>{{0, 9.5}, {5000, 9.5}, {5000, 0}}));
    EXPECT_EQ(lineOf(chart, "ratedLimitSeries").points, (std::vector<CurvePoint>{{0, 2.4}, {5000, 2.4}, {5000, 0}}));
    EXPECT_EQ(lineOf(chart, "maxLimitSeries").legend, "最大扭矩（矩形，无曲线数据）");
    EXPECT_EQ(lineOf(chart, "ratedLimitSeries").legend, "额定扭矩（矩形，无曲线数据）");
    EXPECT_EQ(std::count_if(chart.lines.begin(), chart.lines.end(),
                            [](const ChartLine& line) { return line.id == "intermittentSeries"; }),
              0);
    EXPECT_NE(chartReading(chart).find("无曲线数据"), std::string::npos);
}

// A motor given by the maker's points at 200 V, drawn at 220 V (s = 1.1): below the knee
// (8 N·m up to 3000 rpm) as drawn, above it moved in speed, so the 4 N·m of 4000 rpm lie at
// 4400 rpm and the curve ends there.
TEST(TorqueSpeedChart, AMakersCurveMovesWithTheSupply)
{
    MotorMachine motor = workedMotor();
    motor.electrical.reset();
    motor.intermittentCurve = TorqueCurve{{{0, 8}, {3000, 8}, {4000, 4}}, 200};
    const TorqueSpeedCurves curves = torqueSpeedCurves(motor, kDrive, 220, oneMove());
    EXPECT_EQ(curves.basis, EnvelopeBasis::Points);
    const ChartDescription chart = torqueSpeedChartDescription(curves, "M1");
    const ChartLine& intermittent = lineOf(chart, "intermittentSeries");
    EXPECT_DOUBLE_EQ(torqueAt(intermittent, 3300), 8.0);
    EXPECT_DOUBLE_EQ(torqueAt(intermittent, 4400), 4.0);
    EXPECT_EQ(intermittent.points.back(), (CurvePoint{4400, 0}));
    EXPECT_TRUE(curves.braking.empty());
}

// 4.8 N·m (P·R_th = 100·(4.8/2.4)² = 400 K) for 60 s, then nothing for 240 s, τ = 10 min. With
// a1 = e^(−0.1) and a2 = e^(−0.4) the steady cycle peaks at the end of its high part at
// θ_H = 400·(1 − a1)/(1 − a1·a2) = 96.742056 K; from cold, cycle 10 is the first within 1 K
// (96.090213 K). At 40 °C ambient the steady peak is 136.742056 °C, against 155 °C and 145 °C
// allowed with a 10 K margin.
TEST(WindingChart, FromColdUntilSteadyWithTheLimits)
{
    const std::vector<OperatingPiece> cycle{straightPiece(60, 4.8, 4.8, 1000, 1000),
                                            straightPiece(240, 0, 0, 1000, 1000)};
    const std::optional<WindingCurve> curve = windingCurve(workedMotor(), cycle, 40, 10);
    ASSERT_TRUE(curve.has_value());
    EXPECT_EQ(curve->cyclesToSteady, 10);
    EXPECT_EQ(curve->temperature.front(), (CurvePoint{0, 40}));
    EXPECT_NEAR(curve->steadyPeak.y, 136.742056, 1e-6);

    const ChartDescription chart = windingChartDescription(*curve, "M1");
    EXPECT_EQ(chart.title, "绕组温度（自冷态起）— 电机 M1");
    EXPECT_EQ(chart.x.title, "时间 (min)");
    const ChartLine& winding = lineOf(chart, "windingSeries");
    // The last cycle shown (the 12th) is steady: its high point within 1 K of the steady peak.
    const double lastCycleStart = 11 * 300 / 60.0;
    double lastCyclePeak = 0;
    for (const CurvePoint& point : winding.points)
        if (point.x >= lastCycleStart)
            lastCyclePeak = std::max(lastCyclePeak, point.y);
    EXPECT_NEAR(lastCyclePeak, 136.742056, 1.0);
    EXPECT_LE(lastCyclePeak, 136.742056 + 1e-6);
    EXPECT_EQ(lineOf(chart, "insulationLimitLine").points.front().y, 155);
    EXPECT_EQ(lineOf(chart, "allowedLine").points.front().y, 145);
    EXPECT_EQ(lineOf(chart, "allowedLine").legend, "限值减裕量 145 °C");
    ASSERT_EQ(chart.markers.size(), 1u);
    EXPECT_EQ(chart.markers[0].label, "稳态最高 136.742 °C（第 10 个循环起）");
    EXPECT_GE(chart.y.high, 155);
}

TEST(WindingChart, NoneForAMotorWithoutConstants)
{
    MotorMachine motor = workedMotor();
    motor.electrical.reset();
    EXPECT_FALSE(windingCurve(motor, oneMove(), 40, 10).has_value());
}

} // namespace
} // namespace servosel
