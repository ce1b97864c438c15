#pragma once

#include "catalogue/CombinedCatalogue.h"
#include "data/DriveCatalogue.h"
#include "presentation/UserMessages.h"

#include <string>

namespace servosel {

// The catalogues the main window's runs, lists and companion windows read: the shipped motors
// followed by the user's own, and the drives, each read afresh so that every reader sees the
// files as they now are.
class MotorCatalogues {
public:
    MotorCatalogues(std::string databasePath, UserMessages& messages);

    // The user's own motors; none while the path is empty.
    void setUserCataloguePath(std::string path) { userPath = std::move(path); }
    const std::string& userCataloguePath() const { return userPath; }

    // The shipped motors followed by the user's. A user file that cannot be read is told once
    // (again only when its fault changes) and leaves the shipped motors.
    CombinedCatalogue read() const;
    // The motors a duty cycle is judged over; a shipped catalogue that cannot be read is printed
    // and leaves the list empty, which the cycle window tells.
    MotorList cycleMotors() const;
    // The drives; a settings file without them leaves the resistor columns empty.
    DriveList drives() const;

private:
    std::string databasePath;
    std::string userPath;
    UserMessages& messages;
    // The last fault of the user's file that was told, so that each run does not tell it again.
    mutable std::string toldUserFault;
};

} // namespace servosel
