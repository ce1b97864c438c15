#pragma once

#include "presentation/ChartDescription.h"

#include <string>

class QChart;
class QChartView;

namespace servosel {

// A chart description as the window shows it (a filed report paints the same description with
// renderChart). Returns a new chart for a view to own.
QChart* buildChart(const ChartDescription& description);

// A chart that shows nothing: no run, or no motor to show.
QChart* blankChart();

// Gives `view` the new chart to own and deletes the one it showed, which a view lets go of. The
// view tells an assistive tool nothing more than its name.
void showChart(QChartView& view, QChart* chart);

// Shows the chart of `description` in `view`, and tells an assistive tool what the picture
// shows (chartReading), then `figures`: the numbers the window gives beside it.
void showDescribedChart(QChartView& view, const ChartDescription& description, const std::string& figures = {});

} // namespace servosel
