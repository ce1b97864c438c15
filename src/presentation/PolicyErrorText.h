#pragma once

#include "policy/PolicyError.h"

#include <string>

namespace servosel {

// One line naming the place, as written, and the fault in the language in use:
// "rms: must be greater than 0 and at most 100", "rms：必须大于 0 且不大于 100".
std::string policyErrorText(const PolicyError& error);

} // namespace servosel
