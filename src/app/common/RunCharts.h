#pragma once

#include "presentation/ChartDescription.h"

class QChart;
class QChartView;

namespace servosel {

// A chart description as the window shows it (a filed report paints the same description with
// renderChart). Returns a new chart for a view to own.
QChart* buildChart(const ChartDescription& description);

// A chart that shows nothing: no run, or no motor to show.
QChart* blankChart();

// Gives `view` the new chart to own and deletes the one it showed, which a view lets go of.
void showChart(QChartView& view, QChart* chart);

} // namespace servosel
