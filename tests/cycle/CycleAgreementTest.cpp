// The cycle against the single-stroke run on the shipped defaults of every kind.

#include "sizing/CalculationRun.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/CycleProfile.h"
#include "CycleFixtures.h"
#include "data/NumberText.h"
#include "sizing/ExtractInputs.h"
#include "TestDatabase.h"
#include "TestRuns.h"
#include "presentation/CycleErrorText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace servosel {
namespace {

using test::closeTo;
using test::cycleOf;

struct Defaults {
    ParameterSet set;
    MotorList catalogue;
};

Defaults shippedDefaults(MechanismKind kind)
{
    Defaults defaults;
    defaults.set = test::storedSet(test::shippedDatabasePath(), kind);
    auto catalogue = loadMotorCatalogue(test::shippedDatabasePath());
    EXPECT_TRUE(catalogue);
    defaults.catalogue = std::move(catalogue).value_or({});
    return defaults;
}

class SingleMove : public testing::TestWithParam<MechanismKind> {};

// One move of the table's stroke at its speed and ramps, then standing for the settling and
// stop times with the brake on, as the run counts no torque while standing: every motor's RMS
// torque and its accelerating and decelerating torques come out as the run's, within 0.1 %.
// The run turns rpm into rad/s with 0.1047 instead of 2π/60, which makes its acceleration
// torque 0.019 % smaller; where TD is the small difference of TL and that torque (the roller,
// the conveyor) the 0.1 % are of the stroke's larger torque.
TEST_P(SingleMove, ReproducesTheRunsTorquesPerMotor)
{
    const MechanismKind kind = GetParam();
    const Defaults defaults = shippedDefaults(kind);
    RunState run;
    ASSERT_TRUE(runSizingOnCatalogue(defaults.catalogue, kind, defaults.set, run).completed);
    ASSERT_FALSE(run.firstStageList.empty());
    const SizingResult& result = run.results[kindNumber(kind) - 1];
    const SizingInputs inputs = extractInputs(kind, defaults.set);

    const DutyCycle cycle = cycleOf(R"({"axis": {"brakeInDwell": true}, "segments": [{"move": )" +
                                        formatRoundTrip(inputs.S * 1000) + R"(}, {"dwell": )" +
                                        formatRoundTrip(result.tR + inputs.tS) + "}]}",
                                    kind);
    const auto evaluated = evaluateCycle(kind, defaults.set, cycle, defaults.catalogue, {});
    ASSERT_TRUE(evaluated) << cycleErrorText(evaluated.error());
    const CycleEvaluation& evaluation = *evaluated;
    EXPECT_TRUE(closeTo(evaluation.plan.cycleTime, result.tP, 1e-12));
    EXPECT_TRUE(closeTo(evaluation.plan.topSpeed, result.NV, 1e-9));
    ASSERT_EQ(evaluation.motors.size(), defaults.catalogue.size());

    const double moveEnd = evaluation.plan.segments[0].duration;
    for (const MotorRecord& motor : run.firstStageList) {
        SCOPED_TRACE(motor.motorModel);
        const auto same = [&](const MotorVerdict& verdict) { return verdict.motorModel == motor.motorModel; };
        const auto verdict = std::find_if(evaluation.motors.begin(), evaluation.motors.end(), same);
        ASSERT_NE(verdict, evaluation.motors.end());
        EXPECT_TRUE(closeTo(verdict->Trms, motor.Trms, 1e-3));

        // Over the move the torque takes TA, then TL, then TD.
        const auto profile = cycleProfile(evaluation.plan, defaults.catalogue[verdict->catalogueIndex]);
        double highest = -HUGE_VAL;
        double lowest = HUGE_VAL;
        for (const ProfileSample& sample : profile) {
            if (sample.time < moveEnd) {
                highest = std::max(highest, sample.torque);
                lowest = std::min(lowest, sample.torque);
            }
        }
        const double strokePeak = std::max(std::fabs(motor.TA), std::fabs(motor.TD));
        EXPECT_NEAR(highest, motor.TA, 1e-3 * strokePeak);
        EXPECT_NEAR(lowest, motor.TD, 1e-3 * strokePeak);
        EXPECT_TRUE(closeTo(verdict->peakTorque, strokePeak, 1e-3));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SingleMove,
                         testing::Values(MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                         MechanismKind::Conveyor));

// Moving, the roller and the conveyor take the run's TL; standing, the roller holds nothing and
// the conveyor holds its load on the incline: ML·g·sin θ·r = 50 · 9.8 · sin 5° · r with
// r = ΔS/2π = (0.08 · 3.1415926 / 10) / 2π = 3.99999993e-3 m: 0.170825253 N·m.
TEST(CycleMechanism, RollerAndConveyorTakeTheRunsLoadTorque)
{
    for (const MechanismKind kind : {MechanismKind::Roller, MechanismKind::Conveyor}) {
        SCOPED_TRACE(kindNumber(kind));
        const Defaults defaults = shippedDefaults(kind);
        RunState run;
        runSizingOnCatalogue(defaults.catalogue, kind, defaults.set, run);
        const SizingResult& result = run.results[kindNumber(kind) - 1];
        const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 500}, {"dwell": 1}]})", kind);
        const auto plan = planCycle(kind, extractInputs(kind, defaults.set), cycle);
        ASSERT_TRUE(plan) << cycleErrorText(plan.error());
        EXPECT_EQ(plan->segments[0].staticTorque, result.TL);
        EXPECT_EQ(plan->segments[0].loadInertia, result.JL);
        const double holding = kind == MechanismKind::Conveyor ? 0.170825253 : 0.0;
        EXPECT_TRUE(closeTo(plan->segments[1].staticTorque, holding, 1e-8));
    }
}

// The cycle replaces the table's stroke: a stroke too short for the run's ramps still gives
// the mechanism's quantities.
TEST(CycleMechanism, TableStrokeTooShortForTheRunDoesNotMatter)
{
    Defaults defaults = shippedDefaults(MechanismKind::BallScrew);
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300}]})");
    const auto normal = evaluateCycle(MechanismKind::BallScrew, defaults.set, cycle, defaults.catalogue, {});
    defaults.set[2].value = 0.001; // S in mm
    RunState run;
    ASSERT_FALSE(runSizingOnCatalogue(defaults.catalogue, MechanismKind::BallScrew, defaults.set, run).completed);
    const auto shortStroke = evaluateCycle(MechanismKind::BallScrew, defaults.set, cycle, defaults.catalogue, {});
    ASSERT_TRUE(normal);
    ASSERT_TRUE(shortStroke);
    EXPECT_EQ(shortStroke->plan, normal->plan);
    EXPECT_EQ(shortStroke->motors, normal->motors);
}

} // namespace
} // namespace servosel
