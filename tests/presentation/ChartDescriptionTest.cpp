#include "presentation/ChartDescription.h"
#include "presentation/ChartReading.h"

#include "data/NumberText.h"
#include "KnownRun.h"

#include "EnglishTexts.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace servosel
