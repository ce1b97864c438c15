#pragma once

#include "cycle/CycleError.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/DutyCycle.h"
#include "data/MotorCatalogue.h"
#include "data/ReducerCatalogue.h"
#include "data/SizingInputs.h"
#include "policy/MarginPolicy.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace servosel {

// The shares of a reducer's limits a train uses: 1 is exactly at a limit.
struct ReducerShares {
    double rms = 0.0;   // output RMS torque Trms·ratio·η over the rated output torque
    double peak = 0.0;  // output peak torque over the emergency torque
    double speed = 0.0; // the motor's top speed over the maximum input speed

    bool operator==(const ReducerShares&) const = default;
};

// The checks a reducer must pass, in the order a candidate lists its failures after the motor's.
enum class ReducerCheck { Rms, Peak, Speed };

// "reducerRms", "reducerPeak", "reducerSpeed".
std::string_view reducerCheckName(ReducerCheck check);

// One motor with direct drive or with one reducer, over the whole cycle.
struct DriveTrainCandidate {
    std::optional<std::size_t> reducerIndex; // into the reducer list; none for direct drive
    double ratio = 0.0;                      // the reducer's, or the table's RN
    double motorPower = 0.0;                 // kW, the catalogue's
    MotorVerdict verdict;                    // the motor judged under the policy; catalogueIndex is the motor's
    std::optional<ReducerShares> reducerShares;
    std::vector<ReducerCheck> reducerFailures; // the reducer's checks whose share is beyond 1
    double margin = 0.0; // the largest share of any check, motor's and reducer's

    bool passes() const { return verdict.passes() && reducerFailures.empty(); }
    bool operator==(const DriveTrainCandidate&) const = default;
};

// The names of every failed check, the motor's (cycleCheckName) and then the reducer's.
std::vector<std::string_view> failureNames(const DriveTrainCandidate& candidate);

// The inputs of the table with a reducer in place of the table's: its ratio for RN, its input
// inertia (10^-4 kg·m²) for JR, its efficiency multiplied into η.
SizingInputs withReducer(const SizingInputs& table, const ReducerRecord& reducer);

// The single stroke of the table's run as a cycle: what the optimiser plans when the user gives
// no duty cycle. The stroke is the table's and does not depend on the ratio.
DutyCycle tableStrokeCycle(MechanismKind kind, const SizingInputs& table);

// Every motor of the catalogue with direct drive and with every reducer that fits it, in
// catalogue order, direct drive first and then the reducers in list order. The cycle is planned
// once for direct drive and once per reducer. Refuses what planCycle refuses.
CycleResult<std::vector<DriveTrainCandidate>> driveTrainCandidates(MechanismKind kind, const SizingInputs& table,
                                                                   const DutyCycle& cycle, const MotorList& catalogue,
                                                                   const ReducerList& reducers,
                                                                   const MarginPolicy& policy);

} // namespace servosel
