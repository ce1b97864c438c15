#pragma once

#include "CliInput.h"
#include "Commands.h"
#include "cycle/CycleError.h"
#include "cycle/DutyCycle.h"
#include "data/DriveCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "data/Result.h"
#include "data/SettingsDatabase.h"

#include <string_view>
#include <utility>

#include <optional>

namespace servosel::cli {

// Prints the failure's line on standard output, as the windows do, then throws DataError:
// "cannot read <what> of the settings database <path>".
[[noreturn]] void failOnTable(const CommandContext& context, const DatabaseError& error, std::string_view what);

// The rows of a table the command cannot do without (`what` names it for failOnTable).
template <class T>
T requireTable(const CommandContext& context, Result<T, DatabaseError> loaded, std::string_view what)
{
    if (!loaded)
        failOnTable(context, loaded.error(), what);
    return std::move(loaded).value();
}

struct PreparedSet {
    MechanismKind kind = MechanismKind::None;
    ParameterSet set;
    std::optional<DutyCycle> cycle = std::nullopt; // the project file's duty cycle, if it holds one
    MarginPolicy policy = MarginPolicy{};          // the run's margin policy (SizeRequest)
};

// The set a run of size, export, sweep or cycle works on: the kind's defaults from the settings
// database, or the project file with its duty cycle, then --set and --unit on top. Throws
// UsageError for a kind that contradicts the project file, an unusable project file (a cycle
// in it that the cycle file's reader refuses too), a bad assignment or a unit that its row does
// not take (rowTakesUnit), a policy in the project, in --policy or --margin that is refused
// (naming its place), DataError when the defaults cannot be read.
PreparedSet prepareSet(const CommandContext& context, const SizeRequest& request);

// A duty cycle and the file it came from, for the messages about it.
struct CycleInput {
    DutyCycle cycle;
    std::string file;         // the cycle file, or the project file that holds the cycle
    bool fromProject = false; // places are then named from the top of the project file
};

// The cycle of --cycle FILE (`cyclePath`) on the prepared kind, else the project's; none when
// there is neither. UsageError naming the place in the file when the reader refuses it.
std::optional<CycleInput> chooseCycle(const std::optional<std::string>& cyclePath, const SizeRequest& run,
                                      const PreparedSet& prepared);

// "FILE: place: fault", for a cycle that cannot be laid out on the run.
UsageError cycleRefusal(const CycleInput& input, const CycleError& error);

// The motor catalogue, read once for however many runs; DataError when it cannot be read. What
// the user's file or the machine-data tables have wrong (an older settings file lacks the
// latter) is said on the warnings.
MotorList loadCatalogue(const CommandContext& context);

// The drives, for the braking resistors; none from a settings file made before they were
// described, DataError when the table is there but cannot be read.
DriveList loadDrivesIfAny(const CommandContext& context);

} // namespace servosel::cli
