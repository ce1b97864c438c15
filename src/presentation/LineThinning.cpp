/*
 * Reduces a long plot line to at most four points per pixel column. thinnedForColumns walks the
 * points once, cutting them into runs that fall in the same column. keepColumn then keeps each
 * run's first, lowest, highest and last point.
 */
#include "presentation/LineThinning.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace servosel {

namespace {

// The column of x, the first and last taking the range's ends.
std::size_t columnOf(double x, double low, double width, std::size_t columns)
{
    // Example: x = 5 in a range starting at 0 and 10 wide, over 4 columns, gives place 2.0 and so
    // column 2. x = 10 gives 4.0, which is clamped to column 3.
    const double place = (x - low) / width * static_cast<double>(columns);
    // Written as !(place > 0) so that a NaN place also lands in column 0.
    if (!(place > 0))
        return 0;
    return std::min(static_cast<std::size_t>(place), columns - 1);
}

// Appends the column's first, lowest, highest and last points (indices into `points`) in their
// order, each once.
void keepColumn(const std::vector<CurvePoint>& points, std::size_t first, std::size_t last, std::vector<CurvePoint>& kept)
{
    std::size_t lowest = first;
    std::size_t highest = first;
    for (std::size_t i = first + 1; i <= last; ++i) {
        if (points[i].y < points[lowest].y)
            lowest = i;
        if (points[i].y > points[highest].y)
            highest = i;
    }
    std::array<std::size_t, 4> chosen{first, lowest, highest, last};
    // Sorting the indices restores the points' order, and unique then drops a point chosen for two
    // roles, such as a first point that is also the lowest.
    std::sort(chosen.begin(), chosen.end());
    const auto end = std::unique(chosen.begin(), chosen.end());
    for (auto it = chosen.begin(); it != end; ++it)
        kept.push_back(points[*it]);
}

} // namespace

std::vector<CurvePoint> thinnedForColumns(const std::vector<CurvePoint>& points, std::size_t columns)
{
    if (columns == 0 || points.size() <= 4 * columns)
        return points;
    const double low = points.front().x;
    const double width = points.back().x - low;
    // A zero, negative, NaN or infinite span cannot be divided into columns, so the line is
    // returned whole.
    if (!(width > 0) || !std::isfinite(width))
        return points;

    std::vector<CurvePoint> kept;
    kept.reserve(4 * columns);
    std::size_t first = 0;
    std::size_t column = columnOf(points[0].x, low, width, columns);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::size_t next = columnOf(points[i].x, low, width, columns);
        // A column change closes the previous run; with x in order, each column forms one run.
        if (next != column) {
            keepColumn(points, first, i - 1, kept);
            first = i;
            column = next;
        }
    }
    keepColumn(points, first, points.size() - 1, kept);
    return kept;
}

} // namespace servosel
