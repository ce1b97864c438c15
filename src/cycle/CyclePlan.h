#pragma once

#include "cycle/CycleError.h"
#include "cycle/DutyCycle.h"
#include "data/MechanismKind.h"
#include "sizing/SizingTypes.h"

#include <vector>

namespace servosel {

enum class SegmentType { Move, Dwell };

// One speed ramp of a move at the motor. The acceleration rises linearly over jerkTime, holds
// at its peak, and falls linearly over jerkTime; without smoothing it steps.
struct SpeedRamp {
    double duration = 0.0;         // s
    double jerkTime = 0.0;         // s, at each end of the ramp
    double peakAcceleration = 0.0; // rad/s², magnitude

    bool operator==(const SpeedRamp&) const = default;
};

// A segment of the cycle as the motor sees it, the same for every motor.
struct PlannedSegment {
    SegmentType type = SegmentType::Move;
    double start = 0.0;        // s from the start of the cycle
    double duration = 0.0;     // s
    double distance = 0.0;     // mm, signed; 0 for a dwell
    double peakSpeed = 0.0;    // rpm, signed; 0 for a dwell
    bool triangular = false;   // too short to reach its speed limit
    double loadInertia = 0.0;  // kg·m² at the motor
    double staticTorque = 0.0; // N·m: the load's torque while moving, the holding torque in a dwell
    SpeedRamp accel;
    double cruiseTime = 0.0;   // s at peakSpeed
    SpeedRamp decel;

    bool operator==(const PlannedSegment&) const = default;
};

struct CyclePlan {
    double cycleTime = 0.0; // s, the segments' durations added up
    double topSpeed = 0.0;  // rpm, the largest |peakSpeed|
    std::vector<PlannedSegment> segments;

    bool operator==(const CyclePlan&) const = default;
};

// Lays the cycle out on the mechanism of `kind` (one of the four), whose parameter table gives
// `inputs`: the table's rows fill the keys the cycle leaves out, and the table's run gives the
// mechanism's ΔS, JL and TL. Refuses a value out of range, naming the segment's key and, for a
// value taken from the table, the table's row.
CycleResult<CyclePlan> planCycle(MechanismKind kind, const SizingInputs& inputs, const DutyCycle& cycle);

} // namespace servosel
