#pragma once

#include "cycle/CyclePlan.h"
#include "data/MotorCatalogue.h"

#include <vector>

namespace servosel {

// One point of a motor's speed and torque over the cycle.
struct ProfileSample {
    double time = 0.0;   // s
    double speed = 0.0;  // rpm, signed
    double torque = 0.0; // N·m

    bool operator==(const ProfileSample&) const = default;
};

// Intervals each piece of changing acceleration is cut into. Over such a piece the speed is a
// parabola; straight lines between its samples stay within 1/1024 (0.1 %) of the piece's
// change in speed of it.
inline constexpr int kCurvedPieceIntervals = 16;

// The motor's speed and torque over the planned cycle, in time order, sampled so that straight
// lines between the samples draw the curves: every corner of the torque (a step shows as two
// samples at the same time), and inside each piece of changing acceleration, where the speed
// curves, kCurvedPieceIntervals - 1 more.
std::vector<ProfileSample> cycleProfile(const CyclePlan& plan, const MotorRecord& motor);

} // namespace servosel
