#pragma once

#include "data/MotorCatalogue.h"
#include "sizing/SizingTypes.h"

#include <string>
#include <vector>

namespace servosel {

struct CurvePoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const CurvePoint&) const = default;
};

// One phase of a stroke on the time axis, [start, end] in s.
struct PhaseSpan {
    std::string label; // "tA", "tE", "tD", "tR", "tS"
    double start = 0.0;
    double end = 0.0;

    bool operator==(const PhaseSpan&) const = default;
};

// Motor speed (rpm) and motor torque (N·m) over one stroke (s) of a run for one motor:
// speed 0 → NV in tA, NV for tE, NV → 0 in tD, 0 for tR and tS; torque TA, TL, TD, then 0.
// The torque curve steps: each phase contributes the points at its start and end.
struct MotionCurves {
    std::vector<CurvePoint> speed;
    std::vector<CurvePoint> torque;
    std::vector<PhaseSpan> phases;
    double ratedTorque = 0.0; // reference lines
    double maxTorque = 0.0;

    bool operator==(const MotionCurves&) const = default;
};

MotionCurves motionCurves(const SizingResult& result, const SizingInputs& inputs, const MotorRecord& motor);

} // namespace servosel
