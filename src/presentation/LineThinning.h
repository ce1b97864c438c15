#pragma once

#include "presentation/MotionCurves.h"

#include <cstddef>
#include <vector>

namespace servosel {

// A line drawn over a plot no wider than `columns` pixels looks the same from, in each column
// of its horizontal range, the first point, the lowest, the highest and the last, in the order
// they come: the lines between them cover every pixel the whole line covers. A duty cycle of
// a hundred thousand segments has millions of samples, which a chart cannot draw at the pace of
// editing. The points come in order of x; a line of at most 4·columns points is kept as it is.
std::vector<CurvePoint> thinnedForColumns(const std::vector<CurvePoint>& points, std::size_t columns);

// As wide as the widest plot a screen or a filed report shows (a chart across a 4K screen at
// half its device pixels): finer columns than that would not change a pixel one can tell apart.
inline constexpr std::size_t kChartColumns = 2048;

} // namespace servosel
