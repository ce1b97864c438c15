#pragma once

#include "cycle/CycleEvaluation.h"
#include "cycle/CycleProfile.h"
#include "views/TableContent.h"

#include <string>
#include <vector>

namespace servosel {

// How the numbers of a table are written: formatNumber for a person, formatRoundTrip for a
// file that is read back.
using NumberFormat = std::string (*)(double);

// One row per segment: its number, type, start, duration, distance, peak speed, whether it is
// triangular, its load inertia and its static torque.
TableContent cycleSegmentTable(const CyclePlan& plan, NumberFormat number);

// One row per motor, in the verdicts' order: the models, the cycle's figures, the largest share
// of the margin policy's limits (toned as the suggestions' margins) and the result, "通过" or
// the failed checks by name ("rms,peak").
TableContent cycleVerdictTable(const std::vector<MotorVerdict>& motors, NumberFormat number);

// One row per sample: time, speed and torque.
TableContent cycleProfileTable(const std::vector<ProfileSample>& profile, NumberFormat number);

} // namespace servosel
