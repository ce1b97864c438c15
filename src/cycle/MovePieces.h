#pragma once

// The pieces of a move at the motor, for what follows its curves through time: the sampled
// profile and the peak braking power.

#include "cycle/CycleMath.h"
#include "cycle/CyclePlan.h"

#include <array>

namespace servosel {

// A stretch of a move over which the acceleration (rad/s², signed) goes linearly from
// startAccel to endAccel; it ends `endTime` after the move's start, at endSpeed (rad/s, signed).
struct MovePiece {
    double endTime;
    double startAccel;
    double endAccel;
    double endSpeed;
};

// The seven pieces of a move: the acceleration ramp's rise, flat part and fall, the cruise, and
// the same three for the deceleration. Their ends come from the ramps' closed forms, so that the
// move ends at standstill exactly when the next segment starts.
inline std::array<MovePiece, 7> movePieces(const PlannedSegment& move)
{
    const double direction = move.peakSpeed > 0 ? 1.0 : -1.0;
    const double topSpeed = move.peakSpeed / kRpmPerRadPerSecond;
    const double a = direction * move.accel.peakAcceleration;
    const double ja = move.accel.jerkTime;
    const double d = direction * move.decel.peakAcceleration;
    const double jd = move.decel.jerkTime;
    const double cruiseEnd = move.accel.duration + move.cruiseTime;
    return {{
        {ja, 0, a, a * ja / 2},
        {move.accel.duration - ja, a, a, topSpeed - a * ja / 2},
        {move.accel.duration, a, 0, topSpeed},
        {cruiseEnd, 0, 0, topSpeed},
        {cruiseEnd + jd, 0, -d, topSpeed - d * jd / 2},
        {cruiseEnd + move.decel.duration - jd, -d, -d, d * jd / 2},
        {move.duration, -d, 0, 0},
    }};
}

} // namespace servosel
