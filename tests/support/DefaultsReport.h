#pragma once

#include "views/RunReport.h"
#include "TestRuns.h"

#include <initializer_list>

namespace servosel::test {

// The filed report of the stored defaults of `kind` with the given rows changed, as the window
// holds it after "计算" on the shipped settings database. For the tests that link the views.
inline RunReportData defaultsReport(MechanismKind kind, std::initializer_list<RowChange> changes = {})
{
    const HeadlessRun run = runDefaults(kind, changes);
    return runReportData(kind, run.set, run.outcome, run.state);
}

} // namespace servosel::test
