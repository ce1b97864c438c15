#pragma once

#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "sizing/SizingTypes.h"

#include <optional>
#include <string>

namespace servosel {

// What a calculation leaves behind: the lists of the last run and one result per kind.
struct RunState {
    MotorList runCatalogue;
    MotorList firstStageList;
    MotorList suggestedList;
    KindResults results{};
};

struct RunOutcome {
    // False when the run stopped on a negative constant-speed time.
    bool completed = true;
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
