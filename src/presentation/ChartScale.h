#pragma once

#include <span>
#include <vector>

namespace servosel {

// The values an axis must show, zero always among them. Values that are not finite are left
// out, so that an axis of infinite or undefined results still has a range to draw.
class ValueExtent {
public:
    void add(double value);
    double lower() const { return low_; }
    double upper() const { return high_; }

private:
    double low_ = 0.0;
    double high_ = 0.0;
};

// An axis of `intervals` equal steps of a round size, its lowest tick `firstTick` steps from
// zero. Each tick is a whole number of steps, so that zero is exactly 0 and prints as 0.
struct AxisScale {
    double step = 1.0;
    int firstTick = 0;
    int intervals = 1;

    double tick(int index) const { return (firstTick + index) * step; }
    double low() const { return tick(0); }
    double high() const { return tick(intervals); }
    bool operator==(const AxisScale&) const = default;
};

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least `rough`; 1 when
// `rough` is not a positive finite number.
double roundStep(double rough);

// Axes of `intervals` round steps each that share the grid: zero lies on the same grid line of
// every axis, so that curves drawn against different axes read against one base line. Each
// extent gets a little headroom, so that no curve runs along the frame. Of the possible
// placements of zero, the one whose axes the extents fill best.
std::vector<AxisScale> sharedGridScales(std::span<const ValueExtent> extents, int intervals);

// One axis of `intervals` round steps over `extent`, with the same headroom.
AxisScale axisScale(const ValueExtent& extent, int intervals);

} // namespace servosel
