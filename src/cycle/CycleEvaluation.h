#pragma once

#include "cycle/CycleError.h"
#include "cycle/CyclePlan.h"
#include "cycle/DutyCycle.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "motordrive/MachineChecks.h"
#include "policy/MarginPolicy.h"
#include "sizing/SizingTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// The checks a motor must pass over the cycle, in the order a verdict lists its failures: the
// first four keep a figure within the margin policy's limit (LimitShares), the rest are the
// motor's and drive's as machines (MachineShares).
enum class CycleCheck {
    Rms,           // RMS torque within its share of the derated rated torque
    Peak,          // peak torque within its share of the maximum torque
    Speed,         // top speed within its share of the maximum speed
    Inertia,       // inertia ratio within the policy's ratio
    Envelope,      // every operating point within its share of T_int at its speed
    Continuous,    // RMS torque within its share of the derated continuous torque at the mean speed
    DriveCurrent,  // peak current within the drive's maximum current
    DriveRms,      // RMS current within the drive's rated current
    DriveOverload, // every stretch above the rated current within the drive's overload budget
    Thermal,       // the winding's steady peak within the insulation limit less the margin
};

// "rms", "peak", "speed", "inertia", "envelope", "continuous", "driveCurrent", "driveRms",
// "driveOverload", "thermal": the checks' names in files and on the command line.
std::string_view cycleCheckName(CycleCheck check);

// One motor of the catalogue over the whole cycle.
struct MotorVerdict {
    std::size_t catalogueIndex = 0;
    std::string driveModel;
    std::string motorModel;
    double Trms = 0.0;            // N·m, √(∫T²dt / cycle time)
    double peakTorque = 0.0;      // N·m, the largest |T|
    double peakTorqueSpeed = 0.0; // rpm, the highest |speed| at which peakTorque occurs
    double maxSpeed = 0.0;        // rpm, the cycle's top motor speed
    double inertiaRatio = 0.0;    // the largest load inertia of the moves over the rotor's
    double regenEnergy = 0.0;     // J, over every interval of negative power T·ω, its magnitude, summed
    double resistorEnergy = 0.0;  // J, per such interval max(0, 0.9·E − EC), summed
    double regenPower = 0.0;      // W, resistorEnergy averaged over the cycle time
    LimitShares shares;               // of the policy's limits, 1 exactly at a limit
    MachineShares machine;            // the motor's and drive's checks at the policy's supply
    double margin = 0.0;              // the largest share of any check (checkShares)
    std::vector<CycleCheck> failures; // the checks whose share is beyond 1; empty when the motor passes

    bool passes() const { return failures.empty(); }
    bool operator==(const MotorVerdict&) const = default;
};

struct CycleEvaluation {
    CyclePlan plan;
    std::vector<MotorVerdict> motors; // one per catalogue record, in catalogue order
};

// Every motor of the catalogue over the planned cycle. The integrals are exact: torque is
// piecewise linear in time and the speed piecewise quadratic, so ∫T²dt, the peaks and the
// energies of the intervals of negative power all have closed forms. Each verdict is judged
// against `policy`.
std::vector<MotorVerdict> evaluateMotors(const CyclePlan& plan, const MotorList& catalogue,
                                         const MarginPolicy& policy);

// evaluateMotors, with each motor's regenerating intervals (as regeneratingIntervals gives
// them) gathered in the same pass over the segments.
struct MotorsOverCycle {
    std::vector<MotorVerdict> verdicts;
    std::vector<std::vector<double>> intervals; // in the catalogue's order
};
MotorsOverCycle evaluateMotorsWithIntervals(const CyclePlan& plan, const MotorList& catalogue,
                                            const MarginPolicy& policy);

// Each check a verdict has a share for, in CycleCheck order: a machine check without its data
// (no Kt, no drive current, no thermal constants) is not there.
struct CheckShare {
    CycleCheck check;
    double share;
};
std::vector<CheckShare> checkShares(const MotorVerdict& verdict);

// The energy (J, a magnitude) of each interval of negative power T·ω of one motor over the
// planned cycle, in time order: the intervals whose sum is the verdict's regenEnergy.
std::vector<double> regeneratingIntervals(const CyclePlan& plan, const MotorRecord& motor);
// The same for every motor of `motors`, in their order, in one pass over the segments.
std::vector<std::vector<double>> regeneratingIntervals(const CyclePlan& plan, const MotorList& motors);

// planCycle, then evaluateMotors.
CycleResult<CycleEvaluation> evaluateCycle(MechanismKind kind, const SizingInputs& inputs, const DutyCycle& cycle,
                                           const MotorList& catalogue, const MarginPolicy& policy);

// The same on a parameter set of `kind` as the table holds it.
CycleResult<CycleEvaluation> evaluateCycle(MechanismKind kind, const ParameterSet& set, const DutyCycle& cycle,
                                           const MotorList& catalogue, const MarginPolicy& policy);

} // namespace servosel
