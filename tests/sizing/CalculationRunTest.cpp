#include "sizing/CalculationRun.h"
#include "RecordPrinting.h"
#include "SampleRuns.h"
#include "TestRuns.h"
#include "presentation/RunTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace servosel {
namespace {

using test::catalogueSql;
using test::MotorBuilder;
using test::smallBallScrewSet;
using test::smallCatalogue;
using test::TestDatabase;

// Leftovers of an earlier run, which a new run must not keep.
RunState staleState()
{
    RunState state;
    const MotorRecord stale = MotorBuilder("stale");
    state.runCatalogue = {stale};
    state.firstStageList = {stale};
    state.suggestedList = {stale, stale};
    return state;
}

MotorList loadedCatalogue(const std::string& path)
{
    auto loaded = loadMotorCatalogue(path);
    EXPECT_TRUE(loaded) << path;
    return std::move(loaded).value_or({});
}

// smallBallScrewSet() in SI units: the millimetres divided by 1000, the rest as they stand.
SizingInputs smallBallScrewInputs()
{
    SizingInputs in;
    in.invRN = 1;
    in.V = 0.5;
    in.S = 0.5;
    in.rho = 7800;
    in.mu = 0.1;
    in.eta = 0.9;
    in.tA = 0.1;
    in.tD = 0.1;
    in.tS = 0.2;
    in.ML = 10;
    in.MT = 5;
    in.PB = 0.01;
    in.LB = 0.5;
    in.DB = 0.02;
    return in;
}

TEST(CalculationRun, SuggestionCountText)
{
    EXPECT_EQ(suggestionCountText(0), "建议选配组数:0");
    EXPECT_EQ(suggestionCountText(12), "建议选配组数:12");
}

TEST(CalculationRun, ScreensTheReloadedCatalogue)
{
    const TestDatabase db(catalogueSql(smallCatalogue()));
    const ParameterSet set = smallBallScrewSet();
    RunState state = staleState();

    const RunOutcome outcome = runSizing(db.path(), MechanismKind::BallScrew, set, state);

    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.catalogueError);
    EXPECT_EQ(runCountText(outcome, state), "建议选配组数:1");
    EXPECT_EQ(outcome.inputs, smallBallScrewInputs());
    // The ball-screw formulas on these inputs in doubles, from expected_quantities.py, with
    // the exact values beside them.
    SizingResult expected;
    expected.dS = 0x1.47ae147ae147bp-7; // PB / RN; exact 0.01
    expected.dP = 0x1.0c6f7a0b5ed8dp-20; // ΔS / 10000; exact 1e-6
    expected.tR = 0x1.3333333333333p-6; // 3 / 160; exact 0.01875
    expected.tE = 0x1.ccccccccccccdp-1; // S / V - (tA + tD) / 2; exact 0.9
    expected.NV = 0x1.7700000000000p+11; // 60 V / ΔS; exact 3000
    expected.tM = 0x1.1e66666666667p+0; // tE + tA + tD + tR; exact 1.11875
    expected.tP = 0x1.519999999999ap+0; // tM + tS; exact 1.31875
    expected.JB = 0x1.00f28ec49b5f8p-14; // π LB ρ DB^4 / 32; exact 6.12610557e-5
    expected.JF = 0x1.3eba98e10ff8fp-15; // (MT + ML) (ΔS / 2π)^2; exact 3.7995445162141494e-5
    expected.JL = 0x1.a04fdb35235c0p-14; // JS + JR + JC + JB / RN^2 + JF; exact 9.9256500862141494e-5
    expected.TL = 0x1.a9e8393a94fddp-6; // ((MT + ML) μ g + F) (ΔS / 2π) / η; exact 0.025995307815108384
    EXPECT_EQ(state.results[0], expected);
    for (int other = 1; other < kKindCount; ++other)
        EXPECT_EQ(state.results[other], SizingResult{});

    ASSERT_EQ(state.runCatalogue.size(), 3u);
    ASSERT_EQ(state.firstStageList.size(), 2u);
    ASSERT_EQ(state.suggestedList.size(), 1u);
    EXPECT_EQ(state.suggestedList[0], state.firstStageList[0]);
    EXPECT_EQ(state.runCatalogue[0], state.firstStageList[0]);
    EXPECT_EQ(state.runCatalogue[1], state.firstStageList[1]);
    EXPECT_EQ(state.runCatalogue[2], loadedCatalogue(db.path())[2]);
    EXPECT_EQ(state.runCatalogue[2].Trms, 13.0);
}

TEST(CalculationRun, UnreadableCatalogueSuggestsNothing)
{
    const TestDatabase withoutCatalogue("CREATE TABLE SYS_DENSITY (material TEXT, density TEXT, note TEXT);");
    const struct {
        std::string path;
        DatabaseFailure failure;
    } cases[] = {
        {withoutCatalogue.path(), DatabaseFailure::CannotRead},
        {(withoutCatalogue.folder() / "missing.qvt").string(), DatabaseFailure::CannotOpen},
    };
    for (const auto& [path, failure] : cases) {
        SCOPED_TRACE(path);
        RunState state = staleState();
        const RunOutcome outcome = runSizing(path, MechanismKind::BallScrew, smallBallScrewSet(), state);
        EXPECT_TRUE(outcome.completed);
        ASSERT_TRUE(outcome.catalogueError);
        EXPECT_EQ(outcome.catalogueError->failure, failure);
        EXPECT_EQ(outcome.catalogueError->table, "Motor_PARAM");
        EXPECT_EQ(runCountText(outcome, state), "建议选配组数:0");
        EXPECT_TRUE(state.runCatalogue.empty());
        EXPECT_TRUE(state.firstStageList.empty());
        EXPECT_TRUE(state.suggestedList.empty());
        EXPECT_EQ(state.results[0].NV, 3000);
    }
}

TEST(CalculationRun, NoLoadedSetComputesNothing)
{
    const TestDatabase db(catalogueSql(smallCatalogue()));
    RunState state = staleState();

    const RunOutcome outcome = runSizing(db.path(), MechanismKind::None, smallBallScrewSet(), state);

    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(runCountText(outcome, state), "建议选配组数:0");
    EXPECT_EQ(outcome.inputs, SizingInputs{});
    EXPECT_EQ(state.results, KindResults{});
    EXPECT_EQ(state.runCatalogue, loadedCatalogue(db.path()));
    EXPECT_TRUE(state.firstStageList.empty());
    EXPECT_TRUE(state.suggestedList.empty());
}

TEST(CalculationRun, SecondRunRepeatsTheFirst)
{
    const TestDatabase db(catalogueSql(smallCatalogue()));
    RunState state;
    const RunOutcome first = runSizing(db.path(), MechanismKind::BallScrew, smallBallScrewSet(), state);
    const RunState afterFirst = state;
    const RunOutcome second = runSizing(db.path(), MechanismKind::BallScrew, smallBallScrewSet(), state);

    EXPECT_EQ(second.completed, first.completed);
    EXPECT_EQ(runCountText(second, state), runCountText(first, afterFirst));
    EXPECT_EQ(second.inputs, first.inputs);
    EXPECT_EQ(state.runCatalogue, afterFirst.runCatalogue);
    EXPECT_EQ(state.firstStageList, afterFirst.firstStageList);
    EXPECT_EQ(state.suggestedList, afterFirst.suggestedList);
    EXPECT_EQ(state.results, afterFirst.results);
    EXPECT_EQ(state.runCatalogue.size(), 3u);
}

// A stroke of 40 mm at 0.5 m/s is shorter than the ramps: tE = 0.08 - 0.1 s.
TEST(CalculationRun, NegativeConstantSpeedTimeStopsTheRun)
{
    const TestDatabase db(catalogueSql(smallCatalogue()));
    RunState state;
    runSizing(db.path(), MechanismKind::BallScrew, smallBallScrewSet(), state);
    const SizingResult previous = state.results[0];
    ASSERT_EQ(state.suggestedList.size(), 1u);

    const RunOutcome outcome = runSizing(db.path(), MechanismKind::BallScrew, smallBallScrewSet(40), state);

    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(runCountText(outcome, state), "");
    EXPECT_TRUE(state.firstStageList.empty());
    EXPECT_TRUE(state.suggestedList.empty());
    EXPECT_EQ(state.runCatalogue, loadedCatalogue(db.path()));

    const SizingResult& stopped = state.results[0];
    EXPECT_LT(stopped.tE, 0.0);
    SizingResult expected = previous;
    expected.dS = stopped.dS;
    expected.dP = stopped.dP;
    expected.tR = stopped.tR;
    expected.tE = stopped.tE;
    EXPECT_EQ(stopped, expected);
}

// A set no machine has (as a damaged settings table or an old project may hold) and a set whose
// results overflow both stop before any motor is screened, and say which row or result.
TEST(CalculationRun, ImpossibleInputsAndResultsStopTheRunNamingTheCause)
{
    const TestDatabase db(catalogueSql(smallCatalogue()));
    const auto with = [](std::size_t row, double value) {
        ParameterSet set = smallBallScrewSet();
        set[row].value = value;
        return set;
    };
    const struct {
        const char* name;
        ParameterSet set;
        RunStop stop;
    } cases[] = {
        // RN = -1 turns the motor backwards: NV = 0.5 · 60 / (0.01 · -1) = -3000 rpm.
        {"reversed ratio", with(0, -1), {RunStopReason::InputOutOfRange, 0, {}}},
        {"negative density", with(4, -7800), {RunStopReason::InputOutOfRange, 4, {}}},
        {"efficiency above one", with(6, 1.5), {RunStopReason::InputOutOfRange, 6, {}}},
        {"undefined load mass", with(10, std::nan("")), {RunStopReason::InputOutOfRange, 10, {}}},
        {"negative coupling inertia", with(16, -1e-9), {RunStopReason::InputOutOfRange, 16, {}}},
        // A range-abiding screw of 1e100 mm: DB⁴ = (1e97 m)⁴ = 1e388 overflows, so JB is infinite.
        {"screw beyond a double", with(14, 1e100), {RunStopReason::ImpossibleResult, 0, "JB"}},
        // Both: the input is named, not the stroke that follows from it.
        {"zero speed", with(1, 0), {RunStopReason::InputOutOfRange, 1, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunState state = staleState();
        const RunOutcome outcome = runSizing(db.path(), MechanismKind::BallScrew, c.set, state);
        EXPECT_FALSE(outcome.completed);
        EXPECT_EQ(outcome.stop, c.stop);
        EXPECT_TRUE(state.firstStageList.empty());
        EXPECT_TRUE(state.suggestedList.empty());
        EXPECT_EQ(runCountText(outcome, state), "");
    }
    RunState state;
    EXPECT_TRUE(runSizing(db.path(), MechanismKind::BallScrew, smallBallScrewSet(), state).completed);
}

// A run on a catalogue read once equals a run that reads it itself, whether it completes,
// stops on a negative constant-speed time or has no set; stale lists never survive.
TEST(CalculationRun, RunOnCatalogueInMemoryEqualsRunOnTheDatabase)
{
    const TestDatabase db(catalogueSql(smallCatalogue()));
    const MotorList catalogue = loadedCatalogue(db.path());
    struct Case {
        const char* name;
        MechanismKind kind;
        ParameterSet set;
    };
    const Case cases[] = {
        {"completed", MechanismKind::BallScrew, smallBallScrewSet()},
        {"negative tE", MechanismKind::BallScrew, smallBallScrewSet(40)},
        {"no set", MechanismKind::None, smallBallScrewSet()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunState fromDatabase = staleState();
        RunState fromMemory = staleState();
        const RunOutcome expected = runSizing(db.path(), c.kind, c.set, fromDatabase);
        const RunOutcome outcome = runSizingOnCatalogue(catalogue, c.kind, c.set, fromMemory);

        EXPECT_EQ(outcome.completed, expected.completed);
        EXPECT_EQ(runCountText(outcome, fromMemory), runCountText(expected, fromDatabase));
        EXPECT_EQ(outcome.inputs, expected.inputs);
        EXPECT_EQ(fromMemory.runCatalogue, fromDatabase.runCatalogue);
        EXPECT_EQ(fromMemory.firstStageList, fromDatabase.firstStageList);
        EXPECT_EQ(fromMemory.suggestedList, fromDatabase.suggestedList);
        EXPECT_EQ(fromMemory.results, fromDatabase.results);
    }
}

TEST(CalculationRun, RunWritesOnlyTheRecordOfItsKind)
{
    const TestDatabase db(catalogueSql(smallCatalogue()));
    RunState state;
    runSizing(db.path(), MechanismKind::BallScrew, smallBallScrewSet(), state);
    const SizingResult ballScrew = state.results[0];

    ParameterSet rackSet = smallBallScrewSet();
    rackSet.erase(rackSet.begin() + 12, rackSet.begin() + 15);
    rackSet.insert(rackSet.begin() + 12, {ParamRow{"LG", 1000, "mm", ""}, ParamRow{"DG", 40, "mm", ""}});
    runSizing(db.path(), MechanismKind::RackPinion, rackSet, state);

    EXPECT_EQ(state.results[0], ballScrew);
    EXPECT_NE(state.results[1], SizingResult{});
    EXPECT_EQ(state.results[2], SizingResult{});
    EXPECT_EQ(state.results[3], SizingResult{});
}

} // namespace
} // namespace servosel
