#pragma once

#include "cycle/BrakingResistor.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/CycleProfile.h"
#include "presentation/NumberFormat.h"
#include "presentation/TableContent.h"

#include <optional>

#include <string>
#include <vector>

namespace servosel {

// One row per segment: its number, type, start, duration, distance, peak speed, whether it is
// triangular, its load inertia and its static torque.
TableContent cycleSegmentTable(const CyclePlan& plan, NumberFormat number);

// One row per motor, in the verdicts' order: the models, the cycle's figures, the largest share
// of every check (toned as the suggestions' margins), the motor-and-drive columns
// (MachineColumns.h), the braking resistor's columns (ResistorColumns.h) from `resistors`, which holds one per catalogue record by
// catalogue index, and the result, "通过" or the failed checks by name ("rms,peak").
TableContent cycleVerdictTable(const std::vector<MotorVerdict>& motors,
                               const std::vector<std::optional<BrakingResistor>>& resistors, NumberFormat number);

// One row per sample: time, speed and torque.
TableContent cycleProfileTable(const std::vector<ProfileSample>& profile, NumberFormat number);

} // namespace servosel
