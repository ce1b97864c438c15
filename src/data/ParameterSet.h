#pragma once

#include "MechanismKind.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// One parameter of a mechanism: the value is in the unit of the row, exactly as entered.
struct ParamRow {
    std::string name;
    double value = 0.0;
    std::string unit; // at most kMaxUnitBytes bytes
    std::string description;

    bool operator==(const ParamRow&) const = default;
};

// The rows of one kind, in the order of its settings table; the engine reads them by position.
using ParameterSet = std::vector<ParamRow>;

// Unit texts are kept to 79 bytes, the size of the buffer the settings files were made for.
constexpr std::size_t kMaxUnitBytes = 79;

enum class UnitFamily {
    Speed,
    Length,
    Force,
    Time,
    Mass,
    Inertia,
    Plain,
    Angle,
    Density,
};

// The unit texts the unit editor offers for a family, in order; empty for Density.
std::span<const std::string_view> unitChoices(UnitFamily family);

// The fixed description, Greek name (empty when the database name stays) and unit family of
// one row of a kind's table.
struct RowSpec {
    std::string_view description;
    std::string_view fixedName;
    UnitFamily family;
};

// The rows a kind's set must have, in order; empty for None.
std::span<const RowSpec> kindRows(MechanismKind kind);

// Number of rows of a kind (18, 17, 16, 17); 0 for None.
int kindRowCount(MechanismKind kind);

// Position of the reducer-inertia row "JR" (15, 14, 13, 13); -1 for None.
int reducerInertiaRow(MechanismKind kind);

// Position of the density row whose value is picked from the material list
// (row 4 of the ball screw and the rack and pinion); -1 when the kind has none.
int densityRow(MechanismKind kind);

// Position of the conveyor's angle row, whose unit cell always shows "°"; -1 for other kinds.
int angleRow(MechanismKind kind);

// Sets the fixed descriptions and Greek names by position; rows beyond the kind's table,
// and every row when the kind is None, are left as they are. Idempotent.
void applyRowTexts(ParameterSet& set, MechanismKind kind);

// Appends the rows of the kind's settings table to `set`, then applies the fixed texts.
// Returns 0, -1 when the file cannot be opened, or SQLite's result code of the query;
// on failure nothing is appended.
int loadParameterSet(const std::string& databasePath, MechanismKind kind, ParameterSet& set);

} // namespace servosel
