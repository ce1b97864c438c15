#pragma once

#include "data/ParameterSet.h"
#include "presentation/TableContent.h"

namespace servosel {

// The parameter table as the upper list shows it: name, value (formatNumber), unit and
// description of each row. For the conveyor the unit cell of the angle row shows "°",
// whatever the set holds.
TableContent parameterTable(MechanismKind kind, const ParameterSet& set);

} // namespace servosel
