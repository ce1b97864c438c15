#pragma once

#include "cycle/BrakingResistor.h"
#include "cycle/StrokeMachineShares.h"
#include "presentation/RunReport.h"
#include "presentation/SuggestionMargins.h"
#include "TestRuns.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace servosel::test {

// The drives of a settings database; a failed read fails the test.
inline DriveList storedDrives(const std::string& databasePath)
{
    auto drives = loadDriveCatalogue(databasePath);
    EXPECT_TRUE(drives) << databasePath;
    return drives.value_or({});
}

// The suggestions with their margins, motor-and-drive checks and braking resistors as the windows show them after a
// run, on the drives of `databasePath`.
inline TableContent shownSuggestions(const std::string& databasePath, const HeadlessRun& run)
{
    const auto resistors = strokeBrakingResistors(run.kind, run.outcome.inputs, run.result(), run.state.suggestedList,
                                                  storedDrives(databasePath), MarginPolicy{}.resistorFactor);
    const auto machines = strokeMachineShares(run.kind, run.outcome.inputs, run.result(), run.state.suggestedList,
                                              MarginPolicy{});
    return suggestionTableWithMargins(run.state.suggestedList, run.result(), machines, resistors, MarginPolicy{});
}

// The filed report of the stored defaults of `kind` with the given rows changed, as the window
// holds it after "计算" on the shipped settings database. For the tests that link the views.
inline RunReportData defaultsReport(MechanismKind kind, std::initializer_list<RowChange> changes = {})
{
    const HeadlessRun run = runDefaults(kind, changes);
    return runReportData(kind, run.set, run.outcome, run.state, storedDrives(shippedDatabasePath()), MarginPolicy{});
}

} // namespace servosel::test
