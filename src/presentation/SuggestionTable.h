#pragma once

#include "data/MotorCatalogue.h"
#include "presentation/TableContent.h"

namespace servosel {

// The seven columns of the suggested options and one row per suggested pair, in list order.
TableContent suggestionTable(const MotorList& suggested);

} // namespace servosel
