/*
 * Renders a ChartDescription into a QImage laid out the way the window's chart view shows it.
 * ChartPainter works out the plot rectangle once, at construction, from the fonts' metrics and the
 * widest tick labels. It then paints fixed layers over it: grid, axes, lines, markers, texts and
 * legend. Every position is in screen pixels. renderChart scales the painter by the pixel ratio,
 * so the same layout fills a larger image. qColour and linePen are the shared conversions from the
 * description's colours and styles to Qt's.
 */
#include "export/ChartPainting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace servosel {

namespace {

// Distances in pixels of a screen, close to what Qt's chart view leaves.
constexpr qreal kMargin = 8.0;
constexpr qreal kGap = 4.0;
constexpr qreal kTickLength = 5.0;
// Legend spacing: the gap between the x title and the legend row, the side of each colour swatch,
// and the space between two entries.
constexpr qreal kLegendGap = 12.0;
constexpr qreal kLegendSwatch = 8.0;
constexpr qreal kLegendSpacing = 14.0;
// Where a point far outside its axis is drawn instead, so that the painter gets numbers it can clip.
constexpr qreal kFar = 1e9;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The window's chart view takes the application's font at 9 points: 12 pixels of a screen.
QFont chartFont(bool bold)
{
    QFont font;
    // Set in pixels rather than points, so text matches the screen-pixel layout; the painter's
    // scale enlarges it together with everything else.
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// The height of a line of chart text: Chinese glyphs come from a fallback face that may reach
// further than the font's own line.
qreal lineHeight(const QFontMetricsF& metrics)
{
    // The sample holds Chinese glyphs, parentheses and descenders, so the measured height covers
    // the tallest line any chart text can need.
    return std::max(metrics.height(), metrics.boundingRect(QStringLiteral("电机转速 (rpm) Qy")).height());
}

// `size` is the full width of the marker. Circle and Square are drawn at once and return. Triangle
// and Star only build `outline`, which is drawn after the switch.
void drawMarker(QPainter& painter, MarkerShape shape, QPointF centre, qreal size)
{
    const qreal r = size / 2;
    QPolygonF outline;
    switch (shape) {
    case MarkerShape::Circle:
        painter.drawEllipse(centre, r, r);
        return;
    case MarkerShape::Square:
        painter.drawRect(QRectF(centre.x() - r, centre.y() - r, size, size));
        return;
    case MarkerShape::Triangle:
        outline << QPointF(centre.x(), centre.y() - r) << QPointF(centre.x() + r, centre.y() + r)
                << QPointF(centre.x() - r, centre.y() + r);
        break;
    case MarkerShape::Star:
        // Five points, the first upwards, with the inner corners at 0.4 of their reach.
        for (int i = 0; i < 10; ++i) {
            const qreal reach = i % 2 == 0 ? r : r * 0.4;
            // Qt's y grows downwards, so i = 0 gives −π/2, straight up. Each step turns 36°,
            // alternating between outer and inner corners.
            const qreal angle = std::numbers::pi * (i / 5.0 - 0.5);
            outline << centre + QPointF(reach * std::cos(angle), reach * std::sin(angle));
        }
        break;
    }
    painter.drawPolygon(outline);
}

class ChartPainter {
public:
    // The initialisers depend on the members' declaration order: labels_ needs labelFont_, the
    // heights need the metrics, and plot_ comes last because plotArea reads all of them.
    // Reordering the member declarations would break this.
    ChartPainter(QPainter& painter, const ChartDescription& chart, QSizeF size)
        : painter_(painter), chart_(chart), size_(size), labelFont_(chartFont(false)), titleFont_(chartFont(true)),
          labels_(labelFont_), labelHeight_(lineHeight(labels_)), titleHeight_(lineHeight(QFontMetricsF(titleFont_))),
          plot_(plotArea())
    {
    }

    // Later layers cover earlier ones: lines lie over the grid and axes, markers over lines, and
    // the texts and legend stay on top.
    void paint() const
    {
        paintGrid();
        paintAxes();
        paintLines();
        paintMarkers();
        paintTexts();
        paintLegend();
    }

private:
    // Zero for an axis without ticks, which then reserves only the gaps and the tick length.
    qreal widestLabel(const ChartAxis& axis) const
    {
        qreal widest = 0.0;
        for (const AxisTick& tick : axis.ticks)
            widest = std::max(widest, labels_.horizontalAdvance(text(tick.label)));
        return widest;
    }

    // What is left for the plot once the texts around it have their room.
    QRectF plotArea() const
    {
        // These terms mirror where paintTexts and paintLegend place the texts, so a change here
        // needs the same change there. Without bands the top keeps half a label height, e.g. with
        // 15-pixel labels: 8 + 15 + 4 + 7.5 = 34.5.
        const qreal label = labelHeight_;
        const qreal title = titleHeight_;
        const qreal top = kMargin + label + kGap + (chart_.bands.empty() ? label / 2 : label + kGap);
        // From the bottom up: margin, legend row, legend gap, x title, gap, tick labels, gap, tick
        // marks.
        const qreal bottom =
            size_.height() - kMargin - label - kLegendGap - title - kGap - label - kGap - kTickLength;
        const qreal left = kMargin + title + kGap + widestLabel(chart_.y) + kGap + kTickLength;
        qreal right = size_.width() - kMargin;
        if (chart_.rightAxis)
            right -= kTickLength + kGap + widestLabel(*chart_.rightAxis) + kGap + title;
        else if (!chart_.x.ticks.empty())
            right -= labels_.horizontalAdvance(text(chart_.x.ticks.back().label)) / 2;
        return QRectF(QPointF(left, top), QPointF(right, bottom));
    }

    qreal mapX(double value) const
    {
        // The share is 0 at `low` and 1 at `high`. For example, 1500 on a 0..3000 axis lands in
        // the middle of the plot's width.
        const double share = (value - chart_.x.low) / (chart_.x.high - chart_.x.low);
        return std::clamp(plot_.left() + share * plot_.width(), -kFar, kFar);
    }

    qreal mapY(double value, const ChartAxis& axis) const
    {
        const double share = (value - axis.low) / (axis.high - axis.low);
        // Measured from the bottom, since Qt's y grows downwards.
        return std::clamp(plot_.bottom() - share * plot_.height(), -kFar, kFar);
    }

    const ChartAxis& axisOf(const ChartLine& line) const
    {
        // A line meant for the right axis falls back to the left one when the chart has no right
        // axis.
        return line.onRightAxis && chart_.rightAxis ? *chart_.rightAxis : chart_.y;
    }

    void horizontal(qreal y) const { painter_.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y)); }
    void vertical(qreal x) const { painter_.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom())); }

    void paintGrid() const
    {
        painter_.setPen(QPen(qColour(chart_.gridColour), 1.0));
        if (chart_.x.gridLines)
            for (const AxisTick& tick : chart_.x.ticks)
                vertical(mapX(tick.value));
        // The nullptr entry stands for a missing right axis and is skipped.
        for (const ChartAxis* axis : {&chart_.y, chart_.rightAxis ? &*chart_.rightAxis : nullptr})
            if (axis != nullptr && axis->gridLines)
                for (const AxisTick& tick : axis->ticks)
                    horizontal(mapY(tick.value, *axis));
        // Band ends always get a vertical line in the grid colour, whatever the x axis's gridLines
        // flag says.
        for (const ChartBand& band : chart_.bands)
            vertical(mapX(band.end));
    }

    void paintAxes() const
    {
        painter_.setPen(QPen(qColour(chart_.x.lineColour), 1.0));
        horizontal(plot_.bottom());
        for (const AxisTick& tick : chart_.x.ticks)
            painter_.drawLine(QPointF(mapX(tick.value), plot_.bottom()),
                              QPointF(mapX(tick.value), plot_.bottom() + kTickLength));
        painter_.setPen(QPen(qColour(chart_.y.lineColour), 1.0));
        vertical(plot_.left());
        for (const AxisTick& tick : chart_.y.ticks)
            painter_.drawLine(QPointF(plot_.left() - kTickLength, mapY(tick.value, chart_.y)),
                              QPointF(plot_.left(), mapY(tick.value, chart_.y)));
        // The right axis's tick marks point outwards, to the right of the plot.
        if (chart_.rightAxis) {
            const ChartAxis& axis = *chart_.rightAxis;
            painter_.setPen(QPen(qColour(axis.lineColour), 1.0));
            vertical(plot_.right());
            for (const AxisTick& tick : axis.ticks)
                painter_.drawLine(QPointF(plot_.right(), mapY(tick.value, axis)),
                                  QPointF(plot_.right() + kTickLength, mapY(tick.value, axis)));
        }
        // The top edge is drawn only when bands exist, closing off the row of band labels above
        // the plot.
        if (!chart_.bands.empty()) {
            painter_.setPen(QPen(qColour(chart_.frameColour), 1.0));
            horizontal(plot_.top());
        }
    }

    void paintLines() const
    {
        // The clip cuts lines at the plot's edges. save and restore keep that clip off the markers
        // and texts painted later.
        painter_.save();
        painter_.setClipRect(plot_);
        painter_.setBrush(Qt::NoBrush);
        for (const ChartLine& line : chart_.lines) {
            QPolygonF points;
            for (const CurvePoint& point : line.points)
                points << QPointF(mapX(point.x), mapY(point.y, axisOf(line)));
            painter_.setPen(linePen(line));
            painter_.drawPolyline(points);
        }
        painter_.restore();
    }

    void paintMarkers() const
    {
        painter_.setFont(labelFont_);
        for (const ChartMarker& marker : chart_.markers) {
            // Markers are not clipped and are always placed against the left y axis.
            const QPointF centre(mapX(marker.at.x), mapY(marker.at.y, chart_.y));
            painter_.setPen(QPen(qColour(marker.outline), 1.0));
            painter_.setBrush(qColour(marker.fill));
            drawMarker(painter_, marker.shape, centre, marker.size);
            // The label's base line just above the marker, as Qt's chart view sets it.
            const QString label = text(marker.label);
            painter_.drawText(QPointF(centre.x() - labels_.horizontalAdvance(label) / 2,
                                      centre.y() - marker.size / 2 - 2),
                              label);
        }
    }

    void paintTickLabels() const
    {
        const qreal height = labelHeight_;
        painter_.setPen(qColour(chart_.x.labelColour));
        for (const AxisTick& tick : chart_.x.ticks)
            painter_.drawText(QRectF(mapX(tick.value) - 100, plot_.bottom() + kTickLength + kGap, 200, height),
                              Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text(tick.label));
        painter_.setPen(qColour(chart_.y.labelColour));
        for (const AxisTick& tick : chart_.y.ticks)
            painter_.drawText(QRectF(plot_.left() - kTickLength - kGap - 200, mapY(tick.value, chart_.y) - height / 2,
                                     200, height),
                              Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, text(tick.label));
        if (chart_.rightAxis) {
            const ChartAxis& axis = *chart_.rightAxis;
            painter_.setPen(qColour(axis.labelColour));
            for (const AxisTick& tick : axis.ticks)
                painter_.drawText(QRectF(plot_.right() + kTickLength + kGap, mapY(tick.value, axis) - height / 2, 200,
                                         height),
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text(tick.label));
        }
    }

    // A title read upwards, centred on the plot's height, its top at `x`.
    void verticalTitle(const std::string& title, qreal x) const
    {
        painter_.save();
        // After rotating by −90°, local x points up the screen and local y points right. The box
        // is centred on the plot's middle and spans `x` to `x + titleHeight_` on screen.
        painter_.translate(x, plot_.center().y());
        painter_.rotate(-90);
        painter_.drawText(QRectF(-plot_.height(), 0, 2 * plot_.height(), titleHeight_), Qt::AlignCenter | Qt::TextDontClip,
                          text(title));
        painter_.restore();
    }

    void paintTexts() const
    {
        painter_.setFont(labelFont_);
        paintTickLabels();

        painter_.setPen(qColour(chart_.textColour));
        // The chart title uses the label font and one label row, as plotArea reserves at the top.
        painter_.drawText(QRectF(0, kMargin, size_.width(), labelHeight_), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                          text(chart_.title));
        for (const ChartBand& band : chart_.bands) {
            const qreal middle = (mapX(band.start) + mapX(band.end)) / 2;
            // A band's label is centred between its mapped ends, with its bottom kGap above the
            // plot.
            painter_.drawText(QRectF(middle - 100, plot_.top() - kGap - labelHeight_, 200, labelHeight_),
                              Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, text(band.label));
        }

        painter_.setFont(titleFont_);
        // The x title goes just below the tick labels: plot bottom plus tick length, gap, a label
        // row and another gap.
        const qreal belowLabels = plot_.bottom() + kTickLength + kGap + labelHeight_ + kGap;
        painter_.drawText(QRectF(plot_.left(), belowLabels, plot_.width(), titleHeight_),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text(chart_.x.title));
        verticalTitle(chart_.y.title, kMargin);
        if (chart_.rightAxis)
            verticalTitle(chart_.rightAxis->title, size_.width() - kMargin - titleHeight_);
    }

    // The lines' names in a row centred under the chart, each after a swatch of its colour.
    void paintLegend() const
    {
        painter_.setFont(labelFont_);
        qreal width = 0.0;
        for (const ChartLine& line : chart_.lines)
            width += kLegendSwatch + kGap + labels_.horizontalAdvance(text(line.legend)) + kLegendSpacing;
        width -= kLegendSpacing;
        qreal x = (size_.width() - width) / 2;
        const qreal top = size_.height() - kMargin - labelHeight_;
        for (const ChartLine& line : chart_.lines) {
            const QString legend = text(line.legend);
            painter_.setPen(QPen(qColour(chart_.textColour), 1.0));
            painter_.setBrush(qColour(line.colour));
            painter_.drawRect(
                QRectF(x, top + (labelHeight_ - kLegendSwatch) / 2, kLegendSwatch, kLegendSwatch));
            x += kLegendSwatch + kGap;
            const qreal textWidth = labels_.horizontalAdvance(legend);
            painter_.drawText(QRectF(x, top, textWidth + 1, labelHeight_), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                              legend);
            x += textWidth + kLegendSpacing;
        }
    }

    QPainter& painter_;
    const ChartDescription& chart_;
    QSizeF size_;
    QFont labelFont_;
    QFont titleFont_;
    QFontMetricsF labels_;
    qreal labelHeight_;
    qreal titleHeight_;
    QRectF plot_;
};

} // namespace

// Always fully opaque.
QColor qColour(ChartColour colour) { return QColor(colour.red, colour.green, colour.blue); }

QPen linePen(const ChartLine& line)
{
    QPen pen(qColour(line.colour));
    pen.setWidthF(line.width);
    // Any style other than Dashed is drawn solid.
    pen.setStyle(line.style == LineStyle::Dashed ? Qt::DashLine : Qt::SolidLine);
    return pen;
}

QImage renderChart(const ChartDescription& chart, QSize size, qreal pixelRatio)
{
    // For example, 600×380 at ratio 2 gives 1200×760. The result is at least 1×1, so a zero size
    // still yields a paintable image.
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The scale lets every layout figure stay in screen pixels.
    painter.scale(pixelRatio, pixelRatio);
    ChartPainter(painter, chart, QSizeF(size)).paint();
    return image;
}

} // namespace servosel
