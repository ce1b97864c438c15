#pragma once

#include "sizing/SizingTypes.h"

namespace servosel {

// Computes the kind's quantities into `result`, in the order and grouping of the kind's
// formulas. Returns false when the constant-speed time tE is negative: then only dS, dP, tR
// and tE have been written, and the caller tells the user so.
bool computeQuantities(MechanismKind kind, const SizingInputs& inputs, SizingResult& result);

// Whether a run that stopped on a negative constant-speed time has written `field` (ΔS, ΔP, tR
// and tE); every other field still holds what an earlier run left there.
bool computedBeforeStop(double SizingResult::*field);

} // namespace servosel
