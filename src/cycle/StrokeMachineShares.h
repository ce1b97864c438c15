#pragma once

#include "cycle/CyclePlan.h"
#include "data/MotorCatalogue.h"
#include "motordrive/MachineChecks.h"
#include "policy/MarginPolicy.h"
#include "sizing/SizingTypes.h"

#include <optional>
#include <vector>

namespace servosel {

// The motor-and-drive checks of each motor over the run's single stroke, laid out as a cycle
// (strokeCycle) the way the duty cycle's verdicts are; none for every motor when the stroke cannot
// be laid out (a run stopped before its times).
std::vector<std::optional<MachineShares>> strokeMachineShares(MechanismKind kind, const SizingInputs& inputs,
                                                              const SizingResult& result, const MotorList& motors,
                                                              const MarginPolicy& policy);

} // namespace servosel
