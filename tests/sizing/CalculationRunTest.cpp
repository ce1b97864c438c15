#include "CalculationRun.h"
#include "ComputeQuantities.h"
#include "ExtractInputs.h"
#include "SizingTestHelpers.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace servosel {
namespace {

using test::makeSet;
using test::TestDatabase;

// Three motors for the ball-screw set below (JL ≈ 9.93e-5 kg·m², TL ≈ 0.026 N·m, NV = 3000 rpm):
// the first is suggested, the second passes the first stage only (maximum torque below TA),
// the third fails the inertia ratio. Column 10 (Trms) holds what the database shows.
const char* const kCatalogueSql = R"(
CREATE TABLE Motor_PARAM (drive TEXT, motor TEXT, power TEXT, rated TEXT, maxTorque TEXT, ratedSpeed TEXT,
    maxSpeed TEXT, JM TEXT, EC TEXT, flange TEXT, Trms TEXT, TA TEXT, TD TEXT, Pr TEXT, EA TEXT, ED TEXT,
    EE TEXT, ER TEXT);
INSERT INTO Motor_PARAM VALUES ('DA', 'MA', '0.4', '1.27', '3.8', '3000', '5000', '1', '20', '60',
    '11', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO Motor_PARAM VALUES ('DB', 'MB', '0.2', '0.3', '0.5', '3000', '5000', '1', '20', '60',
    '12', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO Motor_PARAM VALUES ('DC', 'MC', '0.05', '0.16', '0.48', '3000', '6000', '0.05', '20', '40',
    '13', '0', '0', '0', '0', '0', '0', '0');
)";

ParameterSet ballScrewSet(double strokeMillimetres = 500)
{
    return makeSet({{1, " "},          // RN
                    {0.5, "m/sec"},    // V
                    {strokeMillimetres, "mm"},
                    {0, "N"},          // F
                    {7800, "kg/m^3"},  // ρ
                    {0.1, " "},        // μ
                    {0.9, " "},        // η
                    {0.1, "sec"},      // tA
                    {0.1, "sec"},      // tD
                    {0.2, "sec"},      // tS
                    {10, "kg"},        // ML
                    {5, "kg"},         // MT
                    {10, "mm"},        // PB
                    {500, "mm"},       // LB
                    {20, "mm"},        // DB
                    {0, "kg*m^2"},     // JR
                    {0, "kg*m^2"},     // JC
                    {0, "kg*m^2"}});   // JS
}

// Leftovers of an earlier run, which a new run must not keep.
RunState staleState()
{
    RunState state;
    MotorRecord stale;
    stale.motorModel = "stale";
    state.runCatalogue = {stale};
    state.firstStageList = {stale};
    state.suggestedList = {stale, stale};
    return state;
}

MotorList loadedCatalogue(const std::string& path)
{
    MotorList list;
    loadMotorCatalogue(path, list);
    return list;
}

TEST(CalculationRun, SuggestionCountText)
{
    EXPECT_EQ(suggestionCountText(0), "建议选配组数:0");
    EXPECT_EQ(suggestionCountText(12), "建议选配组数:12");
}

TEST(CalculationRun, ScreensTheReloadedCatalogue)
{
    const TestDatabase db(kCatalogueSql);
    const ParameterSet set = ballScrewSet();
    RunState state = staleState();

    const RunOutcome outcome = runSizing(db.path(), MechanismKind::BallScrew, set, state);

    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.countText, "建议选配组数:1");
    EXPECT_EQ(outcome.inputs, extractInputs(MechanismKind::BallScrew, set));
    SizingResult expected;
    ASSERT_TRUE(computeQuantities(MechanismKind::BallScrew, outcome.inputs, expected));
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
    const std::string paths[] = {withoutCatalogue.path(), (withoutCatalogue.folder() / "missing.qvt").string()};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        RunState state = staleState();
        const RunOutcome outcome = runSizing(path, MechanismKind::BallScrew, ballScrewSet(), state);
        EXPECT_TRUE(outcome.completed);
        EXPECT_EQ(outcome.countText, "建议选配组数:0");
        EXPECT_TRUE(state.runCatalogue.empty());
        EXPECT_TRUE(state.firstStageList.empty());
        EXPECT_TRUE(state.suggestedList.empty());
        EXPECT_EQ(state.results[0].NV, 3000);
    }
}

TEST(CalculationRun, NoLoadedSetComputesNothing)
{
    const TestDatabase db(kCatalogueSql);
    RunState state = staleState();

    const RunOutcome outcome = runSizing(db.path(), MechanismKind::None, ballScrewSet(), state);

    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.countText, "建议选配组数:0");
    EXPECT_EQ(outcome.inputs, SizingInputs{});
    EXPECT_EQ(state.results, KindResults{});
    EXPECT_EQ(state.runCatalogue, loadedCatalogue(db.path()));
    EXPECT_TRUE(state.firstStageList.empty());
    EXPECT_TRUE(state.suggestedList.empty());
}

TEST(CalculationRun, SecondRunRepeatsTheFirst)
{
    const TestDatabase db(kCatalogueSql);
    RunState state;
    const RunOutcome first = runSizing(db.path(), MechanismKind::BallScrew, ballScrewSet(), state);
    const RunState afterFirst = state;
    const RunOutcome second = runSizing(db.path(), MechanismKind::BallScrew, ballScrewSet(), state);

    EXPECT_EQ(second.completed, first.completed);
    EXPECT_EQ(second.countText, first.countText);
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
    const TestDatabase db(kCatalogueSql);
    RunState state;
    runSizing(db.path(), MechanismKind::BallScrew, ballScrewSet(), state);
    const SizingResult previous = state.results[0];
    ASSERT_EQ(state.suggestedList.size(), 1u);

    const RunOutcome outcome = runSizing(db.path(), MechanismKind::BallScrew, ballScrewSet(40), state);

    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.countText, "");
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

// A run on a catalogue read once equals a run that reads it itself, whether it completes,
// stops on a negative constant-speed time or has no set; stale lists never survive.
TEST(CalculationRun, RunOnCatalogueInMemoryEqualsRunOnTheDatabase)
{
    const TestDatabase db(kCatalogueSql);
    const MotorList catalogue = loadedCatalogue(db.path());
    struct Case {
        const char* name;
        MechanismKind kind;
        ParameterSet set;
    };
    const Case cases[] = {
        {"completed", MechanismKind::BallScrew, ballScrewSet()},
        {"negative tE", MechanismKind::BallScrew, ballScrewSet(40)},
        {"no set", MechanismKind::None, ballScrewSet()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunState fromDatabase = staleState();
        RunState fromMemory = staleState();
        const RunOutcome expected = runSizing(db.path(), c.kind, c.set, fromDatabase);
        const RunOutcome outcome = runSizingOnCatalogue(catalogue, c.kind, c.set, fromMemory);

        EXPECT_EQ(outcome.completed, expected.completed);
        EXPECT_EQ(outcome.countText, expected.countText);
        EXPECT_EQ(outcome.inputs, expected.inputs);
        EXPECT_EQ(fromMemory.runCatalogue, fromDatabase.runCatalogue);
        EXPECT_EQ(fromMemory.firstStageList, fromDatabase.firstStageList);
        EXPECT_EQ(fromMemory.suggestedList, fromDatabase.suggestedList);
        EXPECT_EQ(fromMemory.results, fromDatabase.results);
    }
}

TEST(CalculationRun, RunWritesOnlyTheRecordOfItsKind)
{
    const TestDatabase db(kCatalogueSql);
    RunState state;
    runSizing(db.path(), MechanismKind::BallScrew, ballScrewSet(), state);
    const SizingResult ballScrew = state.results[0];

    ParameterSet rackSet = ballScrewSet();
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
