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

struct OperatingPoint {
    std::string label; // "|TA|", "|TD|", "TL", "Trms"
    double speed = 0.0;  // rpm
    double torque = 0.0; // N·m

    bool operator==(const OperatingPoint&) const = default;
};

// The motor's torque-speed limits as the catalogue gives them — rated and maximum torque as
// flat lines from 0 to the maximum speed (a rectangle each) — and the run's operating points
// (NV, |TA|), (NV, |TD|), (NV, TL), (NV, Trms).
struct TorqueSpeedChart {
    std::vector<CurvePoint> ratedLimit;
    std::vector<CurvePoint> maxLimit;
    std::vector<OperatingPoint> points;

    bool operator==(const TorqueSpeedChart&) const = default;
};

TorqueSpeedChart torqueSpeedChart(const SizingResult& result, const MotorRecord& motor);

} // namespace servosel
