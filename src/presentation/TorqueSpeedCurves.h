#pragma once

#include "motordrive/MachineRecords.h"
#include "motordrive/OperatingPiece.h"
#include "motordrive/TorqueEnvelope.h"
#include "presentation/MotionCurves.h"

#include <optional>
#include <span>
#include <vector>

namespace servosel {

// A motor's torque over speed at the supply, with a cycle's operating points on it: what the
// torque–speed chart draws. Speeds in rpm, torques in N·m, both as magnitudes.
struct TorqueSpeedCurves {
    EnvelopeBasis basis = EnvelopeBasis::Ratings;
    double supply = 0.0; // V rms line to line
    // T_int(n) while the motor drives its load; with the ratings only, the rectangle of maximum
    // torque up to the maximum speed.
    std::vector<CurvePoint> intermittent;
    // T_int(n) while it brakes, where that differs: with the electrical constants only.
    std::vector<CurvePoint> braking;
    // The torque it can hold; with the ratings only, the rectangle of rated torque.
    std::vector<CurvePoint> continuous;
    // (|n|, |T|) in the cycle's time order.
    std::vector<CurvePoint> path;
    // (the time average of |n|, the RMS torque): what the continuous torque must hold.
    CurvePoint rms;

    bool operator==(const TorqueSpeedCurves&) const = default;
};

// The curves are sampled at every speed where they bend (the corner and no-load speeds, the
// maker's points as moved to the supply) and at round steps between, so that the knee shows and
// a reader finds round speeds among the samples.
TorqueSpeedCurves torqueSpeedCurves(const MotorMachine& motor, const std::optional<DriveCurrent>& drive,
                                    double supply, std::span<const OperatingPiece> cycle);

} // namespace servosel
