#include "app/common/RunCharts.h"

#include "export/ChartPainting.h"
#include "i18n/Translate.h"
#include "presentation/ChartReading.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

#include <initializer_list>

namespace servosel {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A value axis whose labels are the description's own texts at its ticks: Qt's value axis
// would compute the ticks again and may print zero as -1.38778e-17. The first category has
// no width, so that the lowest tick gets its label too.
QCategoryAxis* valueAxis(const ChartAxis& axis, const ChartDescription& chart)
{
    auto* result = new QCategoryAxis;
    result->setTitleText(text(axis.title));
    result->setTitleBrush(qColour(chart.textColour));
    result->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    result->setStartValue(axis.low);
    for (const AxisTick& tick : axis.ticks)
        result->append(text(tick.label), tick.value);
    result->setRange(axis.low, axis.high);
    result->setLinePenColor(qColour(axis.lineColour));
    result->setLabelsColor(qColour(axis.labelColour));
    result->setGridLineColor(qColour(chart.gridColour));
    result->setGridLineVisible(axis.gridLines);
    return result;
}

// The bands named along the top, centred in their spans, their bounds drawn as grid lines.
QCategoryAxis* bandAxis(const ChartDescription& chart)
{
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    axis->setStartValue(chart.x.low);
    // A band that starts after the one before it (a ratio scan's feasible ranges) has an unnamed
    // span before it; the axis's labels must differ, so each such span gets one more space.
    QString gap;
    double covered = chart.x.low;
    for (const ChartBand& band : chart.bands) {
        if (band.start > covered)
            axis->append(gap += QLatin1Char(' '), band.start);
        axis->append(text(band.label), band.end);
        covered = band.end;
    }
    axis->setRange(chart.x.low, chart.x.high);
    axis->setLinePenColor(qColour(chart.frameColour));
    axis->setLabelsColor(qColour(chart.textColour));
    axis->setGridLineColor(qColour(chart.gridColour));
    return axis;
}

void attach(QChart& chart, QAbstractSeries* series, std::initializer_list<QAbstractAxis*> axes)
{
    chart.addSeries(series);
    for (QAbstractAxis* axis : axes)
        series->attachAxis(axis);
}

QLineSeries* lineSeries(const ChartLine& line)
{
    auto* series = new QLineSeries;
    series->setObjectName(text(line.id));
    series->setName(text(line.legend));
    // One replace rather than an append per point, each of which the series announces: a long
    // duty cycle has hundreds of thousands.
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.points.size()));
    for (const CurvePoint& point : line.points)
        points.append({point.x, point.y});
    series->replace(points);
    series->setPen(linePen(line));
    return series;
}

QScatterSeries::MarkerShape shapeOf(MarkerShape shape)
{
    switch (shape) {
    case MarkerShape::Circle:
        return QScatterSeries::MarkerShapeCircle;
    case MarkerShape::Square:
        return QScatterSeries::MarkerShapeRectangle;
    case MarkerShape::Triangle:
        return QScatterSeries::MarkerShapeTriangle;
    case MarkerShape::Star:
        return QScatterSeries::MarkerShapeStar;
    }
    return QScatterSeries::MarkerShapeCircle;
}

// A marker is a series of its own, named by its label beside it rather than in the legend.
QScatterSeries* markerSeries(const ChartMarker& marker)
{
    auto* series = new QScatterSeries;
    series->setObjectName(QStringLiteral("operatingPoint"));
    series->setName(text(marker.name));
    series->setMarkerShape(shapeOf(marker.shape));
    series->setMarkerSize(marker.size);
    series->setColor(qColour(marker.fill));
    series->setBorderColor(qColour(marker.outline));
    series->append(marker.at.x, marker.at.y);
    // A label is a format in which only @xPoint and @yPoint are replaced: the text stays as it is.
    series->setPointLabelsFormat(text(marker.label));
    series->setPointLabelsColor(qColour(marker.outline));
    series->setPointLabelsVisible(true);
    series->setPointLabelsClipping(false);
    return series;
}

} // namespace

QChart* buildChart(const ChartDescription& description)
{
    auto* chart = new QChart;
    chart->setTitle(text(description.title));
    chart->setTitleBrush(qColour(description.textColour));
    chart->setBackgroundRoundness(0.0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(qColour(description.textColour));

    QCategoryAxis* x = valueAxis(description.x, description);
    QCategoryAxis* y = valueAxis(description.y, description);
    // The end labels of a value axis stand half outside the plot. Qt makes room for them only
    // where an axis lies on that side: at the top without bands, at the right without a right axis.
    const QFontMetricsF labels(x->labelsFont());
    QMarginsF margins(2, 2, 2, 2);
    if (description.bands.empty())
        margins.setTop(margins.top() + labels.height() / 2);
    if (!description.rightAxis && !description.x.ticks.empty())
        margins.setRight(margins.right() + labels.horizontalAdvance(text(description.x.ticks.back().label)) / 2);
    chart->setMargins(margins.toMargins());
    chart->addAxis(x, Qt::AlignBottom);
    if (!description.bands.empty())
        chart->addAxis(bandAxis(description), Qt::AlignTop);
    chart->addAxis(y, Qt::AlignLeft);
    QCategoryAxis* right = nullptr;
    if (description.rightAxis) {
        right = valueAxis(*description.rightAxis, description);
        chart->addAxis(right, Qt::AlignRight);
    }

    for (const ChartLine& line : description.lines)
        attach(*chart, lineSeries(line), {x, line.onRightAxis && right != nullptr ? right : y});
    for (const ChartMarker& marker : description.markers) {
        QScatterSeries* series = markerSeries(marker);
        attach(*chart, series, {x, y});
        chart->legend()->markers(series).front()->setVisible(false);
    }
    return chart;
}

QChart* blankChart()
{
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0.0);
    chart->legend()->hide();
    return chart;
}

void showChart(QChartView& view, QChart* chart)
{
    QChart* previous = view.chart();
    view.setChart(chart);
    delete previous;
    view.setAccessibleDescription(QString());
}

void showDescribedChart(QChartView& view, const ChartDescription& description, const std::string& figures)
{
    showChart(view, buildChart(description));
    std::string reading = chartReading(description);
    if (!figures.empty())
        reading += translate("RunCharts", "。") + figures;
    view.setAccessibleDescription(text(reading));
}

} // namespace servosel
