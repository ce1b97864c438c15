#pragma once

#include "cycle/CycleError.h"

#include <string>

namespace servosel {

// One line naming the place, as written, and the fault in the language in use:
// "segments[2].accel: must be greater than 0", "segments[2].accel：必须大于 0".
std::string cycleErrorText(const CycleError& error);

} // namespace servosel
