/*
 * Builds the user's data folder as Qt's AppDataLocation does on Linux, and the motor catalogue's
 * path inside it.
 */
#include "catalogue/UserDataLocation.h"

namespace servosel {

std::string applicationDataFolder(const char* xdgDataHome, const char* home)
{
    std::string base = xdgDataHome != nullptr ? xdgDataHome : "";
    // An empty XDG_DATA_HOME falls back like an unset one, and a null home leaves the path as
    // "/.local/share".
    if (base.empty())
        base = std::string(home != nullptr ? home : "") + "/.local/share";
    return base + "/" + std::string(kOrganisationName) + "/" + std::string(kApplicationFolderName);
}

std::string userCataloguePath(const std::string& applicationDataFolder)
{
    return applicationDataFolder + "/" + std::string(kUserCatalogueFileName);
}

} // namespace servosel
