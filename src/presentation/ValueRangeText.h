#pragma once

#include "data/MechanismKind.h"
#include "data/ValueRange.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace servosel {

// "> 0", "≥ 0", "(0, 1]", "[-90, 90]"; the words for a range with no bound ("任意有限数").
std::string valueRangeText(const ValueRange& range);

// "V 的取值范围：> 0" — the range of a row named by its symbol; by position, of a set of `kind`.
std::string rowRangeText(std::string_view symbol, const ValueRange& range);
std::string rowRangeText(MechanismKind kind, std::size_t position);

// What a window says when a value typed into a row falls outside the row's range: the row, its
// range, and that the previous value stays.
std::string typedValueOutOfRangeText(std::string_view symbol, const ValueRange& range);
std::string typedValueOutOfRangeText(MechanismKind kind, std::size_t position);

// "V 的值 -1 超出范围（V 的取值范围：> 0）" as the command line says it about a value it was given
// as `valueText` for a row.
std::string givenValueOutOfRangeText(std::string_view symbol, const ValueRange& range, std::string_view valueText);
std::string givenValueOutOfRangeText(MechanismKind kind, std::size_t position, std::string_view valueText);

} // namespace servosel
