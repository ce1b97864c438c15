#pragma once

#include "data/Result.h"
#include "data/SettingsDatabase.h"
#include "motordrive/MachineRecords.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// Whose a motor is: the shipped catalogue's, or one the user added to their own catalogue.
enum class MotorOrigin { Shipped, User };

// One motor/drive pair of the catalogue, with the per-motor results of the last run.
struct MotorRecord {
    std::string driveModel;
    std::string motorModel;
    double power = 0.0;           // kW
    double ratedTorque = 0.0;     // N·m
    double maxTorque = 0.0;       // N·m
    double ratedSpeed = 0.0;      // rpm
    double maxSpeed = 0.0;        // rpm
    double rotorInertia = 0.0;    // 10^-4 kg·m²
    double capacitorEnergy = 0.0; // J, EC
    double flange = 0.0;          // mm
    double Trms = 0.0;            // N·m
    double TA = 0.0;              // N·m
    double TD = 0.0;              // N·m
    double Pr = 0.0;              // W
    double EA = 0.0;              // J
    double ED = 0.0;              // J
    double EE = 0.0;              // J
    double ER = 0.0;              // J
    MotorOrigin origin = MotorOrigin::Shipped;
    // What the maker's data sheet adds to the ratings; without it the motor is judged on them.
    std::optional<MotorElectrical> electrical;
    std::optional<TorqueCurve> intermittentCurve;
    std::optional<TorqueCurve> continuousCurve;
    // The output current of the drive it is paired with (driveModel), joined from Drive_CURRENT
    // where the catalogue is read; without it the drive's current is not judged.
    std::optional<DriveCurrent> driveCurrent;

    bool operator==(const MotorRecord&) const = default;
};

// The motor as the motor-and-drive checks take it: its ratings and its data sheet's additions.
MotorMachine motorMachineOf(const MotorRecord& motor);

// The note of a density row is kept to 79 bytes, the size of the buffer the settings files were made for.
constexpr std::size_t kMaxNoteBytes = 79;

// One material of the density table.
struct DensityRecord {
    std::string material;
    double density = 0.0; // kg/m³
    std::string note;     // at most kMaxNoteBytes bytes

    bool operator==(const DensityRecord&) const = default;
};

using MotorList = std::vector<MotorRecord>;
using DensityList = std::vector<DensityRecord>;

// The 16 entries of the material choice ("锇(Os)22660", ...), in the density table's order.
std::span<const std::string_view> materialList();

// The entries of materialList() as the user reads them: each name in the language in use, its
// density after it as before, so that a picked entry reads back as the same density. The entries
// stay valid until the next call.
std::span<const std::string_view> shownMaterialList();

// The entry of materialList() a cell's text stands for: the entry equal to the text, else the
// first whose density equals the text's number (a plain number, or what follows a ')'); -1 when
// there is none.
int materialEntryFor(std::string_view text);

// The 16 material names ("锇(Os)", ...), by row position.
std::span<const std::string_view> materialNames();

struct ModelNames {
    std::string_view driveModel;
    std::string_view motorModel;
};

// The 41 drive/motor model pairs of the catalogue, by row position.
std::span<const ModelNames> modelNames();

// One row of Motor_PARAM, its cells in the table's column order (motorFields()), as stored.
MotorRecord motorFromCells(const RowCells& cells);

// The rows of Motor_PARAM, with the fixed model names of the first 41 records, each with the
// constants and curves the machine-data tables hold for its model pair and its drive's current
// (see MachineTables.h; a file without those tables gives the motors without them, as before).
Result<MotorList, DatabaseError> loadMotorCatalogue(const std::string& databasePath);

// The rows of SYS_DENSITY as stored; no fix-up.
Result<DensityList, DatabaseError> loadDensityTable(const std::string& databasePath);

void applyModelNames(MotorList& list);
void applyMaterialNames(DensityList& list);

} // namespace servosel
