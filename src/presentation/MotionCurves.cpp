#include "presentation/MotionCurves.h"

#include <array>

namespace servosel {

MotionCurves motionCurves(const SizingResult& result, const SizingInputs& inputs, const MotorRecord& motor)
{
    // The phases follow each other in the order of the stroke time tP = tA + tE + tD + tR + tS;
    // each boundary is the sum of the phases before it.
    struct Phase {
        const char* label;
        double duration;
        double endSpeed; // the speed ramps linearly from the previous phase's end speed
        double torque;
    };
    const std::array<Phase, 5> phases{{
        {"tA", inputs.tA, result.NV, motor.TA},
        {"tE", result.tE, result.NV, result.TL},
        {"tD", inputs.tD, 0.0, motor.TD},
        {"tR", result.tR, 0.0, 0.0},
        {"tS", inputs.tS, 0.0, 0.0},
    }};

    MotionCurves curves;
    curves.ratedTorque = motor.ratedTorque;
    curves.maxTorque = motor.maxTorque;
    curves.speed.push_back({0.0, 0.0});
    double start = 0.0;
    for (const Phase& phase : phases) {
        const double end = start + phase.duration;
        curves.phases.push_back({phase.label, start, end});
        curves.speed.push_back({end, phase.endSpeed});
        curves.torque.push_back({start, phase.torque});
        curves.torque.push_back({end, phase.torque});
        start = end;
    }
    return curves;
}

} // namespace servosel
