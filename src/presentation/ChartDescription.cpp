/*
 * Builds chart descriptions as plain values for several views of a motor: one stroke's motion, the
 * whole duty cycle, torque over speed with the operating path, winding temperature, and a
 * gear-ratio scan. Each builder first gathers the extent of every value that must be in view and
 * turns it into an axis scale. It then lays lines, bands and markers over those axes. Shared
 * helpers set the common colours, drop non-finite points and pick line widths by style. The stroke
 * and cycle views both go through speedTorqueChart, which scales the two value axes together.
 */
#include "presentation/ChartDescription.h"

#include "cycle/CycleProfile.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/ChartScale.h"
#include "presentation/LineThinning.h"
#include "presentation/RatioScanChart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace servosel {

namespace {

constexpr ChartColour kSpeedColour{31, 119, 180};
constexpr ChartColour kTorqueColour{214, 39, 40};
constexpr ChartColour kRatedColour{44, 160, 44};
constexpr ChartColour kMaxColour{148, 103, 189};
constexpr ChartColour kBrakingColour{188, 189, 34};
constexpr ChartColour kRmsColour{255, 127, 14};
constexpr ChartColour kTextColour{0x40, 0x40, 0x44};
constexpr ChartColour kFrameColour{0xd6, 0xd6, 0xd6};
constexpr ChartColour kGridColour{0xe2, 0xe2, 0xe2};

constexpr double kCurveWidth = 2.0;
constexpr double kReferenceWidth = 1.5;

// The most segments a cycle chart names along its top.
constexpr std::size_t kMaxNamedSegments = 24;

// The same hue at half the brightness, for what must stand out against the colour itself.
ChartColour darker(ChartColour colour)
{
    // Adding 1 before halving rounds up: 255 becomes 128, 127 becomes 64 and 14 becomes 7, so the
    // RMS colour {255, 127, 14} darkens to {128, 64, 7}.
    const auto half = [](unsigned char component) { return static_cast<unsigned char>((component + 1) / 2); };
    return {half(colour.red), half(colour.green), half(colour.blue)};
}

ChartDescription emptyChart(std::string title)
{
    ChartDescription chart;
    chart.title = std::move(title);
    chart.textColour = kTextColour;
    chart.frameColour = kFrameColour;
    chart.gridColour = kGridColour;
    return chart;
}

ChartAxis axis(std::string title, const AxisScale& scale)
{
    ChartAxis result;
    result.title = std::move(title);
    result.low = scale.low();
    result.high = scale.high();
    // Ticks run from tick(0) to tick(intervals), both included, so a scale of 5 intervals gives 6
    // labelled ticks.
    for (int i = 0; i <= scale.intervals; ++i)
        result.ticks.push_back({scale.tick(i), formatNumber(scale.tick(i))});
    result.lineColour = kFrameColour;
    result.labelColour = kTextColour;
    return result;
}

ChartAxis colouredAxis(std::string title, const AxisScale& scale, ChartColour colour)
{
    ChartAxis result = axis(std::move(title), scale);
    result.lineColour = colour;
    result.labelColour = colour;
    return result;
}

// A point that is not finite has no place on the chart: the line joins its neighbours.
std::vector<CurvePoint> drawable(const std::vector<CurvePoint>& points)
{
    std::vector<CurvePoint> result;
    for (const CurvePoint& point : points)
        if (std::isfinite(point.x) && std::isfinite(point.y))
            result.push_back(point);
    return result;
}

ChartLine line(std::string id, std::string legend, const std::vector<CurvePoint>& points, ChartColour colour,
               LineStyle style, bool onRightAxis = false)
{
    return {std::move(id),
            std::move(legend),
            drawable(points),
            colour,
            style == LineStyle::Solid ? kCurveWidth : kReferenceWidth,
            style,
            onRightAxis};
}

// One band per phase that ends after the one before it, so that a phase of no length (or of
// no finite end) takes no room and no label.
std::vector<ChartBand> phaseBands(const std::vector<PhaseSpan>& phases, double axisStart)
{
    std::vector<ChartBand> bands;
    // Each band starts where the last accepted one ended, beginning at the axis start. With axis
    // start 0 and phase ends 1, 1, 3 and NaN, the bands are 0 to 1 and 1 to 3; the second phase
    // and the NaN end add nothing.
    double end = axisStart;
    for (const PhaseSpan& phase : phases) {
        if (std::isfinite(phase.end) && phase.end > end) {
            bands.push_back({phase.label, end, phase.end});
            end = phase.end;
        }
    }
    return bands;
}

// The scale of 4 to 8 round steps that ends closest above the extent, so that a cycle of any
// length fills its chart; of two that end alike, the one of fewer steps.
AxisScale closestScale(const ValueExtent& extent)
{
    AxisScale best = axisScale(extent, 4);
    for (int intervals = 5; intervals <= 8; ++intervals) {
        const AxisScale scale = axisScale(extent, intervals);
        // Only a strictly lower top replaces the best so far, so on a tie the scale with fewer
        // intervals, tried earlier, is kept.
        if (scale.high() < best.high())
            best = scale;
    }
    return best;
}

// Speed on the left axis and torque on the right over time, zero on the same grid line of
// both, with the motor's rated and maximum torque as dashed lines across.
ChartDescription speedTorqueChart(std::string title, const AxisScale& time, const std::vector<CurvePoint>& speedPoints,
                                  const std::vector<CurvePoint>& torquePoints, double ratedTorque, double maxTorque)
{
    ChartDescription chart = emptyChart(std::move(title));

    ValueExtent speed;
    for (const CurvePoint& point : speedPoints)
        speed.add(point.y);
    ValueExtent torque;
    for (const CurvePoint& point : torquePoints)
        torque.add(point.y);
    // Adding the rated and maximum torque makes the torque scale reach both dashed lines even when
    // the curve stays below them.
    torque.add(ratedTorque);
    torque.add(maxTorque);
    const std::array<ValueExtent, 2> values{speed, torque};
    // The returned scales follow the order of values: speed first, torque second.
    const std::vector<AxisScale> valueScales = sharedGridScales(values, 6);

    chart.x = axis(translate("ChartDescription", "时间 (s)"), time);
    chart.y = colouredAxis(translate("ChartDescription", "电机转速 (rpm)"), valueScales[0], kSpeedColour);
    chart.rightAxis = colouredAxis(translate("ChartDescription", "电机扭矩 (N·m)"), valueScales[1], kTorqueColour);
    chart.rightAxis->gridLines = false; // the grid of the left axis is the grid of both

    // The lambda reads chart.x by reference when called, so it must run after chart.x is set; each
    // dashed line spans the whole time axis at one torque.
    const auto across = [&chart](double torqueValue) {
        return std::vector<CurvePoint>{{chart.x.low, torqueValue}, {chart.x.high, torqueValue}};
    };
    chart.lines = {
        line("speedSeries", translate("ChartDescription", "转速"), speedPoints, kSpeedColour, LineStyle::Solid),
        line("torqueSeries", translate("ChartDescription", "扭矩"), torquePoints, kTorqueColour, LineStyle::Solid, true),
        line("ratedTorqueLine", translate("ChartDescription", "额定扭矩"), across(ratedTorque), kRatedColour,
             LineStyle::Dashed, true),
        line("maxTorqueLine", translate("ChartDescription", "最大扭矩"), across(maxTorque), kMaxColour, LineStyle::Dashed,
             true),
    };
    return chart;
}

} // namespace

ChartDescription motionChartDescription(const MotionCurves& curves, const std::string& motorModel)
{
    ValueExtent time;
    for (const CurvePoint& point : curves.speed)
        time.add(point.x);
    // The time axis covers every phase end as well as the speed samples, so the last phase band
    // fits on the chart.
    for (const PhaseSpan& phase : curves.phases)
        time.add(phase.end);
    ChartDescription chart =
        speedTorqueChart(fillIn(translate("ChartDescription", "一个行程的运动曲线 — 电机 %1"), {motorModel}),
                         axisScale(time, 5), curves.speed, curves.torque, curves.ratedTorque, curves.maxTorque);
    chart.bands = phaseBands(curves.phases, chart.x.low);
    return chart;
}

ChartDescription cycleChartDescription(const CyclePlan& plan, const MotorRecord& motor)
{
    std::vector<CurvePoint> speed;
    std::vector<CurvePoint> torque;
    const std::vector<ProfileSample> profile = cycleProfile(plan, motor);
    speed.reserve(profile.size());
    torque.reserve(profile.size());
    ValueExtent time;
    // Adding the cycle time keeps the whole cycle on the axis even if the samples end earlier. The
    // extent uses every sample, while the curves drawn are thinned to kChartColumns.
    time.add(plan.cycleTime);
    for (const ProfileSample& sample : profile) {
        speed.push_back({sample.time, sample.speed});
        torque.push_back({sample.time, sample.torque});
        time.add(sample.time);
    }
    ChartDescription chart =
        speedTorqueChart(fillIn(translate("ChartDescription", "工作循环的运动曲线 — 电机 %1"), {motor.motorModel}),
                         closestScale(time), thinnedForColumns(speed, kChartColumns),
                         thinnedForColumns(torque, kChartColumns), motor.ratedTorque, motor.maxTorque);
    // The segments are named by their numbers in the segment list; beyond a few dozen the
    // numbers would run into each other.
    if (plan.segments.size() <= kMaxNamedSegments) {
        std::vector<PhaseSpan> segments;
        for (std::size_t i = 0; i < plan.segments.size(); ++i) {
            const PlannedSegment& segment = plan.segments[i];
            // Segments are numbered from 1 and span from their start to start plus duration;
            // phaseBands drops any segment that does not end after the previous band.
            segments.push_back({std::to_string(i + 1), segment.start, segment.start + segment.duration});
        }
        chart.bands = phaseBands(segments, chart.x.low);
    }
    return chart;
}

ChartDescription torqueSpeedChartDescription(const TorqueSpeedCurves& curves, const std::string& motorModel)
{
    ChartDescription chart = emptyChart(fillIn(translate("ChartDescription", "扭矩–转速（电源 %1 V）— 电机 %2"),
                                               {formatNumber(curves.supply), motorModel}));

    ValueExtent speed;
    ValueExtent torque;
    // The extents cover all four point sets, so braking points count toward the axes in either
    // branch below.
    for (const auto* points : {&curves.intermittent, &curves.braking, &curves.continuous, &curves.path}) {
        for (const CurvePoint& point : *points) {
            speed.add(point.x);
            torque.add(point.y);
        }
    }
    speed.add(curves.rms.x);
    torque.add(curves.rms.y);
    chart.x = axis(translate("ChartDescription", "电机转速 (rpm)"), axisScale(speed, 4));
    chart.y = axis(translate("ChartDescription", "扭矩 (N·m)"), axisScale(torque, 5));

    // A motor known by its ratings alone has no curve over speed: its limits are the rectangles
    // its rated and maximum torque span up to the maximum speed, and the legend says so.
    if (curves.basis == EnvelopeBasis::Ratings) {
        // Under the ratings basis, the intermittent and continuous points are drawn as the maximum
        // and rated rectangles, and no braking line is added.
        chart.lines = {
            line("maxLimitSeries", translate("ChartDescription", "最大扭矩（矩形，无曲线数据）"), curves.intermittent,
                 kMaxColour, LineStyle::Dashed),
            line("ratedLimitSeries", translate("ChartDescription", "额定扭矩（矩形，无曲线数据）"), curves.continuous,
                 kRatedColour, LineStyle::Solid),
        };
    } else {
        chart.lines.push_back(line("intermittentSeries", translate("ChartDescription", "瞬时扭矩（驱动）"),
                                   curves.intermittent, kMaxColour, LineStyle::Solid));
        // The braking line, and so its legend entry, appears only when there are braking points.
        if (!curves.braking.empty())
            chart.lines.push_back(line("brakingSeries", translate("ChartDescription", "瞬时扭矩（制动）"),
                                       curves.braking, kBrakingColour, LineStyle::Dashed));
        chart.lines.push_back(line("continuousSeries", translate("ChartDescription", "连续扭矩"), curves.continuous,
                                   kRatedColour, LineStyle::Solid));
    }
    ChartLine path = line("pathSeries", translate("ChartDescription", "工作点轨迹"), curves.path, kTorqueColour,
                          LineStyle::Solid);
    // The path keeps its solid style but is drawn at the thinner reference width.
    path.width = kReferenceWidth;
    chart.lines.push_back(std::move(path));

    // The RMS marker needs a non-empty path and a finite point. Its label gives torque first and
    // speed second, the reverse of the point's x and y.
    if (!curves.path.empty() && std::isfinite(curves.rms.x) && std::isfinite(curves.rms.y))
        chart.markers.push_back({"rmsPoint",
                                 fillIn(translate("ChartDescription", "Trms %1 N·m，%2 rpm"),
                                        {formatNumber(curves.rms.y), formatNumber(curves.rms.x)}),
                                 curves.rms, MarkerShape::Star, 12.0, kRmsColour, darker(kRmsColour)});
    return chart;
}

ChartDescription windingChartDescription(const WindingCurve& curve, const std::string& motorModel)
{
    ChartDescription chart =
        emptyChart(fillIn(translate("ChartDescription", "绕组温度（自冷态起）— 电机 %1"), {motorModel}));
    ValueExtent time;
    ValueExtent temperature;
    for (const CurvePoint& point : curve.temperature) {
        time.add(point.x);
        temperature.add(point.y);
    }
    // The insulation limit joins the temperature extent, so its dashed line lies within the
    // vertical axis.
    temperature.add(curve.insulationLimit);
    chart.x = axis(translate("ChartDescription", "时间 (min)"), axisScale(time, 5));
    chart.y = axis(translate("ChartDescription", "绕组温度 (°C)"), axisScale(temperature, 5));
    const auto across = [&chart](double value) {
        return std::vector<CurvePoint>{{chart.x.low, value}, {chart.x.high, value}};
    };
    chart.lines = {
        line("windingSeries", translate("ChartDescription", "绕组温度"), curve.temperature, kTorqueColour,
             LineStyle::Solid),
        line("insulationLimitLine",
             fillIn(translate("ChartDescription", "绝缘限值 %1 °C"), {formatNumber(curve.insulationLimit)}),
             across(curve.insulationLimit), kMaxColour, LineStyle::Dashed),
        line("allowedLine", fillIn(translate("ChartDescription", "限值减裕量 %1 °C"), {formatNumber(curve.allowed)}),
             across(curve.allowed), kRatedColour, LineStyle::Dashed),
    };
    // The steady peak is marked only when both of its coordinates are finite; its label also
    // carries cyclesToSteady.
    if (std::isfinite(curve.steadyPeak.x) && std::isfinite(curve.steadyPeak.y))
        chart.markers.push_back(
            {"steadyPeak",
             fillIn(translate("ChartDescription", "稳态最高 %1 °C（第 %2 个循环起）"),
                    {formatNumber(curve.steadyPeak.y), std::to_string(curve.cyclesToSteady)}),
             curve.steadyPeak, MarkerShape::Circle, 10.0, kTorqueColour, darker(kTorqueColour)});
    return chart;
}

ChartDescription ratioScanChartDescription(const RatioScan& scan, const std::string& motorModel)
{
    ChartDescription chart = emptyChart(fillIn(translate("ChartDescription", "减速比扫描 — 电机 %1"), {motorModel}));
    ValueExtent ratio;
    ValueExtent margin;
    // Adding 1 keeps the limit line at 1 inside the vertical range even when every margin lies
    // below it.
    margin.add(1);
    std::vector<CurvePoint> margins;
    // Pairs are taken only up to the shorter of the two lists.
    for (std::size_t i = 0; i < scan.ratios.size() && i < scan.margins.size(); ++i) {
        ratio.add(scan.ratios[i]);
        margin.add(scan.margins[i]);
        margins.push_back({scan.ratios[i], scan.margins[i]});
    }
    chart.x = axis(translate("ChartDescription", "减速比"), axisScale(ratio, 5));
    chart.y = axis(translate("ChartDescription", "限值占比"), axisScale(margin, 5));
    // The limit line spans the first ratio to the last; with no ratios it collapses to the single
    // point (0, 1).
    const double first = scan.ratios.empty() ? 0.0 : scan.ratios.front();
    const double last = scan.ratios.empty() ? 0.0 : scan.ratios.back();
    chart.lines = {
        line("marginSeries", translate("ChartDescription", "最大限值占比"), margins, kTorqueColour, LineStyle::Solid),
        line("limitSeries", translate("ChartDescription", "限值 (1)"), {{first, 1.0}, {last, 1.0}}, kMaxColour,
             LineStyle::Dashed),
    };
    // Each feasible interval becomes a band as given, without the ordering that phaseBands
    // applies.
    for (const auto& [from, to] : scan.feasible)
        chart.bands.push_back({translate("ChartDescription", "可行"), from, to});
    if (scan.bestRatio) {
        // The best ratio is located by exact equality in the ratio list, and the marker sits at
        // the margin of that position; it is added only when the position falls within the
        // margins.
        const auto at = std::find(scan.ratios.begin(), scan.ratios.end(), *scan.bestRatio) - scan.ratios.begin();
        if (static_cast<std::size_t>(at) < scan.margins.size())
            chart.markers.push_back({"bestRatio",
                                     fillIn(translate("ChartDescription", "建议 %1"), {formatNumber(*scan.bestRatio)}),
                                     {*scan.bestRatio, scan.margins[static_cast<std::size_t>(at)]},
                                     MarkerShape::Circle, 10.0, kRatedColour, darker(kRatedColour)});
    }
    return chart;
}

} // namespace servosel
