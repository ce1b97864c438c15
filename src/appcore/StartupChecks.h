#pragma once

#include <string>
#include <string_view>

namespace servosel {

// Whether a window can be opened on Linux: a platform plugin chosen by QT_QPA_PLATFORM, or an X
// or Wayland display named by DISPLAY or WAYLAND_DISPLAY. Null and empty values count as unset.
bool displayReachable(const char* qpaPlatform, const char* display, const char* waylandDisplay);

// The one line printed instead of starting without a display.
std::string noDisplayText(std::string_view programPath);

// The start-up message when the settings database holds no readable ball-screw set, the set
// the window opens with.
std::string settingsUnreadableText(const std::string& databasePath);

} // namespace servosel
