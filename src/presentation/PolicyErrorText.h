#pragma once

#include "policy/PolicyError.h"

#include <string>

namespace servosel {

// One line naming the place and the fault: "rms: must be greater than 0 and at most 100".
std::string policyErrorText(const PolicyError& error);

} // namespace servosel
