#include "data/UnitFamily.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace servosel {

namespace {

using enum UnitFamily;

// A value becomes SI by one multiplication and up to two divisions, made in this order. The
// steps stay apart because x / 100 / 60 and x / 6000 round differently, and every stored design
// must keep giving the numbers it always gave.
struct ToSi {
    double multiplier = 1.0;
    double divisor = 1.0;
    double secondDivisor = 1.0;
};

double scaled(double value, const ToSi& toSi)
{
    return value * toSi.multiplier / toSi.divisor / toSi.secondDivisor;
}

struct Unit {
    std::string_view text;
    ToSi toSi;
};

// The units a drop-down offers, with their texts alone for the drop-down itself.
template <std::size_t N>
struct UnitList {
    std::array<Unit, N> units;
    std::array<std::string_view, N> texts{};

    constexpr explicit UnitList(const std::array<Unit, N>& offered) : units(offered)
    {
        for (std::size_t i = 0; i < N; ++i)
            texts[i] = offered[i].text;
    }
};

// How a unit text outside the list converts: the bytes of `pattern` other than '?' must stand
// at the same positions of the text; a position at or beyond the end of the text never
// matches. The first rule that matches applies.
struct StoredTextRule {
    std::string_view pattern;
    ToSi toSi;
};

bool matches(std::string_view unit, std::string_view pattern)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '?' && (i >= unit.size() || unit[i] != pattern[i]))
            return false;
    }
    return true;
}

constexpr UnitList kSpeedUnits{std::array{
    Unit{"m/min", {.divisor = 60}},
    Unit{"m/sec", {}},
    Unit{"cm/min", {.divisor = 100, .secondDivisor = 60}},
    Unit{"cm/sec", {.divisor = 100}},
}};
constexpr UnitList kLengthUnits{std::array{
    Unit{"mm", {.divisor = 1000}},
    Unit{"cm", {.divisor = 100}},
}};
constexpr UnitList kForceUnits{std::array{Unit{"N", {}}}};
constexpr UnitList kTimeUnits{std::array{
    Unit{"min", {.multiplier = 60}},
    Unit{"sec", {}},
}};
constexpr UnitList kMassUnits{std::array{
    Unit{"kg", {}},
    Unit{"g", {.divisor = 1000}},
}};
constexpr UnitList kInertiaUnits{std::array{
    Unit{"kg*m^2", {}},
    Unit{"kg*cm^2", {.divisor = 10000}},
}};
// A row without a unit shows a single blank.
constexpr UnitList kPlainUnits{std::array{Unit{" ", {}}}};
constexpr UnitList kAngleUnits{std::array{Unit{"°", {}}}};
constexpr UnitList kNoUnits{std::array<Unit, 0>{}};

constexpr std::array kStoredSpeeds{
    StoredTextRule{"c??m", {.divisor = 100, .secondDivisor = 60}},
    StoredTextRule{"c??s", {.divisor = 100}},
    StoredTextRule{"m?m", {.divisor = 60}},
};
constexpr std::array kStoredLengths{
    StoredTextRule{"m", {.divisor = 1000}},
    StoredTextRule{"c", {.divisor = 100}},
};
constexpr std::array kStoredTimes{StoredTextRule{"m", {.multiplier = 60}}};
constexpr std::array kStoredMasses{StoredTextRule{"g", {.divisor = 1000}}};
constexpr std::array kStoredInertias{StoredTextRule{"???c", {.divisor = 10000}}};
constexpr std::array kStoredDensities{StoredTextRule{"???c", {.divisor = 1000000}}};

struct FamilyUnits {
    UnitFamily family;
    std::span<const Unit> units;
    std::span<const std::string_view> texts;
    std::span<const StoredTextRule> storedTexts;
};

// In the order of the enumeration, so that a family is found by its value.
constexpr std::array kFamilies{
    FamilyUnits{Speed, kSpeedUnits.units, kSpeedUnits.texts, kStoredSpeeds},
    FamilyUnits{Length, kLengthUnits.units, kLengthUnits.texts, kStoredLengths},
    FamilyUnits{Force, kForceUnits.units, kForceUnits.texts, {}},
    FamilyUnits{Time, kTimeUnits.units, kTimeUnits.texts, kStoredTimes},
    FamilyUnits{Mass, kMassUnits.units, kMassUnits.texts, kStoredMasses},
    FamilyUnits{Inertia, kInertiaUnits.units, kInertiaUnits.texts, kStoredInertias},
    FamilyUnits{Plain, kPlainUnits.units, kPlainUnits.texts, {}},
    FamilyUnits{Angle, kAngleUnits.units, kAngleUnits.texts, {}},
    FamilyUnits{Density, kNoUnits.units, kNoUnits.texts, kStoredDensities},
};

constexpr bool inEnumerationOrder()
{
    for (std::size_t i = 0; i < kFamilies.size(); ++i) {
        if (static_cast<std::size_t>(kFamilies[i].family) != i)
            return false;
    }
    return true;
}
static_assert(inEnumerationOrder());

const FamilyUnits& unitsOf(UnitFamily family)
{
    return kFamilies[static_cast<std::size_t>(family)];
}

} // namespace

std::span<const std::string_view> unitChoices(UnitFamily family)
{
    return unitsOf(family).texts;
}

bool offersUnit(UnitFamily family, std::string_view unit)
{
    const auto texts = unitsOf(family).texts;
    return std::find(texts.begin(), texts.end(), unit) != texts.end();
}

double toSiUnits(UnitFamily family, double value, std::string_view unit)
{
    const FamilyUnits& units = unitsOf(family);
    for (const Unit& offered : units.units) {
        if (offered.text == unit)
            return scaled(value, offered.toSi);
    }
    for (const StoredTextRule& rule : units.storedTexts) {
        if (matches(unit, rule.pattern))
            return scaled(value, rule.toSi);
    }
    return value;
}

} // namespace servosel
