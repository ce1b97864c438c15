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

// The forces along a linear axis behind a segment's static torque; all zero on the roller and
// the conveyor, whose torque comes from the table's run.
struct AxisForces {
    double mass = 0.0;     // kg moving: ML + MT + payload (ML + MT in a dwell)
    double gravity = 0.0;  // N, (mass − counterweight)·g·sin(angle), against forward motion
    double friction = 0.0; // N, μ·mass·g·cos(angle), against the motion; 0 in a dwell
    double external = 0.0; // N, the move's force against the motion; 0 in a dwell
    double load = 0.0;     // N, gravity + direction·(friction + external); gravity in a dwell

    bool operator==(const AxisForces&) const = default;
};

// A segment of the cycle as the motor sees it, the same for every motor.
struct PlannedSegment {
    SegmentType type = SegmentType::Move;
    double start = 0.0;        // s from the start of the cycle
    double duration = 0.0;     // s
    double distance = 0.0;     // mm, signed; 0 for a dwell
    double peakSpeed = 0.0;    // rpm, signed; 0 for a dwell
    bool triangular = false;   // too short to reach its speed limit
    double speedLimit = 0.0;   // m/s, the move's limit, reached unless triangular
    double smoothing = 0.0;    // the move's share of each ramp spent changing the acceleration
    double loadInertia = 0.0;  // kg·m² at the motor
    double staticTorque = 0.0; // N·m: the load's torque while moving, the holding torque in a dwell
    AxisForces forces;
    bool loadDrivesMotor = false; // the load force runs with the motion (lowering): η multiplies
    bool braked = false;          // a dwell whose load the holding brake carries
    SpeedRamp accel;
    double cruiseTime = 0.0;   // s at peakSpeed
    SpeedRamp decel;

    bool operator==(const PlannedSegment&) const = default;
};

struct CyclePlan {
    double cycleTime = 0.0; // s, the segments' durations added up
    double topSpeed = 0.0;  // rpm, the largest |peakSpeed|
    double radius = 0.0;    // m of travel per rad of the motor: ΔS / 2π
    double mechanismInertia = 0.0; // kg·m², the table's JL at the motor
    double mechanismTorque = 0.0;  // N·m, the table's TL
    std::vector<PlannedSegment> segments;

    bool operator==(const CyclePlan&) const = default;
};

// Lays the cycle out on the mechanism of `kind` (one of the four), whose parameter table gives
// `inputs`: the table's rows fill the keys the cycle leaves out, and the table's run gives the
// mechanism's ΔS, JL and TL. Refuses a value out of range, naming the segment's key and, for a
// value taken from the table, the table's row.
CycleResult<CyclePlan> planCycle(MechanismKind kind, const SizingInputs& inputs, const DutyCycle& cycle);

} // namespace servosel
