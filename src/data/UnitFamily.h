#pragma once

#include <span>
#include <string_view>

namespace servosel {

// What kind of unit a parameter row takes: the units its drop-down offers and how a value in
// each of them is brought into SI units.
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

// The unit texts the drop-down offers for a family, in order. Empty for Density: its value is
// picked from the material list and its unit stays as stored.
std::span<const std::string_view> unitChoices(UnitFamily family);

// True when the family's drop-down offers exactly this text.
bool offersUnit(UnitFamily family, std::string_view unit);

// The value in SI units (m, m/s, s, kg, kg·m², kg/m³; forces, degrees and plain numbers as they
// are). A unit the drop-down offers converts by its own factor. Any other text, which a settings
// database or a hand-made file may hold, converts by single bytes at fixed positions, as stored
// designs always have: "m" as a length reads as millimetres, "kg/cm^3" as a density is divided
// by 10⁶, and a text that matches no rule stays unconverted.
double toSiUnits(UnitFamily family, double value, std::string_view unit);

} // namespace servosel
