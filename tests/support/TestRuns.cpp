/*
 * Runs the sizing calculation without a window, on a settings database or on a motor list, and
 * keeps the kind, inputs, outcome and state together in a HeadlessRun. runDefaults loads a kind's
 * stored parameter set, applies the test's row changes and runs it. catalogueSql writes a motor
 * list as SQL for a TestDatabase.
 */
#include "TestRuns.h"

#include "data/NumberText.h"

#include <gtest/gtest.h>

namespace servosel::test {

ParameterSet storedSet(const std::string& databasePath, MechanismKind kind)
{
    auto loaded = loadParameterSet(databasePath, kind);
    EXPECT_TRUE(loaded) << databasePath;
    // A failed load fails the test but still returns an empty set, so the run goes on with no
    // rows.
    return std::move(loaded).value_or({});
}

HeadlessRun headlessRunWithInputs(const std::string& databasePath, MechanismKind kind, const ParameterSet& set)
{
    HeadlessRun run{kind, set, {}, {}};
    run.outcome = runSizing(databasePath, kind, set, run.state);
    return run;
}

RunState headlessRun(const std::string& databasePath, MechanismKind kind, const ParameterSet& set)
{
    return headlessRunWithInputs(databasePath, kind, set).state;
}

HeadlessRun headlessRunOnCatalogue(const MotorList& catalogue, MechanismKind kind, const ParameterSet& set)
{
    HeadlessRun run{kind, set, {}, {}};
    run.outcome = runSizingOnCatalogue(catalogue, kind, set, run.state);
    return run;
}

HeadlessRun runDefaults(MechanismKind kind, std::initializer_list<RowChange> changes, const std::string& databasePath)
{
    ParameterSet set = storedSet(databasePath, kind);
    for (const RowChange& change : changes)
        set.at(change.row).value = change.value;
    return headlessRunWithInputs(databasePath, kind, set);
}

namespace {

// Each single quote is doubled, the SQL escape: it's becomes 'it''s'.
std::string quoted(const std::string& text)
{
    std::string sql = "'";
    for (const char c : text)
        sql += c == '\'' ? std::string("''") : std::string(1, c);
    return sql + "'";
}

} // namespace

std::string catalogueSql(const MotorList& catalogue)
{
    // Every column is TEXT; the numbers go in as quoted formatRoundTrip text, in the order of this
    // CREATE statement.
    std::string sql = "CREATE TABLE Motor_PARAM (drive TEXT, motor TEXT, power TEXT, rated TEXT, maxTorque TEXT, "
                      "ratedSpeed TEXT, maxSpeed TEXT, JM TEXT, EC TEXT, flange TEXT, Trms TEXT, TA TEXT, TD TEXT, "
                      "Pr TEXT, EA TEXT, ED TEXT, EE TEXT, ER TEXT);\n";
    for (const MotorRecord& m : catalogue) {
        sql += "INSERT INTO Motor_PARAM VALUES (" + quoted(m.driveModel) + ", " + quoted(m.motorModel);
        for (const double value : {m.power, m.ratedTorque, m.maxTorque, m.ratedSpeed, m.maxSpeed, m.rotorInertia,
                                   m.capacitorEnergy, m.flange, m.Trms, m.TA, m.TD, m.Pr, m.EA, m.ED, m.EE, m.ER})
            sql += ", " + quoted(formatRoundTrip(value));
        sql += ");\n";
    }
    return sql;
}

} // namespace servosel::test
