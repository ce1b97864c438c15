#pragma once

#include "data/MechanismKind.h"
#include "data/UnitFamily.h"
#include "data/ValueRange.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace servosel {

struct SizingInputs;

// Which name the parameter table shows for a row. The settings tables are ASCII, so the rows
// whose symbol is Greek show their symbol whatever name the stored set gives them; every other
// row keeps its stored name (the calculator finds the reducer inertia by its stored name "JR").
enum class ShownName {
    Stored,
    Symbol,
};

// How a row's value, once in SI units, feeds its input.
enum class Feed {
    Value,
    Reciprocal, // the reduction ratio RN feeds 1/RN
};

// One row of a mechanism's parameter set: what the parameter table, its editors, the sizing,
// the command line and project files know about it.
struct MechanismRow {
    std::string_view symbol; // the quantity as the calculation report writes it ("V", "ρ", "JR")
    ShownName shownName;
    double defaultValue; // the default set of the shipped settings
    std::string_view defaultUnit;
    UnitFamily family;
    ValueRange range; // the values the row can physically take, in any of its units
    double SizingInputs::*field; // the input the row feeds
    Feed feed;
    std::string_view description;
};

// The rows a kind's set must have, in the order of its settings table; empty for None.
std::span<const MechanismRow> kindRows(MechanismKind kind);

// Number of rows of a kind (18, 17, 16, 17); 0 for None.
int kindRowCount(MechanismKind kind);

// Position of the reducer-inertia row "JR" (15, 14, 13, 13); -1 for None.
int reducerInertiaRow(MechanismKind kind);

// Position of the density row whose value is picked from the material list
// (row 4 of the ball screw and the rack and pinion); -1 when the kind has none.
int densityRow(MechanismKind kind);

// Position of the conveyor's angle row, whose unit cell always shows "°"; -1 for other kinds.
int angleRow(MechanismKind kind);

// The name the row shows whatever the stored set holds; empty when the stored name stays.
std::string_view fixedName(const MechanismRow& row);

// The unit texts a row takes from a project file or the command line: the units its drop-down
// offers, then its default unit when the drop-down does not offer it (the conveyor's "deg",
// the density's "kg/m^3"). A row without units takes its blank alone.
std::vector<std::string_view> acceptedUnits(const MechanismRow& row);

// Whether row `position` of a set of `kind` can hold the value. Rows beyond the kind's table
// feed nothing and hold any value.
bool rowTakesValue(MechanismKind kind, std::size_t position, double value);

// Whether row `position` of a set of `kind` takes the unit text. Rows beyond the kind's table
// feed nothing and take any text.
bool rowTakesUnit(MechanismKind kind, std::size_t position, std::string_view unit);

} // namespace servosel
