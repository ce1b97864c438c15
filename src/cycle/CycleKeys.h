#pragma once

// The keys of a cycle and the ranges of their values: the reader checks a file against them,
// the writer writes them, and the planner checks the values it takes from the table.

#include "cycle/CycleError.h"
#include "cycle/DutyCycle.h"
#include "data/MechanismKind.h"
#include "sizing/SizingTypes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace servosel {

// What a number may be.
enum class ValueBound {
    Any,
    Positive,
    NotNegative,
    Distance, // not 0; on the roller and the conveyor, which move forward only, greater than 0
    Fraction, // 0 to 1
    Angle,    // -90 to 90
};

// The sizes a machine's value can have: a move of 1e-300 mm or a counterweight of 1e300 kg is a
// typing error, not a machine. `smallest` bounds the size of a value that must not be 0 (the
// others may be 0 and as small as they like); `largest` bounds every value's size.
struct MachineScale {
    double smallest = 0.0;
    double largest = 0.0;
};

// One number key of a record: its name, its range, whether only the ball screw and the rack
// take it, and where its value goes — a plain value (0 when left out), or one that follows a
// row of the parameter table when left out.
template <typename Record>
struct CycleKey {
    std::string_view name;
    ValueBound bound;
    MachineScale scale;
    bool linearAxisOnly = false;
    bool required = false;
    double Record::*value = nullptr;
    std::optional<double> Record::*fromTable = nullptr;
    std::string_view tableRow = {};
    // The table row's value in the cycle's unit.
    double (*tableValue)(const SizingInputs&) = nullptr;
};

// The first key of a move and of a dwell names the segment's type.
std::span<const CycleKey<CycleMove>> moveKeys();
std::span<const CycleKey<CycleDwell>> dwellKeys();
std::span<const CycleKey<CycleAxis>> axisNumberKeys();

inline constexpr std::string_view kBrakeKey = "brakeInDwell";
inline constexpr std::string_view kAxisKey = "axis";
inline constexpr std::string_view kSegmentsKey = "segments";

// The ball screw and the rack: axes that may be inclined, carry a payload and feel a force.
bool isLinearAxis(MechanismKind kind);

// The roller and the conveyor.
bool movesForwardOnly(MechanismKind kind);

// "segments[2]" + "accel" -> "segments[2].accel"; an empty place is the document itself.
std::string joinPlace(const std::string& place, std::string_view key);

// "segments[2]".
std::string segmentPlace(std::size_t index);

// The fault of a value outside its bound or its machine scale, or none; a number that is not
// finite is always refused. The caller names the place, so that a value within its bound costs
// no text.
std::optional<CycleError> checkBound(double value, ValueBound bound, MachineScale scale, MechanismKind kind);

} // namespace servosel
