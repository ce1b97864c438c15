#pragma once

#include "catalogue/UserCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/SettingsDatabase.h"

#include <optional>
#include <string>
#include <vector>

namespace servosel {

// A motor of the user's file that breaks the rules of motor values (written by another tool, or
// by an older version of this one), left out of the runs; `fault` is its first.
struct IgnoredUserMotor {
    std::string motorModel;
    MotorFault fault;

    bool operator==(const IgnoredUserMotor&) const = default;
};

// The motors a run screens: the shipped catalogue's followed by the user's, and what could not
// be read of either. Neither failure stops the other: a damaged user file leaves the shipped
// motors, a settings file without its catalogue leaves the user's.
struct CombinedCatalogue {
    MotorList motors;
    std::size_t shippedCount = 0;
    std::optional<DatabaseError> shippedError;
    std::optional<UserCatalogueError> userError;
    std::vector<IgnoredUserMotor> ignoredUserMotors;
};

// `userPath` empty: no user catalogue. The user's motors are checked as they were when added
// (checkMotors against the shipped motors and each other); one that fails is left out.
CombinedCatalogue loadCombinedCatalogue(const std::string& settingsPath, const std::string& userPath);

} // namespace servosel
