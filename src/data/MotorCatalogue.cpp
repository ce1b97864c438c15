/*
 * Reads the shipped motor catalogue and the density table from the settings database, and serves
 * the fixed material choice texts. loadMotorCatalogue turns each Motor_PARAM row into a
 * MotorRecord through motorFromCells, which walks motorFields() in column order. It then
 * overwrites the model names by row position and joins each motor's machine data and drive current
 * by its model pair. The material texts are built from kMaterials. materialEntryFor maps a cell's
 * text back to an index in that table. The positional fix-ups rely on the database rows being in
 * the same order as the fixed tables.
 */
#include "data/MotorCatalogue.h"

#include "data/MachineTables.h"
#include "data/MotorFields.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"

#include <algorithm>
#include <array>

namespace servosel {

namespace {

struct Material {
    std::string_view name;
    std::string_view density; // kg/m³, as the choice list shows it
};

// Index i here is the entry index that materialEntryFor returns and the name that
// applyMaterialNames gives density row i, so the order must follow SYS_DENSITY. The sixteen
// densities are distinct, so a density picks at most one entry.
constexpr std::array<Material, 16> kMaterials{{
    {"锇(Os)", "22660"},
    {"铱(Ir)", "22650"},
    {"铂(Pt)", "21450"},
    {"金(Au)", "19300"},
    {"钨(W)", "19250"},
    {"铀(U)", "19050"},
    {"汞(Hg)", "13580"},
    {"钯(Pd)", "12023"},
    {"铅(Pb)", "11340"},
    {"银(Ag)", "10490"},
    {"铜(Cu)", "8960"},
    {"铁(Fe)", "7870"},
    {"锡(Sn)", "7310"},
    {"钛(Ti)", "4507"},
    {"铝(Al)", "2700"},
    {"钻石(*)", "3500"},
}};

constexpr std::string_view kMotorTable = "Motor_PARAM";
constexpr std::string_view kDensityTable = "SYS_DENSITY";

} // namespace

std::span<const std::string_view> materialNames()
{
    // Built once on the first call. The returned span points into static storage, so it stays
    // valid for the whole run.
    static const auto names = [] {
        std::array<std::string_view, kMaterials.size()> result;
        std::ranges::transform(kMaterials, result.begin(), &Material::name);
        return result;
    }();
    return names;
}

std::span<const std::string_view> materialList()
{
    // The strings are owned here and joined as name then density, e.g. "铜(Cu)" + "8960" gives
    // "铜(Cu)8960". The views below point into them, so this static must be initialized first.
    static const auto entries = [] {
        std::array<std::string, kMaterials.size()> result;
        std::ranges::transform(kMaterials, result.begin(), [](const Material& material) {
            return std::string(material.name) + std::string(material.density);
        });
        return result;
    }();
    static const auto views = [] {
        std::array<std::string_view, kMaterials.size()> result;
        std::ranges::copy(entries, result.begin());
        return result;
    }();
    return views;
}

std::span<const std::string_view> shownMaterialList()
{
    // Unlike materialList, the names are translated again on every call. Reassigning the strings
    // invalidates the views handed out by the previous call.
    static std::array<std::string, kMaterials.size()> entries;
    static std::array<std::string_view, kMaterials.size()> views;
    for (std::size_t i = 0; i < kMaterials.size(); ++i) {
        entries[i] = translate(kDatabaseTextContext, std::string(kMaterials[i].name).c_str()) +
                     std::string(kMaterials[i].density);
        views[i] = entries[i];
    }
    return views;
}

// The cell index advances in step with motorFields(), so the field table must list the columns in
// Motor_PARAM's order. A number cell is read by atof rules, so an empty or non-numeric cell
// becomes 0.
MotorRecord motorFromCells(const RowCells& cells)
{
    MotorRecord record;
    int column = 0;
    for (const MotorField& field : motorFields()) {
        if (field.text)
            record.*field.text = cells.text(column);
        else
            record.*field.number = readNumber(cells.raw(column));
        ++column;
    }
    return record;
}

// Traces: "铜(Cu)8960" matches entry 10 exactly; "8960" is numeric and its density also finds entry
// 10; "abc" has no ')' and is not numeric, giving -1. An empty text counts as numeric and reads as
// 0, which matches no density, giving -1.
int materialEntryFor(std::string_view text)
{
    const auto entries = materialList();
    const auto equal = std::ranges::find(entries, text);
    if (equal != entries.end())
        return static_cast<int>(equal - entries.begin());
    const std::string_view number = isNumericText(text) ? text : afterClosingParenthesis(text);
    if (!isNumericText(number))
        return -1;
    const double density = readNumber(number);
    const auto same = std::ranges::find_if(kMaterials, [density](const Material& material) {
        return readNumber(material.density) == density;
    });
    return same != kMaterials.end() ? static_cast<int>(same - kMaterials.begin()) : -1;
}

MotorMachine motorMachineOf(const MotorRecord& motor)
{
    return {{motor.ratedTorque, motor.maxTorque, motor.ratedSpeed, motor.maxSpeed},
            motor.electrical,
            motor.intermittentCurve,
            motor.continuousCurve};
}

// A failed query returns its error with no partial list. The fixed names go on before the machine
// tables are joined, because the join's key is the driveModel/motorModel pair. A motor without a
// machine entry keeps its empty optionals.
Result<MotorList, DatabaseError> loadMotorCatalogue(const std::string& databasePath)
{
    MotorList list;
    auto read = queryTable(databasePath, kMotorTable, [&list](const RowCells& cells) {
        list.push_back(motorFromCells(cells));
    });
    if (!read)
        return Failure(std::move(read).error());
    applyModelNames(list);
    const MotorMachineTables machines = loadMotorMachineTables(databasePath);
    for (MotorRecord& motor : list) {
        const auto found = machines.motors.find({motor.driveModel, motor.motorModel});
        if (found == machines.motors.end())
            continue;
        motor.electrical = found->second.electrical;
        motor.intermittentCurve = found->second.intermittentCurve;
        motor.continuousCurve = found->second.continuousCurve;
    }
    joinDriveCurrents(list, loadDriveCurrentTable(databasePath));
    return list;
}

Result<DensityList, DatabaseError> loadDensityTable(const std::string& databasePath)
{
    DensityList list;
    // Column 0 is the material, column 1 the density and column 2 the note. The note is cut to
    // kMaxNoteBytes without splitting a UTF-8 character.
    auto read = queryTable(databasePath, kDensityTable, [&list](const RowCells& cells) {
        list.push_back(DensityRecord{
            .material = cells.text(0),
            .density = readNumber(cells.raw(1)),
            .note = cutToBytes(cells.text(2), kMaxNoteBytes),
        });
    });
    if (!read)
        return Failure(std::move(read).error());
    return list;
}

// Positional: records beyond the 41 fixed pairs keep their database names, and a shorter list
// takes only the first pairs.
void applyModelNames(MotorList& list)
{
    const auto names = modelNames();
    for (std::size_t i = 0; i < list.size() && i < names.size(); ++i) {
        list[i].driveModel = names[i].driveModel;
        list[i].motorModel = names[i].motorModel;
    }
}

// The same positional rule as applyModelNames, over the 16 material names.
void applyMaterialNames(DensityList& list)
{
    const auto names = materialNames();
    for (std::size_t i = 0; i < list.size() && i < names.size(); ++i)
        list[i].material = names[i];
}

} // namespace servosel
