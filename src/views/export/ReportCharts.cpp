// The two charts of a run, drawn with QPainter for filed reports.
#include "ReportExport.h"

#include "NumberText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace servosel {

namespace {

const QColor kSpeedColour(0x1f, 0x5f, 0xbf);
const QColor kTorqueColour(0xc0, 0x39, 0x2b);
const QColor kRatedColour(0x2e, 0x8b, 0x57);
const QColor kMaxColour(0x8b, 0x1a, 0x1a);
const QColor kGridColour(0xdd, 0xdd, 0xdd);
const QColor kPhaseColour(0x88, 0x88, 0x88);

// The number of intervals niceRange aims for. ticksOf refuses any range with more than four times
// this many.
constexpr int kTargetTicks = 5;

// The defaults, 0 to 1 in steps of 0.2, are what niceRange returns when it cannot compute a step.
struct Range {
    double low = 0.0;
    double high = 1.0;
    double step = 0.2;
};

// A range that covers [low, high] with round tick steps (1, 2 or 5 times a power of ten).
Range niceRange(double low, double high)
{
    // Equal or reversed bounds are widened by half their magnitude, or by 1 around zero. For
    // example, 4..4 becomes 2..6 and 0..0 becomes -1..1.
    if (!(high > low)) {
        const double pad = low == 0.0 ? 1.0 : std::fabs(low) * 0.5;
        low -= pad;
        high += pad;
    }
    const double rough = (high - low) / kTargetTicks;
    if (!std::isfinite(rough) || rough <= 0.0)
        return {}; // beyond what a chart can show; the caller has checked for finite data
    // power is the largest power of ten not above rough. For 0..1234, rough is 246.8 and power is
    // 100.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Kept only when rough lies above five times its power of ten. For example, rough 7.3 gives a
    // step of 10.
    double step = power * 10.0;
    // The first of 1, 2 and 5 times power that reaches rough wins. For rough 246.8, 100 and 200
    // fall short and 500 is taken, so 0..1234 becomes 0..1500 in three steps.
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough) {
            step = power * factor;
            break;
        }
    }
    // Bounds snap outward to multiples of step, so the range still covers the data.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

std::vector<double> ticksOf(const Range& range)
{
    std::vector<double> ticks;
    // Rounding absorbs floating error in the division. The check refuses a count that is NaN,
    // negative or above 20, which would draw too many lines.
    const double count = std::round((range.high - range.low) / range.step);
    if (!(count >= 0.0 && count <= 4.0 * kTargetTicks))
        return ticks;
    for (int i = 0; i <= static_cast<int>(count); ++i) {
        const double tick = range.low + range.step * i;
        // A tick that should be zero must not print as 1e-17.
        ticks.push_back(std::fabs(tick) < range.step * 1e-9 ? 0.0 : tick);
    }
    return ticks;
}

// True for an empty list, so callers test emptiness separately where it matters.
bool allFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

QString text(std::string_view utf8)
{
    // The size is passed explicitly because a string_view need not be null-terminated.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString number(double value)
{
    return QString::fromStdString(formatNumber(value));
}

QFont chartFont(QSize size)
{
    QFont font;
    // Chinese labels look right in a simplified-Chinese face where one is installed.
    font.setFamilies(
        {"Noto Sans CJK SC", "Source Han Sans SC", "Microsoft YaHei", "WenQuanYi Micro Hei", "sans-serif"});
    // The pixel size scales with the smaller of the width and twice the height, over 54, and is
    // never below 9. For example, 1080 by 540 gives 20.
    font.setPixelSize(std::max(9, static_cast<int>(std::min(size.width(), size.height() * 2) / 54.0)));
    return font;
}

// A rectangle of the picture that shows data ranges, with its axes.
class Plot {
public:
    // Keeps a reference to the painter, so a Plot must not outlive it. Every drawing call uses the
    // painter's current pen, brush and font.
    Plot(QPainter& painter, QRectF area, Range x, Range y) : painter_(painter), area_(area), x_(x), y_(y) {}

    // Maps data linearly into the area. y is inverted because screen y grows downward. Each axis
    // divides by its range's width.
    QPointF map(double x, double y) const
    {
        return {area_.left() + (x - x_.low) / (x_.high - x_.low) * area_.width(),
                area_.bottom() - (y - y_.low) / (y_.high - y_.low) * area_.height()};
    }
    QRectF area() const { return area_; }

    // Grid, frame, tick labels and axis titles; the x labels only when asked (stacked plots
    // share one time axis).
    void drawAxes(const QString& xTitle, const QString& yTitle, bool xLabels) const
    {
        // Metrics come from the painter's current font, so the chart font must be set before axes
        // are drawn.
        const QFontMetricsF metrics(painter_.font());
        // The grid is drawn first, so the frame and labels paint over it.
        painter_.setPen(QPen(kGridColour, 1));
        for (const double tick : ticksOf(y_))
            painter_.drawLine(map(x_.low, tick), map(x_.high, tick));
        for (const double tick : ticksOf(x_))
            painter_.drawLine(map(tick, y_.low), map(tick, y_.high));

        painter_.setPen(QPen(Qt::black, 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area_);
        const double gap = metrics.height() * 0.3;
        for (const double tick : ticksOf(y_)) {
            const QPointF at = map(x_.low, tick);
            // The label box is 100 line heights wide and ends gap pixels left of the frame. Text
            // is right-aligned, so long numbers grow leftward. The box is two lines tall, centred
            // on the tick.
            const QRectF label(area_.left() - 100 * metrics.height(), at.y() - metrics.height(),
                               100 * metrics.height() - gap, 2 * metrics.height());
            painter_.drawText(label, Qt::AlignRight | Qt::AlignVCenter, number(tick));
        }
        if (xLabels) {
            for (const double tick : ticksOf(x_)) {
                const QPointF at = map(tick, y_.low);
                // Each x label is centred under its tick in a box 100 line heights wide, so its
                // text has room to spread either way.
                painter_.drawText(QRectF(at.x() - 50 * metrics.height(), at.y() + gap, 100 * metrics.height(),
                                         metrics.height()),
                                  Qt::AlignHCenter | Qt::AlignTop, number(tick));
            }
            // The x title sits one label line plus a little below the tick labels.
            painter_.drawText(QRectF(area_.left(), area_.bottom() + gap + metrics.height() * 1.2, area_.width(),
                                     metrics.height()),
                              Qt::AlignHCenter | Qt::AlignTop, xTitle);
        }
        painter_.save();
        // Moves the origin 4.2 line heights left of the frame, past the tick labels, at the plot's
        // vertical centre. The -90 degree rotation then makes the y title read bottom to top.
        painter_.translate(area_.left() - metrics.height() * 4.2, area_.center().y());
        painter_.rotate(-90);
        painter_.drawText(QRectF(-area_.height() / 2, -metrics.height(), area_.height(), metrics.height() * 1.2),
                          Qt::AlignCenter, yTitle);
        // Restores the transform so later drawing uses plain picture coordinates.
        painter_.restore();
    }

    void drawPolyline(const std::vector<CurvePoint>& points, const QPen& pen) const
    {
        QPolygonF line;
        // Points are mapped in order. No range check is made, so the caller's ranges must cover
        // them.
        for (const CurvePoint& point : points)
            line << map(point.x, point.y);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolyline(line);
    }

    void drawHorizontal(double y, const QPen& pen) const
    {
        painter_.setPen(pen);
        // Spans the full x range at data height y.
        painter_.drawLine(map(x_.low, y), map(x_.high, y));
    }

private:
    QPainter& painter_;
    QRectF area_;
    Range x_;
    Range y_;
};

struct LegendEntry {
    QString label;
    QPen pen;
    QBrush brush = Qt::NoBrush; // a filled box instead of a line sample when set
};

// Entries stacked in a white box at the top right of `area`.
void drawLegend(QPainter& painter, const QRectF& area, const std::vector<LegendEntry>& entries)
{
    const QFontMetricsF metrics(painter.font());
    // Each entry takes 1.25 line heights; the line or box sample is two line heights wide.
    const double line = metrics.height() * 1.25;
    const double sample = metrics.height() * 2.0;
    double width = 0.0;
    for (const LegendEntry& entry : entries)
        width = std::max(width, metrics.horizontalAdvance(entry.label));
    const double pad = metrics.height() * 0.4;
    // The box's right edge sits one pad inside the area's right edge and one pad below its top.
    // Its height is one line per entry plus a pad.
    const QRectF box(area.right() - (width + sample + 3 * pad), area.top() + pad, width + sample + 2 * pad,
                     line * static_cast<double>(entries.size()) + pad);
    painter.setPen(QPen(kPhaseColour, 1));
    // Alpha 230 leaves curves behind the legend faintly visible.
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        // The centre line of entry i lies half a pad below the box top plus i + 0.5 lines.
        const double middle = box.top() + pad / 2 + line * (static_cast<double>(i) + 0.5);
        const QRectF sampleRect(box.left() + pad, middle - metrics.height() * 0.3, sample - pad,
                                metrics.height() * 0.6);
        painter.setPen(entry.pen);
        if (entry.brush.style() != Qt::NoBrush) {
            painter.setBrush(entry.brush);
            painter.drawRect(sampleRect);
        } else {
            painter.drawLine(QPointF(sampleRect.left(), middle), QPointF(sampleRect.right(), middle));
        }
        // Label text is black whatever the sample's pen was.
        painter.setPen(Qt::black);
        painter.drawText(QRectF(box.left() + pad + sample, middle - line / 2, width + pad, line),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.label);
    }
}

QImage blankImage(QSize size)
{
    // Growing to at least 1 by 1 keeps an empty or negative size from giving a null image that
    // QPainter cannot paint on.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so it is filled white before drawing.
    image.fill(Qt::white);
    return image;
}

void drawNoData(QPainter& painter, QSize size)
{
    painter.setPen(Qt::black);
    painter.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, text("没有可绘制的数值"));
}

void drawTitle(QPainter& painter, QSize size, const QString& title)
{
    QFont font = painter.font();
    font.setBold(true);
    // save and restore keep the bold font from reaching later text.
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, QFontMetricsF(font).height() * 0.3, size.width(), QFontMetricsF(font).height()),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    painter.restore();
}

// Builds a pen of the given colour and width; the style defaults to a dashed line.
QPen dashed(const QColor& colour, double width, Qt::PenStyle style = Qt::DashLine)
{
    QPen pen(colour, width);
    pen.setStyle(style);
    return pen;
}

} // namespace

QImage renderMotionChart(const MotionCurves& curves, QSize size)
{
    // Draws two plots stacked on one time axis: speed above, torque below with its rated and
    // maximum lines.
    QImage image = blankImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(chartFont(size));

    std::vector<double> times;
    std::vector<double> speeds;
    // Seeding 0, rated and maximum torque keeps zero and both positive reference lines inside the
    // torque range.
    std::vector<double> torques{0.0, curves.ratedTorque, curves.maxTorque};
    for (const CurvePoint& point : curves.speed) {
        times.push_back(point.x);
        speeds.push_back(point.y);
    }
    for (const CurvePoint& point : curves.torque) {
        times.push_back(point.x);
        torques.push_back(point.y);
    }
    // Non-finite values or an empty curve would leave no range to draw, so a message is drawn
    // instead. torques is never empty because of its seed.
    if (!allFinite(times) || !allFinite(speeds) || !allFinite(torques) || times.empty() || speeds.empty()) {
        drawNoData(painter, size);
        return image;
    }

    const QFontMetricsF metrics(painter.font());
    const double left = metrics.height() * 6.0;
    const double right = metrics.height() * 1.5;
    // Margins are in line heights, so the layout scales with the font. The top also holds the
    // title and the phase names.
    const double top = metrics.height() * 3.2; // title and phase labels
    const double bottom = metrics.height() * 3.4;
    const double between = metrics.height() * 1.0;
    // Whatever height the margins and the gap leave is split evenly between the two plots.
    const double plotHeight = (size.height() - top - bottom - between) / 2.0;
    const double plotWidth = size.width() - left - right;

    const auto [tMin, tMax] = std::minmax_element(times.begin(), times.end());
    const Range time = niceRange(*tMin, *tMax);
    const auto [vMin, vMax] = std::minmax_element(speeds.begin(), speeds.end());
    // Includes zero and 5 % headroom. For example, speeds up to 3000 give 0..3150, which niceRange
    // widens to 0..4000 in steps of 1000.
    const Range speed = niceRange(std::min(0.0, *vMin), *vMax * 1.05);
    // The negative reference lines matter where the motor brakes.
    const bool braking = std::any_of(curves.torque.begin(), curves.torque.end(),
                                     [](const CurvePoint& point) { return point.y < 0; });
    if (braking) {
        torques.push_back(-curves.ratedTorque);
        torques.push_back(-curves.maxTorque);
    }
    const auto [qMin, qMax] = std::minmax_element(torques.begin(), torques.end());
    // Multiplying both ends by 1.05 pushes a negative minimum further down and a positive maximum
    // further up.
    const Range torque = niceRange(*qMin * 1.05, *qMax * 1.05);

    const Plot speedPlot(painter, QRectF(left, top, plotWidth, plotHeight), time, speed);
    const Plot torquePlot(painter, QRectF(left, top + plotHeight + between, plotWidth, plotHeight), time, torque);

    drawTitle(painter, size, text("运动曲线：电机转速与扭矩（一个行程）"));
    speedPlot.drawAxes({}, text("转速 (rpm)"), false);
    torquePlot.drawAxes(text("时间 (s)"), text("扭矩 (N.m)"), true);

    // Phase boundaries through both plots, names above the upper one.
    for (const PhaseSpan& phase : curves.phases) {
        painter.setPen(dashed(kPhaseColour, 1, Qt::DotLine));
        for (const Plot* plot : {&speedPlot, &torquePlot}) {
            // Only the x of the phase end is used. The boundary runs over each plot's full height,
            // whatever the y range.
            const QPointF a = plot->map(phase.end, 0);
            painter.drawLine(QPointF(a.x(), plot->area().top()), QPointF(a.x(), plot->area().bottom()));
        }
        const double x0 = speedPlot.map(phase.start, 0).x();
        const double x1 = speedPlot.map(phase.end, 0).x();
        const QString label = text(phase.label);
        // A name is drawn only if it fits the phase's width, so narrow phases stay unlabelled
        // instead of overlapping.
        if (x1 - x0 >= metrics.horizontalAdvance(label)) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x0, top - metrics.height() * 1.3, x1 - x0, metrics.height()), Qt::AlignCenter,
                             label);
        }
    }

    // The line width follows the font but never drops below 1.5 pixels.
    const double lineWidth = std::max(1.5, metrics.height() / 7.0);
    speedPlot.drawPolyline(curves.speed, QPen(kSpeedColour, lineWidth));
    const QPen ratedPen = dashed(kRatedColour, lineWidth * 0.8);
    const QPen maxPen = dashed(kMaxColour, lineWidth * 0.8, Qt::DashDotLine);
    // With braking, the rated and maximum lines are also mirrored below zero.
    for (const double sign : braking ? std::vector<double>{1.0, -1.0} : std::vector<double>{1.0}) {
        torquePlot.drawHorizontal(sign * curves.ratedTorque, ratedPen);
        torquePlot.drawHorizontal(sign * curves.maxTorque, maxPen);
    }
    // The zero line is drawn after the reference lines and before the torque curve, so the curve
    // stays on top.
    torquePlot.drawHorizontal(0.0, QPen(Qt::black, 1));
    torquePlot.drawPolyline(curves.torque, QPen(kTorqueColour, lineWidth));

    drawLegend(painter, speedPlot.area(), {{text("电机转速"), QPen(kSpeedColour, lineWidth)}});
    // The ± prefix appears only when the reference lines are drawn on both sides of zero.
    const QString plusMinus = braking ? text("±") : QString();
    drawLegend(painter, torquePlot.area(),
               {{text("电机扭矩"), QPen(kTorqueColour, lineWidth)},
                {text("额定扭矩 ") + plusMinus + number(curves.ratedTorque) + text(" N.m（样本值）"), ratedPen},
                {text("最大扭矩 ") + plusMinus + number(curves.maxTorque) + text(" N.m（样本值）"), maxPen}});
    return image;
}

QImage renderTorqueSpeedChart(const TorqueSpeedChart& chart, QSize size)
{
    QImage image = blankImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(chartFont(size));

    // Seeding the origin keeps 0,0 inside both ranges; the limit fills start from it. It also
    // means the lists are never empty.
    std::vector<double> speeds{0.0};
    std::vector<double> torques{0.0};
    for (const auto* limit : {&chart.ratedLimit, &chart.maxLimit}) {
        for (const CurvePoint& point : *limit) {
            speeds.push_back(point.x);
            torques.push_back(point.y);
        }
    }
    for (const OperatingPoint& point : chart.points) {
        speeds.push_back(point.speed);
        torques.push_back(point.torque);
    }
    if (!allFinite(speeds) || !allFinite(torques)) {
        drawNoData(painter, size);
        return image;
    }

    const QFontMetricsF metrics(painter.font());
    const double left = metrics.height() * 6.0;
    const double right = metrics.height() * 1.5;
    const double top = metrics.height() * 2.4;
    const double bottom = metrics.height() * 3.4;
    const auto [sMin, sMax] = std::minmax_element(speeds.begin(), speeds.end());
    const auto [tMin, tMax] = std::minmax_element(torques.begin(), torques.end());
    // Room above the limits for the legend.
    const Plot plot(painter, QRectF(left, top, size.width() - left - right, size.height() - top - bottom),
                    niceRange(*sMin, *sMax * 1.1), niceRange(*tMin * 1.1, *tMax * 1.45));

    drawTitle(painter, size, text("扭矩-转速特性与工作点"));
    plot.drawAxes(text("转速 (rpm)"), text("扭矩 (N.m)"), true);

    const double lineWidth = std::max(1.5, metrics.height() / 7.0);
    // The polygon runs from the origin through the limit curve, and drawPolygon closes it back to
    // the origin.
    const auto fillLimit = [&](const std::vector<CurvePoint>& limit, const QColor& colour) {
        QPolygonF area;
        area << plot.map(0.0, 0.0);
        for (const CurvePoint& point : limit)
            area << plot.map(point.x, point.y);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(area);
    };
    QColor maxFill = kMaxColour;
    maxFill.setAlpha(28);
    QColor ratedFill = kRatedColour;
    ratedFill.setAlpha(60);
    // The maximum fill is painted first, and the more opaque rated fill over it, so the rated
    // region stays visible where the two overlap.
    fillLimit(chart.maxLimit, maxFill);
    fillLimit(chart.ratedLimit, ratedFill);
    const QPen maxPen = dashed(kMaxColour, lineWidth, Qt::DashLine);
    const QPen ratedPen(kRatedColour, lineWidth);
    plot.drawPolyline(chart.maxLimit, maxPen);
    plot.drawPolyline(chart.ratedLimit, ratedPen);

    // Markers on the speed line; labels to the right, pushed apart where values lie close.
    const std::array<QColor, 4> markerColours{kTorqueColour, kSpeedColour, QColor(0x55, 0x55, 0x55),
                                              QColor(0xe6, 0x7e, 0x22)};
    const double radius = metrics.height() * 0.3;
    std::vector<std::pair<double, std::size_t>> labelOrder;
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        const OperatingPoint& point = chart.points[i];
        const QPointF at = plot.map(point.speed, point.torque);
        painter.setPen(QPen(Qt::black, 1));
        // Marker colours repeat every four points.
        painter.setBrush(markerColours[i % markerColours.size()]);
        painter.drawEllipse(at, radius, radius);
        labelOrder.emplace_back(at.y(), i);
    }
    // Labels are sorted by screen y, top first. Each one is placed at least one line below the
    // previous, so close values step downward instead of overlapping.
    std::sort(labelOrder.begin(), labelOrder.end());
    // This far-off start lets the first label keep its marker's own y.
    double nextFree = -1e300;
    painter.setPen(Qt::black);
    for (const auto& [y, index] : labelOrder) {
        const OperatingPoint& point = chart.points[index];
        const double labelY = std::max(y, nextFree);
        nextFree = labelY + metrics.height();
        const QPointF at = plot.map(point.speed, point.torque);
        const QString label = text(point.label) + " = " + number(point.torque) + text(" N.m");
        const double width = metrics.horizontalAdvance(label);
        // Labels go to the right of the markers unless the plot ends there.
        const double x = at.x() + radius * 2 + width < plot.area().right() ? at.x() + radius * 2
                                                                           : at.x() - radius * 2 - width;
        // Two spare pixels keep the measured text from being clipped.
        painter.drawText(QRectF(x, labelY - metrics.height() / 2, width + 2, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }

    drawLegend(painter, plot.area(),
               {{text("额定扭矩范围（至最高转速）"), ratedPen, ratedFill},
                {text("最大扭矩范围（至最高转速）"), maxPen, maxFill},
                {text("额定/最大扭矩为样本值（矩形）"), QPen(Qt::NoPen)}});
    return image;
}

} // namespace servosel
