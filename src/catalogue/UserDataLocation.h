#pragma once

#include <string>
#include <string_view>

namespace servosel {

// The names the window gives Qt for its organisation and application: they name the folders of
// the user's data, which the command line finds without Qt.
inline constexpr std::string_view kOrganisationName = "NORDA";
inline constexpr std::string_view kApplicationFolderName = "servosel";

inline constexpr std::string_view kUserCatalogueFileName = "motors.sqlite";

// The application's data folder as Qt's AppDataLocation gives it on Linux for those names:
// XDG_DATA_HOME, or HOME's .local/share when it is unset or empty, then the organisation and
// application folders. Null stands for an unset variable.
std::string applicationDataFolder(const char* xdgDataHome, const char* home);

// The user's motor catalogue inside an application data folder.
std::string userCataloguePath(const std::string& applicationDataFolder);

} // namespace servosel
