#pragma once

#include "cycle/BrakingResistor.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/DutyCycle.h"
#include "data/DriveCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "policy/MarginPolicy.h"

#include <optional>
#include <string>
#include <vector>

namespace servosel {

// A session's duty cycle laid out on the parameter set of a run, as the cycle window and the
// filed report show it.
struct CycleSection {
    CycleResult<CycleEvaluation> evaluated = CycleEvaluation{}; // the plan and every motor's verdict, or why there are none
    std::optional<std::size_t> chartMotorIndex; // the chart's motor in the catalogue; none without a motor
    MotorRecord chartMotor;                     // its record; empty model when there is none
    // Each catalogue record's braking resistor, by catalogue index; none for a drive the
    // settings database does not describe, and none at all without verdicts.
    std::vector<std::optional<BrakingResistor>> resistors;
};

// The first fault the cycle file's reader would find in the cycle on a mechanism of `kind` (a
// value out of its range, no move at all); none for a cycle that reads back as it is.
std::optional<CycleError> cycleProblem(const DutyCycle& cycle, MechanismKind kind);

// The verdicts with the passing motors first, each group in catalogue order.
std::vector<MotorVerdict> passingFirst(std::vector<MotorVerdict> verdicts);

// The motor whose curves a cycle shows: the picked one (a catalogue index) when the verdicts
// hold it, else the first passing motor, else the first; null when there are no verdicts.
const MotorVerdict* cycleChartVerdict(const std::vector<MotorVerdict>& verdicts, std::optional<std::size_t> picked);

// The cycle on the set of `kind` against every motor of `catalogue` under `policy`, with its
// chart motor and the braking resistors of the drives in `drives` (sized with the policy's
// resistor factor).
CycleSection cycleSection(MechanismKind kind, const ParameterSet& set, const DutyCycle& cycle,
                          const MotorList& catalogue, const DriveList& drives, const MarginPolicy& policy,
                          std::optional<std::size_t> picked = std::nullopt);

// One line of the cycle's figures: its time and top speed, and for a motor its RMS and peak
// torque and the energy it regenerates.
std::string cycleSummary(const CyclePlan& plan, const MotorVerdict* motor);

} // namespace servosel
