#pragma once

#include "sizing/CalculationRun.h"

namespace servosel {

// The motor the user picks for the motion charts of a run, free of widgets: a suggestion, or a
// first-stage motor through its candidate line of the report or its catalogue row.

// The position in the first-stage list of the motor whose candidate line is row `row` of the
// run's calculation report; -1 for any other row.
int firstStageOfReportRow(MechanismKind kind, const RunState& run, int row);

// The position in the first-stage list of the motor at row `row` of the run's catalogue;
// -1 when that motor did not pass the first stage.
int firstStageOfCatalogueRow(const RunState& run, int row);

} // namespace servosel
