#pragma once

#include "data/MechanismKind.h"
#include "data/ValueRange.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace servosel {

// "> 0", "≥ 0", "(0, 1]", "[-90, 90]"; the words for a range with no bound ("任意有限数").
std::string valueRangeText(const ValueRange& range);

// "V 的取值范围：> 0" — the range of row `position` of a set of `kind`, named by its symbol.
std::string rowRangeText(MechanismKind kind, std::size_t position);

// What the window says when a value typed into row `position` falls outside the row's range:
// the row, its range, and that the previous value stays.
std::string typedValueOutOfRangeText(MechanismKind kind, std::size_t position);

// "the value -1 of V is out of range (V 的取值范围：> 0)" as the command line says it about a
// value it was given as `valueText` for row `position`.
std::string givenValueOutOfRangeText(MechanismKind kind, std::size_t position, std::string_view valueText);

} // namespace servosel
