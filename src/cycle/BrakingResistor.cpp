/*
 * Sizes the braking resistor of each motor/drive pair from its braking intervals' energies and its
 * peak braking power. sizeBrakingResistor judges one pair: it takes from each interval what the
 * capacitors store, spreads the rest over the cycle time and chooses no resistor, the drive's
 * built-in one or an external one. The other functions feed it by motor index: brakingResistors
 * works out the intervals and BrakingPeaks from a plan, sizeBrakingResistors takes them ready, and
 * strokeBrakingResistors first plans the single stroke of a run.
 */
#include "cycle/BrakingResistor.h"

#include "cycle/CycleEvaluation.h"
#include "cycle/CycleMath.h"
#include "cycle/StrokeCycle.h"

#include <limits>

namespace servosel {

BrakingResistor sizeBrakingResistor(const std::vector<double>& intervalEnergies, double peakPower, double cycleTime,
                                    double capacitorEnergy, const DriveRecord& drive, double safetyFactor)
{
    BrakingResistor sizing;
    sizing.capacitorEnergy = capacitorEnergy;
    sizing.peakPower = peakPower;
    double resistorEnergy = 0.0;
    // Each interval is reduced on its own, since the capacitors store part of every interval; the
    // resistor's energy is the sum of the remainders.
    for (const double energy : intervalEnergies) {
        const double left = resistorEnergyOf(energy, capacitorEnergy);
        sizing.intervals.push_back({energy, left});
        resistorEnergy += left;
    }
    sizing.averagePower = resistorEnergy / cycleTime;
    sizing.minResistance = drive.minExternalResistance;
    // U²/P: a 560 V bus and a 9800 W peak give 313600 / 9800 = 32 Ω; with no braking peak any
    // resistance will do, so the ceiling is infinite.
    sizing.maxResistance = peakPower > 0 ? drive.busVoltage * drive.busVoltage / peakPower
                                         : std::numeric_limits<double>::infinity();

    // Written so that a figure that is not a number asks for an external resistor.
    const bool builtInTakesIt = sizing.averagePower <= drive.builtInPower && drive.builtInResistance > 0 &&
                                drive.builtInResistance <= sizing.maxResistance;
    // Tested before the built-in resistor, so a cycle whose intervals all fit in the capacitors
    // needs nothing, even on a drive with no resistor of its own.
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
    return sizeBrakingResistors(plan.cycleTime, motors, drives, safetyFactor, regeneratingIntervals(plan, motors),
                                BrakingPeaks(plan, motors));
}

std::vector<std::optional<BrakingResistor>> sizeBrakingResistors(double cycleTime, const MotorList& motors,
                                                                 const DriveList& drives, double safetyFactor,
                                                                 const std::vector<std::vector<double>>& intervals,
                                                                 const BrakingPeaks& peaks)
{
    std::vector<std::optional<BrakingResistor>> resistors;
    resistors.reserve(motors.size());
    for (std::size_t motor = 0; motor < motors.size(); ++motor) {
        const DriveRecord* drive = findDrive(drives, motors[motor].driveModel);
        // An empty entry keeps the result lined up with `motors`, one entry per motor.
        if (drive == nullptr) {
            resistors.emplace_back();
            continue;
        }
        // `intervals` and `peaks` must hold the motors in the same order as `motors`.
        resistors.push_back(sizeBrakingResistor(intervals[motor], peaks.peak(motor), cycleTime,
                                                motors[motor].capacitorEnergy, *drive, safetyFactor));
    }
    return resistors;
}

std::vector<std::optional<BrakingResistor>> strokeBrakingResistors(MechanismKind kind, const SizingInputs& inputs,
                                                                   const SizingResult& result, const MotorList& motors,
                                                                   const DriveList& drives, double safetyFactor)
{
    // With no motors the stroke is not even laid out.
    if (motors.empty())
        return {};
    const auto plan = planCycle(kind, inputs, strokeCycle(inputs, result));
    // A stroke that cannot be planned still yields one empty entry per motor.
    if (!plan)
        return std::vector<std::optional<BrakingResistor>>(motors.size());
    return brakingResistors(*plan, motors, drives, safetyFactor);
}

} // namespace servosel
