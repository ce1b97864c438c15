#pragma once

#include "cycle/DutyCycle.h"
#include "data/SizingInputs.h"
#include "sizing/SizingTypes.h"

namespace servosel {

// The single stroke of a run as a cycle of one move: the stroke S forward at the table's V, tA
// and tD, then standstill for the rest of the stroke time tP. The move leaves speed, ramps and
// force to the table, so the cycle follows the same table that gave `inputs` and `result`.
DutyCycle strokeCycle(const SizingInputs& inputs, const SizingResult& result);

} // namespace servosel
