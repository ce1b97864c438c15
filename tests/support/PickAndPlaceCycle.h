#pragma once

#include "cycle/DutyCycle.h"

#include <cstddef>
#include <iterator>

namespace servosel::test {

// A vertical pick and place on the ball screw's defaults, repeated to `count` segments: an
// S-curve lift with a payload, a dwell, a trapezoidal lowering at the table's speed that brakes,
// a short triangular correction up and back, and a dwell. The tests and the benchmarks share it,
// so that what one times is what the other checks.
inline DutyCycle pickAndPlaceCycle(std::size_t count)
{
    const CycleSegment pattern[] = {
        CycleMove{300, 20, 0.1, 0.1, 0.5, 2, {}},
        CycleDwell{0.2},
        CycleMove{-300, {}, {}, {}, 0, 0, {}},
        CycleMove{10, {}, {}, {}, 1, 0, {}},
        CycleMove{-10, {}, {}, {}, 0.25, 0, {}},
        CycleDwell{0.4},
    };
    DutyCycle cycle;
    cycle.axis = {90, 5, false};
    cycle.segments.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        cycle.segments.push_back(pattern[i % std::size(pattern)]);
    return cycle;
}

} // namespace servosel::test
