#pragma once

#include "presentation/ChartDescription.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QSize>

namespace servosel {

// A description's colours and line pens as Qt takes them; the window's chart view takes them
// from here too.
QColor qColour(ChartColour colour);
QPen linePen(const ChartLine& line);

// The chart painted as the window's chart view lays it out: the title above, the legend below,
// the bands along the top, the axes with their labels and titles around the plot. `size` is in
// pixels of a screen, each painted as `pixelRatio` pixels of the image, so that a printed page
// shows the chart sharply.
QImage renderChart(const ChartDescription& chart, QSize size, qreal pixelRatio);

} // namespace servosel
