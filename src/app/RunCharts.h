#pragma once

#include "MotionCurves.h"

#include <string>

class QChart;

namespace servosel {

// The two charts of a run as the window shows them (a document draws the same data with
// renderMotionChart and renderTorqueSpeedChart). Each returns a new chart for a view to own.

// Speed (left axis) and torque (right axis) over one stroke, the phases named along the top,
// the motor's rated and maximum torque as dashed lines.
QChart* buildMotionChart(const MotionCurves& curves, const std::string& motorModel);

// The catalogue's torque limits up to the maximum speed and the run's operating points, each
// point a series of its own so that the legend names it.
QChart* buildTorqueSpeedChart(const TorqueSpeedChart& chart, const std::string& motorModel);

// A chart that shows nothing: no run, or no motor to show.
QChart* blankChart();

} // namespace servosel
