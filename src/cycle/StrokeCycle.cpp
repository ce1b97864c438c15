#include "cycle/StrokeCycle.h"

#include <algorithm>

namespace servosel {

namespace {

constexpr double kMillimetresPerMetre = 1000;

} // namespace

DutyCycle strokeCycle(const SizingInputs& inputs, const SizingResult& result)
{
    CycleMove stroke;
    stroke.distance = inputs.S * kMillimetresPerMetre;
    const double moving = inputs.tA + result.tE + inputs.tD;
    // Rounding may leave a stroke without standstill a hair below zero.
    return {CycleAxis{}, {stroke, CycleDwell{std::max(0.0, result.tP - moving)}}};
}

} // namespace servosel
