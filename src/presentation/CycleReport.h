#pragma once

#include "cycle/CycleEvaluation.h"
#include "data/MechanismKind.h"
#include "data/MotorCatalogue.h"
#include "policy/MarginPolicy.h"
#include "presentation/CalculationReport.h"

namespace servosel {

// The duty cycle's calculation written out the way the run's report writes its own: each
// quantity as its formula and its value, segment by segment, then the torques of `motor` over
// the whole cycle when there is one (its verdict and its record), and its checks as a motor on
// its drive at the supply of `policy` (machineReportLines).
CalculationReport cycleCalculationReport(MechanismKind kind, const CyclePlan& plan, const MotorVerdict* verdict,
                                         const MotorRecord* motor, const MarginPolicy& policy);

} // namespace servosel
