/*
 * Builds Qt Charts for a run. The motion chart shows speed and torque over one stroke, with phase
 * names along the top and rated and maximum torque as dashed lines. The torque-speed chart shows
 * the catalogue limits and labelled operating points. Extents gather the finite values each axis
 * must show, and sharedGridScales turns them into round-stepped ranges whose zero lines coincide.
 * Helpers create the axes and series, which the chart takes over, and every chart is returned new
 * for the caller to own.
 */
#include "RunCharts.h"

#include "NumberText.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

namespace servosel {

namespace {

// Speed and torque each keep one colour across their curve, axis line and labels, so a curve can
// be matched to its axis.
const QColor kSpeedColour(31, 119, 180);
const QColor kTorqueColour(214, 39, 40);
const QColor kRatedColour(44, 160, 44);
const QColor kMaxColour(148, 103, 189);

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The values an axis must show, zero always among them. Values that are not finite are left
// out, so that an axis of infinite or undefined results still has a range to draw.
class Extent {
public:
    void add(double value)
    {
        if (!std::isfinite(value))
            return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    void addY(const std::vector<CurvePoint>& points)
    {
        for (const CurvePoint& point : points)
            add(point.y);
    }
    double lower() const { return low; }
    double upper() const { return high; }

private:
    // Both bounds start at zero, so every extent reaches zero. For example, the values 3 and 7
    // give 0 to 7, and an empty extent gives 0 to 0.
    double low = 0.0;
    double high = 0.0;
};

// An axis range of `intervals` equal steps. As sharedGridScales builds it, low is a whole number
// of steps below zero and high a whole number above.
struct Scale {
    double low;
    double high;
    int intervals;
};

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least `rough`.
double roundStep(double rough)
{
    // A rough step that is zero, negative, NaN or infinite falls back to 1, so an all-zero extent
    // still gets the range 0 to `intervals`.
    if (!(rough > 0.0) || !std::isfinite(rough))
        return 1.0;
    // For rough 3.7 the power is 1; the factors 1, 2 and 2.5 fall short, so 5 is returned. For
    // rough 6 all four factors fall short and the final return gives 10.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10.0 * power;
}

// Axes of `intervals` round steps each that share the grid: zero lies on the same grid line of
// every axis, so that speed and torque read against one base line. Each extent gets a little
// headroom, so that no curve runs along the frame.
std::vector<Scale> sharedGridScales(std::span<const Extent> extents, int intervals)
{
    // Multiplying both bounds by 1.04 moves each away from zero, so a negative low also drops
    // further.
    constexpr double kHeadroom = 1.04;
    std::vector<Scale> best;
    double bestFill = -1.0;
    // `below` is the number of intervals placed under zero. Each split is tried in turn, and the
    // one whose extents fill their axes the most wins.
    for (int below = 0; below < intervals; ++below) {
        std::vector<Scale> scales;
        double fill = 0.0;
        bool fits = true;
        for (const Extent& extent : extents) {
            const double low = extent.lower() * kHeadroom;
            const double high = extent.upper() * kHeadroom;
            // With no interval below zero, a negative value cannot be shown, so this split is
            // rejected for all the extents.
            if (low < 0.0 && below == 0) {
                fits = false;
                break;
            }
            // The step must cover the part below zero spread over `below` intervals and the part
            // above spread over the rest. For example, with 6 intervals, below 1 and an extent of
            // -10 to 50: low is -10.4, high is 52, rough is max(10.4, 52/5 = 10.4) = 10.4, the
            // step is 20, and the axis runs from -20 to 100.
            const double rough = std::max(below > 0 ? -low / below : 0.0, high / (intervals - below));
            const double step = roundStep(rough);
            scales.push_back({-below * step, (intervals - below) * step, intervals});
            // Fill is the share of each axis covered by its headroomed extent, summed over the
            // axes. Only a strictly larger fill replaces the best, so ties keep the split with
            // fewer intervals below zero. For example, an extent of 0 to 50 with 6 intervals and
            // below 0 gives step 10, range 0 to 60 and fill 52/60.
            fill += (high - low) / (intervals * step);
        }
        if (fits && fill > bestFill) {
            best = std::move(scales);
            bestFill = fill;
        }
    }
    return best;
}

// One extent is treated as a span of one, so a lone axis gets the same headroom and rounding as
// shared ones.
Scale singleScale(const Extent& extent, int intervals) { return sharedGridScales({&extent, 1}, intervals).front(); }

QValueAxis* valueAxis(const QString& title, const Scale& scale)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(scale.low, scale.high);
    // Ticks count the boundaries, which are one more than the intervals, so a grid line falls on
    // every round step, zero included.
    axis->setTickCount(scale.intervals + 1);
    // %g drops trailing zeros, so values such as 2.5 and 100 print compactly.
    axis->setLabelFormat(QStringLiteral("%g"));
    return axis;
}

QLineSeries* lineSeries(const char* objectName, const QString& name, const std::vector<CurvePoint>& points,
                        const QColor& colour, Qt::PenStyle style)
{
    auto* series = new QLineSeries;
    series->setObjectName(QString::fromLatin1(objectName));
    series->setName(name);
    for (const CurvePoint& point : points)
        series->append(point.x, point.y);
    QPen pen(colour);
    // Solid curves are drawn slightly thicker than the dashed reference lines.
    pen.setWidthF(style == Qt::SolidLine ? 2.0 : 1.5);
    pen.setStyle(style);
    series->setPen(pen);
    return series;
}

// The axes must already be on the chart. The series is added first, since attachAxis links a
// series and an axis only when both belong to the same chart.
void attach(QChart& chart, QAbstractSeries* series, std::initializer_list<QAbstractAxis*> axes)
{
    chart.addSeries(series);
    for (QAbstractAxis* axis : axes)
        series->attachAxis(axis);
}

QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setBackgroundRoundness(0.0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// The phases named along the top, one category per phase of nonzero length, its boundaries
// drawn as grid lines.
QCategoryAxis* phaseAxis(const std::vector<PhaseSpan>& phases, const Scale& time)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    axis->setStartValue(time.low);
    // `end` tracks the last boundary appended. A phase whose end is not finite, or does not pass
    // `end`, is skipped. For example, ends of 0.2, 0.2 and 0.5 give two categories.
    double end = time.low;
    for (const PhaseSpan& phase : phases) {
        if (std::isfinite(phase.end) && phase.end > end) {
            axis->append(text(phase.label), phase.end);
            end = phase.end;
        }
    }
    // Giving this axis the time axis's range keeps each phase boundary above the same time on the
    // bottom axis.
    axis->setRange(time.low, time.high);
    return axis;
}

} // namespace

QChart* buildMotionChart(const MotionCurves& curves, const std::string& motorModel)
{
    QChart* chart = newChart(QStringLiteral("一个行程的运动曲线 — 电机 %1").arg(text(motorModel)));

    // Time covers both the speed samples and the phase ends, so no phase boundary falls outside
    // the time scale.
    Extent time;
    for (const CurvePoint& point : curves.speed)
        time.add(point.x);
    for (const PhaseSpan& phase : curves.phases)
        time.add(phase.end);
    const Scale timeScale = singleScale(time, 5);

    Extent speed;
    speed.addY(curves.speed);
    Extent torque;
    torque.addY(curves.torque);
    // Rated and maximum torque join the torque extent, so both reference lines stay inside the
    // axis even when the curve stays below them.
    torque.add(curves.ratedTorque);
    torque.add(curves.maxTorque);
    const std::array<Extent, 2> values{speed, torque};
    // Speed and torque share six intervals with zero on the same grid line, so the left and right
    // axes read against one base line.
    const std::vector<Scale> valueScales = sharedGridScales(values, 6);

    auto* timeAxis = valueAxis(QStringLiteral("时间 (s)"), timeScale);
    auto* phases = phaseAxis(curves.phases, timeScale);
    auto* speedAxis = valueAxis(QStringLiteral("电机转速 (rpm)"), valueScales[0]);
    auto* torqueAxis = valueAxis(QStringLiteral("电机扭矩 (N·m)"), valueScales[1]);
    speedAxis->setLinePenColor(kSpeedColour);
    speedAxis->setLabelsColor(kSpeedColour);
    torqueAxis->setLinePenColor(kTorqueColour);
    torqueAxis->setLabelsColor(kTorqueColour);
    // With the shared grid, every torque tick lies on a speed grid line, so only the speed axis
    // needs to draw them.
    torqueAxis->setGridLineVisible(false);
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(phases, Qt::AlignTop);
    chart->addAxis(speedAxis, Qt::AlignLeft);
    chart->addAxis(torqueAxis, Qt::AlignRight);

    attach(*chart, lineSeries("speedSeries", QStringLiteral("转速"), curves.speed, kSpeedColour, Qt::SolidLine),
           {timeAxis, speedAxis});
    attach(*chart, lineSeries("torqueSeries", QStringLiteral("扭矩"), curves.torque, kTorqueColour, Qt::SolidLine),
           {timeAxis, torqueAxis});
    // Builds a horizontal line across the whole time scale at the given torque from its two end
    // points.
    const auto across = [&](double torqueValue) {
        return std::vector<CurvePoint>{{timeScale.low, torqueValue}, {timeScale.high, torqueValue}};
    };
    attach(*chart,
           lineSeries("ratedTorqueLine", QStringLiteral("额定扭矩"), across(curves.ratedTorque), kRatedColour,
                      Qt::DashLine),
           {timeAxis, torqueAxis});
    attach(*chart,
           lineSeries("maxTorqueLine", QStringLiteral("最大扭矩"), across(curves.maxTorque), kMaxColour, Qt::DashLine),
           {timeAxis, torqueAxis});
    return chart;
}

QChart* buildTorqueSpeedChart(const TorqueSpeedChart& data, const std::string& motorModel)
{
    QChart* chart = newChart(QStringLiteral("扭矩–转速 — 电机 %1").arg(text(motorModel)));

    Extent speed;
    Extent torque;
    // Both limit outlines and every operating point feed the extents, so all of them fall inside
    // the axes.
    for (const auto* limit : {&data.ratedLimit, &data.maxLimit}) {
        for (const CurvePoint& point : *limit) {
            speed.add(point.x);
            torque.add(point.y);
        }
    }
    for (const OperatingPoint& point : data.points) {
        speed.add(point.speed);
        torque.add(point.torque);
    }
    auto* speedAxis = valueAxis(QStringLiteral("电机转速 (rpm)"), singleScale(speed, 4));
    auto* torqueAxis = valueAxis(QStringLiteral("扭矩 (N·m)"), singleScale(torque, 5));
    chart->addAxis(speedAxis, Qt::AlignBottom);
    chart->addAxis(torqueAxis, Qt::AlignLeft);

    // The catalogue gives one rated and one maximum torque per motor and no curve over speed:
    // each limit is drawn as the rectangle those numbers span, and the legend says so.
    attach(*chart,
           lineSeries("ratedLimitSeries", QStringLiteral("额定扭矩（样本值，矩形）"), data.ratedLimit,
                      kRatedColour, Qt::SolidLine),
           {speedAxis, torqueAxis});
    attach(*chart,
           lineSeries("maxLimitSeries", QStringLiteral("最大扭矩（样本值，矩形）"), data.maxLimit, kMaxColour,
                      Qt::DashLine),
           {speedAxis, torqueAxis});

    // Each operating point is named by its label beside it rather than in the legend.
    constexpr std::array<QScatterSeries::MarkerShape, 4> kShapes{
        QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle, QScatterSeries::MarkerShapeTriangle,
        QScatterSeries::MarkerShapeStar};
    const std::array<QColor, 4> colours{kTorqueColour, QColor(255, 127, 14), QColor(23, 190, 207), QColor(90, 90, 90)};
    for (std::size_t i = 0; i < data.points.size(); ++i) {
        const OperatingPoint& point = data.points[i];
        // Colours and marker shapes cycle by index with four of each, so a fifth point repeats the
        // look of the first.
        const QColor& colour = colours[i % colours.size()];
        auto* series = new QScatterSeries;
        series->setObjectName(QStringLiteral("operatingPoint"));
        series->setName(text(point.label));
        series->setMarkerShape(kShapes[i % kShapes.size()]);
        series->setMarkerSize(10.0);
        series->setColor(colour);
        series->setBorderColor(colour.darker());
        series->append(point.speed, point.torque);
        // A label is a format in which only @xPoint and @yPoint are replaced: the symbol stays as it is.
        series->setPointLabelsFormat(QStringLiteral("%1 %2").arg(text(point.label),
                                                                 QString::fromStdString(formatNumber(point.torque))));
        series->setPointLabelsColor(colour.darker());
        series->setPointLabelsVisible(true);
        series->setPointLabelsClipping(false);
        attach(*chart, series, {speedAxis, torqueAxis});
        // Each scatter series has one legend marker. It is hidden here, so the point shows only
        // through its label.
        chart->legend()->markers(series).front()->setVisible(false);
    }
    return chart;
}

QChart* blankChart()
{
    // Without a title, axes or series, and with the legend hidden, this chart draws only its
    // background.
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0.0);
    chart->legend()->hide();
    return chart;
}

} // namespace servosel
