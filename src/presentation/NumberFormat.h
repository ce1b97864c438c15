#pragma once

#include <string>

namespace servosel {

// How the numbers of a table are written: formatNumber for a person, formatRoundTrip for a
// file that is read back.
using NumberFormat = std::string (*)(double);

} // namespace servosel
