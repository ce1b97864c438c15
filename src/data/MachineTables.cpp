/*
 * Reads the machine-data tables of the settings database row by row through queryTable. Each row
 * is checked, usable rows are kept by motor model pair or drive model, and every refused row and
 * unreadable table goes into a MachineDataFaults. The electrical and curve readers fill one
 * MotorMachineTables, electrical first, so its faults come first. Curve points are gathered in a
 * local map and stored only after the whole table has been read. Drive currents are loaded
 * separately and joined to motor records by drive model.
 */
#include "data/MachineTables.h"

#include "data/NumberText.h"

#include <array>
#include <cmath>
#include <string_view>

namespace servosel {

namespace {

constexpr std::string_view kElectricalTable = "Motor_ELECTRICAL";
constexpr std::string_view kCurveTable = "Motor_CURVE";
constexpr std::string_view kDriveCurrentTable = "Drive_CURRENT";

// A cell that holds a finite number and nothing else; NULL, text and an empty cell are none.
std::optional<double> numberIn(const RowCells& cells, int column)
{
    const std::string_view raw = cells.raw(column);
    if (cells.isNull(column) || raw.empty() || !isNumericText(raw))
        return std::nullopt;
    const double value = readNumber(raw);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool positive(std::optional<double> value) { return value && *value > 0.0; }
bool notNegative(std::optional<double> value) { return value && *value >= 0.0; }

// The numbers of Motor_ELECTRICAL; the pole pairs, being whole, are read apart.
struct ElectricalColumn {
    std::string_view name;
    int index;
    double MotorElectrical::*member;
    bool zeroAllowed;
};

// Checks run in this array's order, not in column order, so a row with several bad cells reports
// the first one in this list. The pole pairs at column 6 are checked only after all seven of
// these.
constexpr std::array<ElectricalColumn, 7> kElectricalColumns{{
    {"Kt", 2, &MotorElectrical::torqueConstant, false},
    {"Ke", 3, &MotorElectrical::backEmfConstant, false},
    {"R_ohm", 4, &MotorElectrical::resistance, false},
    {"L_mH", 5, &MotorElectrical::inductance, true},
    {"tau_min", 7, &MotorElectrical::thermalTimeConstant, false},
    {"rise_K", 8, &MotorElectrical::ratedRise, false},
    {"insulation_C", 9, &MotorElectrical::insulationLimit, false},
}};
constexpr int kPolePairsColumn = 6;
constexpr int kMostPolePairs = 1000;

// The constants of one row, or the name of a column that cannot be used.
struct ElectricalRow {
    std::optional<MotorElectrical> constants;
    std::string_view faultColumn;
};

// Stops at the first column that fails. Pole pairs must be a whole number from 1 to
// kMostPolePairs: 2.5 fails because floor gives 2, 1001 fails the limit, and 0 fails positive().
ElectricalRow readElectrical(const RowCells& cells)
{
    MotorElectrical constants;
    for (const ElectricalColumn& column : kElectricalColumns) {
        const std::optional<double> value = numberIn(cells, column.index);
        if (!(column.zeroAllowed ? notNegative(value) : positive(value)))
            return {std::nullopt, column.name};
        constants.*column.member = *value;
    }
    const std::optional<double> pairs = numberIn(cells, kPolePairsColumn);
    if (!positive(pairs) || *pairs != std::floor(*pairs) || *pairs > kMostPolePairs)
        return {std::nullopt, "pole_pairs"};
    constants.polePairs = static_cast<int>(*pairs);
    return {constants, {}};
}

void noteBadRow(MachineDataFaults& faults, std::string_view table, int row, std::string_view column)
{
    faults.badRows.push_back({std::string(table), row, std::string(column)});
}

void readElectricalTable(const std::string& databasePath, MotorMachineTables& tables)
{
    // Counts every row the query delivers, refused or not, so the reported row numbers follow
    // stored order from 1.
    int row = 0;
    auto read = queryTable(databasePath, kElectricalTable, [&](const RowCells& cells) {
        ++row;
        // operator[] creates the motor's entry before the row is checked, so a motor whose rows
        // are all refused still appears in tables.motors, with no constants. Only a motor that
        // already holds usable constants reports a later row as a duplicate; after a refused row,
        // the next row for that motor is read afresh.
        MotorMachineData& data = tables.motors[{cells.text(0), cells.text(1)}];
        if (data.electrical) {
            noteBadRow(tables.faults, kElectricalTable, row, "motor_model");
            return;
        }
        const ElectricalRow read = readElectrical(cells);
        if (!read.constants) {
            noteBadRow(tables.faults, kElectricalTable, row, read.faultColumn);
            return;
        }
        data.electrical = read.constants;
    });
    if (!read)
        tables.faults.unreadTables.push_back(std::move(read).error());
}

// A curve being read point by point: once a point is wrong, the whole curve is left out.
struct CurveBeingRead {
    TorqueCurve curve;
    bool refused = false;
};

// Any other name gives null. readCurveTable reports such a row as a bad "curve" cell and never
// puts it in its map, so the later dereference of this result always names a real member.
std::optional<TorqueCurve> MotorMachineData::*curveMember(std::string_view name)
{
    if (name == "intermittent")
        return &MotorMachineData::intermittentCurve;
    if (name == "continuous")
        return &MotorMachineData::continuousCurve;
    return nullptr;
}

// Motor_CURVE's columns after the model pair and the curve's name.
constexpr int kVoltageColumn = 3;
constexpr int kSpeedColumn = 4;
constexpr int kTorqueColumn = 5;

// The first column of a point that cannot follow the points before it, or none.
std::string_view pointFault(const RowCells& cells, const TorqueCurve& before)
{
    const std::optional<double> voltage = numberIn(cells, kVoltageColumn);
    const std::optional<double> speed = numberIn(cells, kSpeedColumn);
    const std::optional<double> torque = numberIn(cells, kTorqueColumn);
    if (!positive(voltage) || (!before.points.empty() && *voltage != before.voltage))
        return "voltage";
    if (!notNegative(speed) || (!before.points.empty() && *speed <= before.points.back().speed))
        return "speed_rpm";
    if (!notNegative(torque))
        return "torque_Nm";
    return {};
}

void readCurveTable(const std::string& databasePath, MotorMachineTables& tables)
{
    // Keyed by model pair and curve name, so a motor's intermittent and continuous curves are
    // built separately. Their points must arrive in rising speed in stored order, since nothing
    // sorts them.
    std::map<std::pair<DriveAndMotor, std::string>, CurveBeingRead> curves;
    int row = 0;
    auto read = queryTable(databasePath, kCurveTable, [&](const RowCells& cells) {
        ++row;
        const std::string name = cells.text(2);
        if (!curveMember(name)) {
            noteBadRow(tables.faults, kCurveTable, row, "curve");
            return;
        }
        CurveBeingRead& being = curves[{{cells.text(0), cells.text(1)}, name}];
        if (being.refused)
            return;
        if (const std::string_view fault = pointFault(cells, being.curve); !fault.empty()) {
            noteBadRow(tables.faults, kCurveTable, row, fault);
            being.refused = true;
            return;
        }
        // These dereferences hold because pointFault has just accepted all three cells.
        being.curve.voltage = *numberIn(cells, kVoltageColumn);
        being.curve.points.push_back({*numberIn(cells, kSpeedColumn), *numberIn(cells, kTorqueColumn)});
    });
    // When the table cannot be read, no curve from it is stored, not even one whose points were
    // all accepted.
    if (!read) {
        tables.faults.unreadTables.push_back(std::move(read).error());
        return;
    }
    for (auto& [key, being] : curves) {
        // A refused curve is dropped together with its earlier good points, and its motor gets no
        // entry from this loop.
        if (!being.refused)
            tables.motors[key.first].*curveMember(key.second) = std::move(being.curve);
    }
}

} // namespace

MotorMachineTables loadMotorMachineTables(const std::string& databasePath)
{
    MotorMachineTables tables;
    readElectricalTable(databasePath, tables);
    readCurveTable(databasePath, tables);
    return tables;
}

// The first usable row of a drive model wins; a later row for that model is refused as
// "drive_model". A refused row adds nothing to the map, so a later row of the same model can still
// be taken. The maximum may equal the rated current: rated 3, max 9, time 3 is taken, while max 2
// is refused at "max_A".
DriveCurrentTable loadDriveCurrentTable(const std::string& databasePath)
{
    DriveCurrentTable table;
    int row = 0;
    auto read = queryTable(databasePath, kDriveCurrentTable, [&](const RowCells& cells) {
        ++row;
        const std::string model = cells.text(0);
        const std::optional<double> rated = numberIn(cells, 1);
        const std::optional<double> max = numberIn(cells, 2);
        const std::optional<double> maxTime = numberIn(cells, 3);
        std::string_view fault;
        if (table.drives.contains(model))
            fault = "drive_model";
        else if (!positive(rated))
            fault = "rated_A";
        else if (!max || *max < *rated)
            fault = "max_A";
        else if (!positive(maxTime))
            fault = "max_s";
        if (!fault.empty()) {
            noteBadRow(table.faults, kDriveCurrentTable, row, fault);
            return;
        }
        table.drives.emplace(model, DriveCurrent{*rated, *max, *maxTime});
    });
    if (!read)
        table.faults.unreadTables.push_back(std::move(read).error());
    return table;
}

void joinDriveCurrents(std::span<MotorRecord> motors, const DriveCurrentTable& table)
{
    // A motor whose drive model is not in the table has its current cleared, so a value from an
    // earlier join does not remain.
    for (MotorRecord& motor : motors) {
        const auto found = table.drives.find(motor.driveModel);
        motor.driveCurrent = found != table.drives.end() ? std::optional(found->second) : std::nullopt;
    }
}

MachineDataFaults machineDataFaults(const std::string& databasePath)
{
    // Loads all three tables and keeps only their faults: the motor tables' faults first, then
    // Drive_CURRENT's.
    MachineDataFaults faults = loadMotorMachineTables(databasePath).faults;
    const MachineDataFaults drives = loadDriveCurrentTable(databasePath).faults;
    faults.unreadTables.insert(faults.unreadTables.end(), drives.unreadTables.begin(), drives.unreadTables.end());
    faults.badRows.insert(faults.badRows.end(), drives.badRows.begin(), drives.badRows.end());
    return faults;
}

} // namespace servosel
