#pragma once

#include "data/ParameterSet.h"
#include "sizing/SizingTypes.h"

namespace servosel {

// Reads the kind's rows by position and converts each value into SI units by the unit text
// of its row. Rows beyond the kind's count are ignored; missing rows read as 0 with no unit.
SizingInputs extractInputs(MechanismKind kind, const ParameterSet& set);

} // namespace servosel
