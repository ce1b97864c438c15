#include "cycle/CyclePlan.h"

#include "cycle/CycleKeys.h"
#include "cycle/CycleMath.h"
#include "sizing/ComputeQuantities.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace servosel {

namespace {

// The cycle is a new model and uses the exact π; g is the run's.
constexpr double kPi = std::numbers::pi;
constexpr double kGravity = 9.8;
constexpr double kMillimetresPerMetre = 1000;
constexpr double kSecondsPerMinute = 60;
constexpr double kDegreesPerPi = 180;

// What the mechanism of the parameter table brings to every segment.
struct Mechanism {
    MechanismKind kind = MechanismKind::None;
    double radius = 0.0;      // r = ΔS / 2π: m of travel per rad of the motor
    double JL = 0.0;          // kg·m²
    double TL = 0.0;          // N·m, the roller's and the conveyor's load torque
    double carriedMass = 0.0; // kg, ML + MT of the ball screw and the rack
    double mu = 0.0;
    double eta = 0.0;
    double beltLoad = 0.0;    // kg, the conveyor's ML
    double beltAngle = 0.0;   // degrees, the conveyor's θ
};

Mechanism mechanismOf(MechanismKind kind, const SizingInputs& inputs)
{
    // The cycle's moves replace the table's stroke, which plays no part in ΔS, JL and TL; on a
    // unit stroke without ramps the run cannot stop on a negative constant-speed time, so a
    // table whose own stroke is too short still gives the mechanism's quantities.
    SizingInputs strokeFree = inputs;
    strokeFree.V = 1;
    strokeFree.S = 1;
    strokeFree.tA = 0;
    strokeFree.tD = 0;
    strokeFree.tS = 0;
    SizingResult run;
    computeQuantities(kind, strokeFree, run);
    return {
        .kind = kind,
        .radius = run.dS / (2 * kPi),
        .JL = run.JL,
        .TL = run.TL,
        .carriedMass = inputs.ML + inputs.MT,
        .mu = inputs.mu,
        .eta = inputs.eta,
        .beltLoad = inputs.ML,
        .beltAngle = inputs.theta,
    };
}

double radians(double degrees)
{
    return degrees * kPi / kDegreesPerPi;
}

// J at the motor with `addedMass` moving with the load: JL + m·r².
double inertiaWith(const Mechanism& mechanism, double addedMass)
{
    return mechanism.JL + addedMass * (mechanism.radius * mechanism.radius);
}

using Problem = std::optional<CycleError>;

Problem checkAxis(const CycleAxis& axis, MechanismKind kind)
{
    for (const auto& key : axisNumberKeys()) {
        const double value = axis.*key.value;
        Problem problem;
        if (key.linearAxisOnly && !isLinearAxis(kind)) {
            if (value != 0)
                problem = cycleError(CycleFault::NotForKind, {});
        } else {
            problem = checkBound(value, key.bound, key.scale, kind);
        }
        if (problem) {
            problem->place = joinPlace(std::string(kAxisKey), key.name);
            return problem;
        }
    }
    return {};
}

// The move of segment `index` with every key given: the table's rows fill in what the cycle
// leaves out.
CycleResult<CycleMove> resolveMove(const CycleMove& move, const SizingInputs& inputs, MechanismKind kind,
                                   std::size_t index)
{
    CycleMove resolved = move;
    for (const auto& key : moveKeys()) {
        Problem problem;
        if (key.linearAxisOnly && !isLinearAxis(kind)) {
            const bool given = key.value ? move.*key.value != 0 : (move.*key.fromTable).has_value();
            if (given)
                problem = cycleError(CycleFault::NotForKind, {});
        } else {
            const bool fromTable = key.fromTable && !(move.*key.fromTable);
            if (fromTable)
                resolved.*key.fromTable = key.tableValue(inputs);
            problem = checkBound(key.value ? resolved.*key.value : *(resolved.*key.fromTable), key.bound, key.scale, kind);
            if (problem && fromTable)
                problem->tableRow = key.tableRow;
        }
        if (problem) {
            problem->place = joinPlace(segmentPlace(index), key.name);
            return Failure(std::move(*problem));
        }
    }
    return resolved;
}

// A ramp to or from `speed` (rad/s) in `duration`: the acceleration rises over smoothing·duration/2,
// so the speed changes by peak · duration · (1 − smoothing/2).
SpeedRamp rampTo(double speed, double duration, double smoothing)
{
    return {duration, smoothing * duration / 2, speed / (duration * (1 - smoothing / 2))};
}

// The forces along a linear axis moving in `direction` (+1 forward or up, -1 back or down).
// Gravity acts against forward motion, friction and the external force against any motion.
AxisForces linearMoveForces(const Mechanism& mechanism, const CycleAxis& axis, const CycleMove& move, double direction)
{
    AxisForces forces;
    forces.mass = mechanism.carriedMass + move.payload;
    const double angle = radians(axis.angle);
    forces.gravity = (forces.mass - axis.counterweight) * kGravity * std::sin(angle);
    forces.friction = mechanism.mu * forces.mass * kGravity * std::cos(angle);
    forces.external = *move.force;
    forces.load = forces.gravity + direction * (forces.friction + forces.external);
    return forces;
}

PlannedSegment planMove(const Mechanism& mechanism, const CycleAxis& axis, const CycleMove& move)
{
    const double direction = move.distance > 0 ? 1.0 : -1.0;
    const double length = std::fabs(move.distance) / kMillimetresPerMetre;
    const double speedLimit = *move.speed / kSecondsPerMinute;
    double accelTime = *move.accelTime;
    double decelTime = *move.decelTime;

    PlannedSegment segment;
    segment.type = SegmentType::Move;
    segment.distance = move.distance;
    segment.speedLimit = speedLimit;
    segment.smoothing = move.smoothing;
    double speed = speedLimit;
    segment.triangular = length < speedLimit * (accelTime + decelTime) / 2;
    if (segment.triangular) {
        // The ramps shrink by the same factor as the speed, so the peak accelerations stay.
        speed = std::sqrt(2 * length * speedLimit / (accelTime + decelTime));
        const double scale = speed / speedLimit;
        accelTime *= scale;
        decelTime *= scale;
    } else {
        segment.cruiseTime = std::max(0.0, length / speedLimit - (accelTime + decelTime) / 2);
    }
    const double motorSpeed = speed / mechanism.radius;
    segment.peakSpeed = direction * motorSpeed * kRpmPerRadPerSecond;
    segment.accel = rampTo(motorSpeed, accelTime, move.smoothing);
    segment.decel = rampTo(motorSpeed, decelTime, move.smoothing);
    segment.duration = accelTime + segment.cruiseTime + decelTime;
    if (isLinearAxis(mechanism.kind)) {
        segment.loadInertia = inertiaWith(mechanism, move.payload + axis.counterweight);
        segment.forces = linearMoveForces(mechanism, axis, move, direction);
        // η divides when the motor drives the load and multiplies when the load drives the motor.
        segment.loadDrivesMotor = segment.forces.load * direction <= 0;
        segment.staticTorque = segment.loadDrivesMotor ? segment.forces.load * mechanism.radius * mechanism.eta
                                                       : segment.forces.load * mechanism.radius / mechanism.eta;
    } else {
        segment.loadInertia = mechanism.JL;
        segment.staticTorque = mechanism.TL;
    }
    return segment;
}

// Standing still the motor holds what gravity pulls along the axis, unless a brake does.
PlannedSegment planDwell(const Mechanism& mechanism, const CycleAxis& axis, const CycleDwell& dwell)
{
    PlannedSegment segment;
    segment.type = SegmentType::Dwell;
    segment.duration = dwell.duration;
    if (isLinearAxis(mechanism.kind)) {
        segment.loadInertia = inertiaWith(mechanism, axis.counterweight);
        segment.forces.mass = mechanism.carriedMass;
        segment.forces.gravity =
            (mechanism.carriedMass - axis.counterweight) * kGravity * std::sin(radians(axis.angle));
        segment.forces.load = segment.forces.gravity;
        segment.staticTorque = segment.forces.gravity * mechanism.radius;
    } else {
        segment.loadInertia = mechanism.JL;
        if (mechanism.kind == MechanismKind::Conveyor)
            segment.staticTorque =
                mechanism.beltLoad * kGravity * std::sin(radians(mechanism.beltAngle)) * mechanism.radius;
    }
    segment.braked = axis.brakeInDwell;
    if (segment.braked)
        segment.staticTorque = 0;
    return segment;
}

} // namespace

CycleResult<CyclePlan> planCycle(MechanismKind kind, const SizingInputs& inputs, const DutyCycle& cycle)
{
    if (auto problem = checkAxis(cycle.axis, kind))
        return Failure(std::move(*problem));
    const Mechanism mechanism = mechanismOf(kind, inputs);
    CyclePlan plan;
    plan.radius = mechanism.radius;
    plan.mechanismInertia = mechanism.JL;
    plan.mechanismTorque = mechanism.TL;
    plan.segments.reserve(cycle.segments.size());
    bool hasMove = false;
    for (std::size_t i = 0; i < cycle.segments.size(); ++i) {
        PlannedSegment segment;
        if (const auto* move = std::get_if<CycleMove>(&cycle.segments[i])) {
            auto resolved = resolveMove(*move, inputs, kind, i);
            if (!resolved)
                return Failure(std::move(resolved).error());
            segment = planMove(mechanism, cycle.axis, *resolved);
            plan.topSpeed = largerOf(plan.topSpeed, std::fabs(segment.peakSpeed));
            hasMove = true;
        } else {
            const auto& dwell = std::get<CycleDwell>(cycle.segments[i]);
            const auto& key = dwellKeys().front();
            if (auto problem = checkBound(dwell.duration, key.bound, key.scale, kind)) {
                problem->place = joinPlace(segmentPlace(i), key.name);
                return Failure(std::move(*problem));
            }
            segment = planDwell(mechanism, cycle.axis, dwell);
        }
        segment.start = plan.cycleTime;
        plan.cycleTime += segment.duration;
        plan.segments.push_back(segment);
    }
    if (!hasMove)
        return Failure(cycleError(CycleFault::NoMove, std::string(kSegmentsKey)));
    return plan;
}

} // namespace servosel
