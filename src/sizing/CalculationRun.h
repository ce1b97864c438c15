#pragma once

#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "sizing/SizingTypes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace servosel {

// What a calculation leaves behind: the lists of the last run and one result per kind.
struct RunState {
    MotorList runCatalogue;
    MotorList firstStageList;
    MotorList suggestedList;
    KindResults results{};
};

// Why a run stopped before screening any motor.
enum class RunStopReason {
    NegativeConstantSpeedTime, // the stroke is too short for its ramps at its speed
    InputOutOfRange,           // row: a value no machine has (a set from a damaged table)
    ImpossibleResult,          // quantity: a result infinite, undefined, or a negative inertia or time
};

struct RunStop {
    RunStopReason reason = RunStopReason::NegativeConstantSpeedTime;
    std::size_t row = 0;       // InputOutOfRange
    std::string_view quantity; // ImpossibleResult: the result's symbol ("JL")

    bool operator==(const RunStop&) const = default;
};

struct RunOutcome {
    // False when the run stopped; `stop` says why.
    bool completed = true;
    RunStop stop;
    // Why runSizing screened no motor at all: the catalogue could not be read.
    std::optional<DatabaseError> catalogueError;
    // The converted inputs of the run (all zero when no set was loaded).
    SizingInputs inputs;
};

// One calculation without the window: empties the two candidate lists, reloads the catalogue
// from the settings database, converts `set` (of `loadedKind`), computes the kind's quantities
// and screens the catalogue. With loadedKind None nothing is computed and no motor suggested.
RunOutcome runSizing(const std::string& databasePath, MechanismKind loadedKind, const ParameterSet& set,
                     RunState& state);

// The same calculation on a catalogue already in memory, as read by loadMotorCatalogue: the
// run works on a copy of it in state.runCatalogue, so many runs can share one read.
RunOutcome runSizingOnCatalogue(const MotorList& catalogue, MechanismKind loadedKind, const ParameterSet& set,
                                RunState& state);

} // namespace servosel
