/*
 * Chooses round axis steps for charts so that zero falls on a grid line of every axis. ValueExtent
 * gathers the finite values, and its range starts at zero. sharedGridScales tries each count of
 * intervals below zero and keeps the placement whose axes the extents fill best. axisScale is the
 * same search over a single extent.
 */
#include "presentation/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace servosel {

void ValueExtent::add(double value)
{
    if (!std::isfinite(value))
        return;
    low_ = std::min(low_, value);
    high_ = std::max(high_, value);
}

double roundStep(double rough)
{
    if (!(rough > 0.0) || !std::isfinite(rough))
        return 1.0;
    // Example: rough 37 gives power 10, and the first of 10, 20, 25 and 50 that reaches 37 is 50;
    // rough 0.3 gives 0.5.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * power >= rough)
            return factor * power;
    // Reached when rough lies above five times the power, for example 7 goes to 10.
    return 10.0 * power;
}

std::vector<AxisScale> sharedGridScales(std::span<const ValueExtent> extents, int intervals)
{
    constexpr double kHeadroom = 1.04;
    std::vector<AxisScale> best;
    double bestFill = -1.0;
    // `below` is how many intervals lie under zero. Example with 5 intervals and an extent of -10
    // to 30, widened to -10.4 and 31.2: at below 1 the rough step is max(10.4, 7.8), so the step
    // is 20 and the axis runs from -20 to 80 with a fill of 0.416.
    for (int below = 0; below < intervals; ++below) {
        std::vector<AxisScale> scales;
        double fill = 0.0;
        bool fits = true;
        for (const ValueExtent& extent : extents) {
            const double low = extent.lower() * kHeadroom;
            const double high = extent.upper() * kHeadroom;
            // With zero on the bottom line there is no room for negative values.
            if (low < 0.0 && below == 0) {
                fits = false;
                break;
            }
            // The step must cover the part below zero in `below` intervals and the part above it
            // in the rest.
            const double rough = std::max(below > 0 ? -low / below : 0.0, high / (intervals - below));
            const double step = roundStep(rough);
            if (!std::isfinite(step * intervals)) {
                fits = false;
                break;
            }
            scales.push_back({step, -below, intervals});
            fill += (high - low) / (intervals * step);
        }
        // A strict comparison, so on equal fill the lowest placement of zero is kept.
        if (fits && fill > bestFill) {
            best = std::move(scales);
            bestFill = fill;
        }
    }
    // Values near the largest double leave no round step whose axis ends below infinity.
    if (best.empty())
        best.assign(extents.size(), AxisScale{1.0, 0, intervals});
    return best;
}

AxisScale axisScale(const ValueExtent& extent, int intervals)
{
    return sharedGridScales({&extent, 1}, intervals).front();
}

} // namespace servosel
