#pragma once

#include "Commands.h"
#include "MotorCatalogue.h"
#include "ParameterSet.h"
#include "Result.h"
#include "SettingsDatabase.h"

#include <string_view>
#include <utility>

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
};

// The set a run of size, export or sweep works on: the kind's defaults from the settings
// database, or the project file, then --set and --unit on top. Throws UsageError for a kind
// that contradicts the project file, an unusable project file, a bad assignment or a unit that
// its row does not take (rowTakesUnit), DataError when the defaults cannot be read.
PreparedSet prepareSet(const CommandContext& context, const SizeRequest& request);

// The motor catalogue, read once for however many runs; DataError when it cannot be read.
MotorList loadCatalogue(const CommandContext& context);

} // namespace servosel::cli
