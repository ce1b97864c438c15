#pragma once

#include "cycle/CycleError.h"

#include <string>

namespace servosel {

// One line naming the place and the fault: "segments[2].accel: must be greater than 0".
std::string cycleErrorText(const CycleError& error);

} // namespace servosel
