#include "sizing/CalculationRun.h"

#include "sizing/ComputeQuantities.h"
#include "sizing/ExtractInputs.h"
#include "sizing/MotorSelection.h"
#include "sizing/RunGuard.h"

namespace servosel {

namespace {

// Why a computed run must not go on to the motors: an input is checked before the stroke, so
// that the message names the cause rather than what followed from it.
std::optional<RunStop> stopOf(MechanismKind kind, const SizingInputs& inputs, const SizingResult& result,
                              bool strokeFits)
{
    if (const auto row = firstInputOutsideRange(kind, inputs))
        return RunStop{RunStopReason::InputOutOfRange, *row, {}};
    if (!strokeFits)
        return RunStop{RunStopReason::NegativeConstantSpeedTime, 0, {}};
    if (const auto quantity = firstImpossibleResult(result))
        return RunStop{RunStopReason::ImpossibleResult, 0, *quantity};
    return std::nullopt;
}

// Everything of a run after its catalogue is in state.runCatalogue.
RunOutcome sizeOnRunCatalogue(MechanismKind loadedKind, const ParameterSet& set, RunState& state)
{
    RunOutcome outcome;
    state.suggestedList.clear();
    state.firstStageList.clear();
    // A settings file that gave no rows at all leaves nothing to compute: the run screens nothing,
    // as it does without a mechanism, rather than judging the zeros the empty rows would read as.
    if (isMechanism(loadedKind) && !set.empty()) {
        outcome.inputs = extractInputs(loadedKind, set);
        SizingResult& result = state.results[kindNumber(loadedKind) - 1];
        const bool strokeFits = computeQuantities(loadedKind, outcome.inputs, result);
        if (auto stop = stopOf(loadedKind, outcome.inputs, result, strokeFits)) {
            outcome.completed = false;
            outcome.stop = *stop;
            return outcome;
        }
        screenMotors(result, outcome.inputs, state.runCatalogue, state.firstStageList, state.suggestedList);
    }
    return outcome;
}

} // namespace

RunOutcome runSizing(const std::string& databasePath, MechanismKind loadedKind, const ParameterSet& set,
                     RunState& state)
{
    // Reloading discards the per-motor values the previous run wrote into the catalogue. A
    // catalogue that cannot be read leaves the list empty, and the run screens nothing.
    auto catalogue = loadMotorCatalogue(databasePath);
    state.runCatalogue = catalogue ? std::move(*catalogue) : MotorList{};
    RunOutcome outcome = sizeOnRunCatalogue(loadedKind, set, state);
    if (!catalogue)
        outcome.catalogueError = std::move(catalogue).error();
    return outcome;
}

RunOutcome runSizingOnCatalogue(const MotorList& catalogue, MechanismKind loadedKind, const ParameterSet& set,
                                RunState& state)
{
    state.runCatalogue = catalogue;
    return sizeOnRunCatalogue(loadedKind, set, state);
}

} // namespace servosel
