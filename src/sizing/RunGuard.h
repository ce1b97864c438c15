#pragma once

#include "data/MechanismKind.h"
#include "data/SizingInputs.h"
#include "sizing/SizingTypes.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace servosel {

// The last guard of a run: no run reports complete on a quantity no machine has, whichever way
// the set came in (a settings table, a hand-made project, values typed before ranges existed).

// The first row of `kind` whose input, back in the row's own terms, lies outside the row's range.
std::optional<std::size_t> firstInputOutsideRange(MechanismKind kind, const SizingInputs& inputs);

// The symbol of the first result that is not a finite number, or that is an inertia or a time
// below zero; nothing when every result is possible.
std::optional<std::string_view> firstImpossibleResult(const SizingResult& result);

} // namespace servosel
