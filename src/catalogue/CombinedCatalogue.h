#pragma once

#include "catalogue/UserCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/SettingsDatabase.h"

#include <optional>
#include <string>

namespace servosel {

// The motors a run screens: the shipped catalogue's followed by the user's, and what could not
// be read of either. Neither failure stops the other: a damaged user file leaves the shipped
// motors, a settings file without its catalogue leaves the user's.
struct CombinedCatalogue {
    MotorList motors;
    std::size_t shippedCount = 0;
    std::optional<DatabaseError> shippedError;
    std::optional<UserCatalogueError> userError;
};

// `userPath` empty: no user catalogue.
CombinedCatalogue loadCombinedCatalogue(const std::string& settingsPath, const std::string& userPath);

} // namespace servosel
