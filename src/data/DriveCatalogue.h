#pragma once

#include "data/Result.h"
#include "data/SettingsDatabase.h"
#include "motordrive/MachineRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// One drive model of Drive_PARAM: its DC bus and braking resistors.
struct DriveRecord {
    std::string model;
    double busVoltage = 0.0;            // V
    double builtInPower = 0.0;          // W, the built-in braking resistor's rating; 0 when none
    double builtInResistance = 0.0;     // Ω; 0 when none
    double minExternalResistance = 0.0; // Ω, the smallest external resistor the drive takes
    std::optional<DriveCurrent> current; // its output current, where the settings file gives it

    bool operator==(const DriveRecord&) const = default;
};

using DriveList = std::vector<DriveRecord>;

// The record of a drive model (Motor_PARAM's drive column); null when the list has none.
const DriveRecord* findDrive(const DriveList& drives, std::string_view model);

// The rows of Drive_PARAM as stored, each with its output current from Drive_CURRENT where that
// table has a usable row for it. A settings file made before Drive_PARAM existed gives the
// failure of a query on a table it does not have (see isMissingTable).
Result<DriveList, DatabaseError> loadDriveCatalogue(const std::string& databasePath);

} // namespace servosel
