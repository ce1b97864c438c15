#pragma once

#include "policy/MarginPolicy.h"

namespace servosel {

// The margin policy the user set, kept with the user's settings (QSettings) between sessions.
// A stored value that is missing or outside its key's range reads as the key's default, so that
// an edited settings file never stops the window.
MarginPolicy storedPolicy();
void storePolicy(const MarginPolicy& policy);

} // namespace servosel
