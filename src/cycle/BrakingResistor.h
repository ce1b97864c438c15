#pragma once

#include "cycle/BrakingPeaks.h"
#include "cycle/CycleError.h"
#include "cycle/CyclePlan.h"
#include "data/DriveCatalogue.h"
#include "data/MotorCatalogue.h"
#include "sizing/SizingTypes.h"

#include <optional>
#include <vector>

namespace servosel {

// What a drive does with the energy a motor brakes over a cycle.
enum class ResistorNeed {
    None,     // the capacitors store every interval's energy: nothing is left for a resistor
    BuiltIn,  // the drive's own resistor takes the average power and the peak
    External, // an external resistor is needed
};

// One interval of negative power T·ω.
struct BrakingInterval {
    double energy = 0.0;   // J, the energy braked, a magnitude
    double resistor = 0.0; // J, what is left for the resistor once the capacitors are full

    bool operator==(const BrakingInterval&) const = default;
};

// The braking resistor of one motor/drive pair over a cycle.
struct BrakingResistor {
    std::vector<BrakingInterval> intervals; // in time order
    double capacitorEnergy = 0.0;           // J, EC: what the capacitors store of each interval
    double averagePower = 0.0;              // W, the resistor's energy over the cycle time
    double peakPower = 0.0;                 // W, the highest braking power −T·ω
    ResistorNeed need = ResistorNeed::None;
    double minPower = 0.0;      // W, the safety factor times averagePower; 0 unless External
    double minResistance = 0.0; // Ω, the smallest external resistance the drive takes
    double maxResistance = 0.0; // Ω, U²/peakPower: the largest that takes the peak at the bus voltage

    // No resistance lies between the drive's smallest and the one the peak allows.
    bool resistanceWindowEmpty() const { return !(minResistance <= maxResistance); }
    bool operator==(const BrakingResistor&) const = default;
};

// The verdict on a motor's braking intervals (J, each a magnitude) and peak braking power over
// a cycle of `cycleTime` s, against the drive's built-in resistor; an external resistor must
// take `safetyFactor` times the average power.
BrakingResistor sizeBrakingResistor(const std::vector<double>& intervalEnergies, double peakPower, double cycleTime,
                                    double capacitorEnergy, const DriveRecord& drive, double safetyFactor);

// The braking resistor of each motor of `motors` over the planned cycle, in the motors' order;
// none for a motor whose drive model `drives` does not hold.
std::vector<std::optional<BrakingResistor>> brakingResistors(const CyclePlan& plan, const MotorList& motors,
                                                             const DriveList& drives, double safetyFactor);

// The same from each motor's regenerating intervals and peak braking power over a cycle of
// `cycleTime` s, as regeneratingIntervals and BrakingPeaks give them in the motors' order.
std::vector<std::optional<BrakingResistor>> sizeBrakingResistors(double cycleTime, const MotorList& motors,
                                                                 const DriveList& drives, double safetyFactor,
                                                                 const std::vector<std::vector<double>>& intervals,
                                                                 const BrakingPeaks& peaks);

// The same over the single stroke of a run (strokeCycle); every motor none when the run's
// stroke cannot be laid out as a cycle.
std::vector<std::optional<BrakingResistor>> strokeBrakingResistors(MechanismKind kind, const SizingInputs& inputs,
                                                                   const SizingResult& result, const MotorList& motors,
                                                                   const DriveList& drives, double safetyFactor);

} // namespace servosel
