/*
 * Builds the start-up checks' texts and decides from three environment values whether a display
 * can be reached.
 */
#include "appcore/StartupChecks.h"

#include "i18n/Translate.h"

namespace servosel {

namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

} // namespace

bool displayReachable(const char* qpaPlatform, const char* display, const char* waylandDisplay)
{
    // Any one set value is enough; all three unset or empty means there is no display.
    return isSet(qpaPlatform) || isSet(display) || isSet(waylandDisplay);
}

std::string noDisplayText(std::string_view programPath)
{
    return "servosel: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under a virtual X server: "
           "xvfb-run -a " + std::string(programPath);
}

std::string settingsUnreadableText(const std::string& databasePath)
{
    return translate("StartupChecks", "无法读取设置数据库：") + databasePath;
}

} // namespace servosel
