#pragma once

#include "ChartDescription.h"

class QChart;

namespace servosel {

// A chart description as the window shows it (a filed report paints the same description with
// renderChart). Returns a new chart for a view to own.
QChart* buildChart(const ChartDescription& description);

// A chart that shows nothing: no run, or no motor to show.
QChart* blankChart();

} // namespace servosel
