#pragma once

#include "Commands.h"
#include "MotorCatalogue.h"
#include "ParameterSet.h"

namespace servosel::cli {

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
