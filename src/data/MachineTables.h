#pragma once

#include "data/MotorCatalogue.h"
#include "data/SettingsDatabase.h"
#include "motordrive/MachineRecords.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace servosel {

// The tables of the settings database that describe the motors and drives as machines, beyond
// their ratings: Motor_ELECTRICAL (a motor's constants), Motor_CURVE (its curves, a row per
// point) and Drive_CURRENT (a drive's output current). Files made before them lack them; the
// motors and drives are then judged on their ratings, as before.

// A row whose values cannot be used: it is left out (with the rest of its curve, for a point).
struct MachineRowFault {
    std::string table;
    int row = 0;        // counted from 1, in stored order
    std::string column; // the first column found wrong

    bool operator==(const MachineRowFault&) const = default;
};

// What reading the machine-data tables found wrong.
struct MachineDataFaults {
    std::vector<DatabaseError> unreadTables; // an older file lacks them (isMissingTable), or they are damaged
    std::vector<MachineRowFault> badRows;

    bool empty() const { return unreadTables.empty() && badRows.empty(); }
    bool operator==(const MachineDataFaults&) const = default;
};

// What the tables give one motor, by its model pair (drive, motor).
struct MotorMachineData {
    std::optional<MotorElectrical> electrical;
    std::optional<TorqueCurve> intermittentCurve;
    std::optional<TorqueCurve> continuousCurve;
};

using DriveAndMotor = std::pair<std::string, std::string>;

struct MotorMachineTables {
    std::map<DriveAndMotor, MotorMachineData> motors;
    MachineDataFaults faults;
};

struct DriveCurrentTable {
    std::map<std::string, DriveCurrent> drives;
    MachineDataFaults faults;
};

// Motor_ELECTRICAL and Motor_CURVE. A row is used when every value is a finite number within
// its range (all positive; the inductance may be 0; whole pole pairs; a curve's points at one
// voltage, rising in speed, with torques not below 0) and its motor has no usable row before it.
MotorMachineTables loadMotorMachineTables(const std::string& databasePath);

// Drive_CURRENT, checked likewise: a positive rated current, a maximum not below it, a positive
// time for the maximum.
DriveCurrentTable loadDriveCurrentTable(const std::string& databasePath);

// Gives each motor the current of its drive model, where the table has one, and none else.
void joinDriveCurrents(std::span<MotorRecord> motors, const DriveCurrentTable& table);

// Everything the three tables have wrong, for a front end to tell once.
MachineDataFaults machineDataFaults(const std::string& databasePath);

} // namespace servosel
