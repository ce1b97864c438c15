#pragma once

#include <string_view>

namespace servosel {

// The picture shown under the count box once a calculation has run. The mechanism pictures
// are kindPicture's.
inline constexpr std::string_view kResultPicture = "Data/1.PNG";

} // namespace servosel
