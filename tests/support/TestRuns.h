#pragma once

#include "sizing/CalculationRun.h"
#include "TestDatabase.h"

#include <cstddef>
#include <initializer_list>
#include <string>

namespace servosel::test {

// The default set of a kind as the settings database holds it; a failed read fails the test.
ParameterSet storedSet(const std::string& databasePath, MechanismKind kind);

// What one calculation without the window leaves behind: the set it ran on, the lists and the
// results, and the outcome with the converted inputs.
struct HeadlessRun {
    MechanismKind kind = MechanismKind::None;
    ParameterSet set;
    RunState state;
    RunOutcome outcome;

    // The result record of the run's kind.
    const SizingResult& result() const { return state.results.at(static_cast<std::size_t>(kindNumber(kind) - 1)); }
};

// One calculation of `set` as the window's "计算" makes it, on the database's catalogue.
HeadlessRun headlessRunWithInputs(const std::string& databasePath, MechanismKind kind, const ParameterSet& set);

// The same, for the lists and the results only.
RunState headlessRun(const std::string& databasePath, MechanismKind kind, const ParameterSet& set);

// The same on a catalogue already read.
HeadlessRun headlessRunOnCatalogue(const MotorList& catalogue, MechanismKind kind, const ParameterSet& set);

struct RowChange {
    std::size_t row;
    double value;
};

// The stored defaults of `kind` with the given rows' values changed, calculated on the same
// database.
HeadlessRun runDefaults(MechanismKind kind, std::initializer_list<RowChange> changes = {},
                        const std::string& databasePath = shippedDatabasePath());

// SQL that makes a Motor_PARAM table holding `catalogue`, for a TestDatabase.
std::string catalogueSql(const MotorList& catalogue);

} // namespace servosel::test
