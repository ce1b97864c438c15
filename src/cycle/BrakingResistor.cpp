#include "cycle/BrakingResistor.h"

#include "cycle/CycleEvaluation.h"
#include "cycle/CycleMath.h"
#include "cycle/MovePieces.h"
#include "cycle/StrokeCycle.h"

#include <cmath>
#include <limits>

namespace servosel {

namespace {

// The highest −P over a piece of a move, P = T·ω. Over the piece the acceleration is linear in
// the time τ from its start, a = a0 + c·τ, the speed ω = ω0 + a0·τ + c·τ²/2 and the torque
// T = K·a + Ts, so P is a cubic; its extremes are at the ends and where
// P' = (3/2)·K·c²·τ² + c·(3·K·a0 + Ts)·τ + K·c·ω0 + (K·a0 + Ts)·a0 vanishes.
double pieceBrakingPeak(double duration, double startAccel, double endAccel, double startSpeed, double K,
                        double staticTorque)
{
    const double c = (endAccel - startAccel) / duration;
    const auto braking = [&](double tau) {
        const double speed = startSpeed + startAccel * tau + c * tau * tau / 2;
        return -(K * (startAccel + c * tau) + staticTorque) * speed;
    };
    double peak = std::max(braking(0), braking(duration));
    const double A = 1.5 * K * c * c;
    const double B = c * (3 * K * startAccel + staticTorque);
    const double C = K * c * startSpeed + (K * startAccel + staticTorque) * startAccel;
    const auto inside = [&](double tau) {
        if (tau > 0 && tau < duration)
            peak = std::max(peak, braking(tau));
    };
    if (A != 0) {
        const double discriminant = B * B - 4 * A * C;
        if (discriminant >= 0) {
            const double root = std::sqrt(discriminant);
            inside((-B - root) / (2 * A));
            inside((-B + root) / (2 * A));
        }
    }
    return peak;
}

double moveBrakingPeak(const PlannedSegment& move, double K)
{
    double peak = 0.0;
    double start = 0.0;
    double speed = 0.0;
    for (const MovePiece& piece : movePieces(move)) {
        const double duration = piece.endTime - start;
        if (duration > 0)
            peak = std::max(peak, pieceBrakingPeak(duration, piece.startAccel, piece.endAccel, speed, K,
                                                   move.staticTorque));
        start = piece.endTime;
        speed = piece.endSpeed;
    }
    return peak;
}

} // namespace

double peakBrakingPower(const CyclePlan& plan, const MotorRecord& motor)
{
    // Standing still the motor turns nothing into power.
    const double JM = rotorInertiaOf(motor);
    double peak = 0.0;
    for (const PlannedSegment& segment : plan.segments) {
        if (segment.type == SegmentType::Move)
            peak = std::max(peak, moveBrakingPeak(segment, segment.loadInertia + JM));
    }
    return peak;
}

BrakingResistor sizeBrakingResistor(const std::vector<double>& intervalEnergies, double peakPower, double cycleTime,
                                    double capacitorEnergy, const DriveRecord& drive, double safetyFactor)
{
    BrakingResistor sizing;
    sizing.capacitorEnergy = capacitorEnergy;
    sizing.peakPower = peakPower;
    double resistorEnergy = 0.0;
    for (const double energy : intervalEnergies) {
        const double left = resistorEnergyOf(energy, capacitorEnergy);
        sizing.intervals.push_back({energy, left});
        resistorEnergy += left;
    }
    sizing.averagePower = resistorEnergy / cycleTime;
    sizing.minResistance = drive.minExternalResistance;
    sizing.maxResistance = peakPower > 0 ? drive.busVoltage * drive.busVoltage / peakPower
                                         : std::numeric_limits<double>::infinity();

    // Written so that a figure that is not a number asks for an external resistor.
    const bool builtInTakesIt = sizing.averagePower <= drive.builtInPower && drive.builtInResistance > 0 &&
                                drive.builtInResistance <= sizing.maxResistance;
    if (sizing.averagePower == 0) {
        sizing.need = ResistorNeed::None;
    } else if (builtInTakesIt) {
        sizing.need = ResistorNeed::BuiltIn;
    } else {
        sizing.need = ResistorNeed::External;
        sizing.minPower = safetyFactor * sizing.averagePower;
    }
    return sizing;
}

std::vector<std::optional<BrakingResistor>> brakingResistors(const CyclePlan& plan, const MotorList& motors,
                                                             const DriveList& drives, double safetyFactor)
{
    std::vector<std::optional<BrakingResistor>> resistors;
    resistors.reserve(motors.size());
    for (const MotorRecord& motor : motors) {
        const DriveRecord* drive = findDrive(drives, motor.driveModel);
        if (drive == nullptr) {
            resistors.emplace_back();
            continue;
        }
        resistors.push_back(sizeBrakingResistor(regeneratingIntervals(plan, motor), peakBrakingPower(plan, motor),
                                                plan.cycleTime, motor.capacitorEnergy, *drive, safetyFactor));
    }
    return resistors;
}

std::vector<std::optional<BrakingResistor>> strokeBrakingResistors(MechanismKind kind, const SizingInputs& inputs,
                                                                   const SizingResult& result, const MotorList& motors,
                                                                   const DriveList& drives, double safetyFactor)
{
    if (motors.empty())
        return {};
    const auto plan = planCycle(kind, inputs, strokeCycle(inputs, result));
    if (!plan)
        return std::vector<std::optional<BrakingResistor>>(motors.size());
    return brakingResistors(*plan, motors, drives, safetyFactor);
}

} // namespace servosel
