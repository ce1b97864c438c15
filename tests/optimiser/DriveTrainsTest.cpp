// The ball screw of CycleFixtures.h (ML + MT = 30 kg, PB 10 mm, μ 0.1, η 0.9, F 10 N, 0.5 m/s
// with 0.1 s ramps; the table's JL = 30·(0.01/6.2831852)² = 7.59908903243e-5 kg·m² at direct
// drive) on one move of 300 mm and 0.3 s standing, cycle 1.0 s. The motor's rotor is small
// (1e-6 kg·m²) and its torques large, so at direct drive only the inertia ratio binds:
// 7.59908903243e-5 / 1e-6 = 75.99 > 15.
// With a reducer of ratio 5, efficiency 0.95 and input inertia 1e-7 kg·m² (0.001·10^-4):
//   JL = 7.59908903243e-5 / 25 + 1e-7 = 3.13963561297e-6, inertia ratio 3.13963561297;
//   top speed 3000·5 = 15000 rpm; r = 0.002 / 2π = 3.18309886e-4 m, α = 15707.9632679 rad/s²,
//   K = JL + JM = 4.13963561297e-6 kg·m², Ts = 39.4·r / (0.9·0.95) = 0.0146683152230 N·m,
//   TA = K·α + Ts = 0.0796935593742, |TD| = K·α − Ts = 0.0503569289283,
//   Trms = √((TA²·0.1 + Ts²·0.5 + TD²·0.1) / 1.0) = 0.0315637150130 N·m;
//   at the output Trms·5·0.95 = 0.149927646312 N·m and the peak TA·5·0.95 = 0.378544407028 N·m.
// (Worked with mpmath at 30 digits.)

#include "optimiser/DriveTrains.h"

#include "presentation/CycleErrorText.h"
#include "CycleFixtures.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

using test::closeTo;
using test::cycleOf;
using test::workedBallScrew;

MotorRecord smallRotorMotor()
{
    MotorRecord motor;
    motor.driveModel = "D1";
    motor.motorModel = "M60";
    motor.power = 0.4;
    motor.ratedTorque = 100;
    motor.maxTorque = 300;
    motor.maxSpeed = 40000;
    motor.rotorInertia = 0.01;
    motor.capacitorEnergy = 4;
    motor.flange = 60;
    return motor;
}

ReducerRecord reducer(const char* model, double ratio, double frame = 60)
{
    ReducerRecord record;
    record.model = model;
    record.frame = frame;
    record.ratio = ratio;
    record.efficiency = 0.95;
    record.inputInertia = 0.001;
    record.ratedTorque = 100;
    record.emergencyTorque = 300;
    record.maxInputSpeed = 20000;
    return record;
}

std::vector<DriveTrainCandidate> candidatesOf(const ReducerList& reducers)
{
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}]})");
    auto candidates = driveTrainCandidates(MechanismKind::BallScrew, workedBallScrew(), cycle, {smallRotorMotor()},
                                           reducers, MarginPolicy{});
    EXPECT_TRUE(candidates) << cycleErrorText(candidates.error());
    return candidates ? *candidates : std::vector<DriveTrainCandidate>{};
}

TEST(DriveTrains, ReducerMakesTheInertiaRatioFeasible)
{
    const auto candidates = candidatesOf({reducer("P60-5", 5)});
    ASSERT_EQ(candidates.size(), 2u);

    const DriveTrainCandidate& direct = candidates[0];
    EXPECT_FALSE(direct.reducerIndex);
    EXPECT_EQ(direct.ratio, 1.0);
    EXPECT_FALSE(direct.reducerShares);
    EXPECT_EQ(direct.verdict.failures, std::vector<CycleCheck>{CycleCheck::Inertia});
    EXPECT_TRUE(closeTo(direct.verdict.inertiaRatio, 75.9908903243));
    EXPECT_FALSE(direct.passes());

    const DriveTrainCandidate& reduced = candidates[1];
    EXPECT_EQ(reduced.reducerIndex, std::optional<std::size_t>{0});
    EXPECT_EQ(reduced.ratio, 5.0);
    EXPECT_EQ(reduced.verdict.catalogueIndex, 0u);
    EXPECT_TRUE(reduced.passes());
    EXPECT_TRUE(closeTo(reduced.verdict.inertiaRatio, 3.13963561297));
    EXPECT_TRUE(closeTo(reduced.verdict.maxSpeed, 15000));
    EXPECT_TRUE(closeTo(reduced.verdict.Trms, 0.0315637150130));
    ASSERT_TRUE(reduced.reducerShares);
    EXPECT_TRUE(closeTo(reduced.reducerShares->rms, 0.149927646312 / 100));
    EXPECT_TRUE(closeTo(reduced.reducerShares->peak, 0.378544407028 / 300));
    EXPECT_TRUE(closeTo(reduced.reducerShares->speed, 15000.0 / 20000));
    // The motor's worst share is its inertia ratio, 3.13963561297 of 15; the reducer's speed 0.75 is worse.
    EXPECT_TRUE(closeTo(reduced.margin, 0.75));
}

TEST(DriveTrains, ReducerRejectedByItsOwnLimits)
{
    ReducerRecord weak = reducer("P60-5W", 5);
    weak.ratedTorque = 0.1; // 0.149927646312 at the output: 1.49927646312 of the rating
    // Ratio 10: the motor turns 30000 rpm, 1.5 times the reducer's 20000.
    const auto candidates = candidatesOf({reducer("P60-10", 10), weak, reducer("P80-5", 5, 80)});
    ASSERT_EQ(candidates.size(), 3u); // the 80 mm frame does not fit the 60 mm flange

    const DriveTrainCandidate& fast = candidates[1];
    EXPECT_EQ(fast.reducerIndex, std::optional<std::size_t>{0});
    EXPECT_TRUE(fast.verdict.passes());
    EXPECT_EQ(fast.reducerFailures, std::vector<ReducerCheck>{ReducerCheck::Speed});
    EXPECT_TRUE(closeTo(fast.margin, 1.5));
    EXPECT_FALSE(fast.passes());

    const DriveTrainCandidate& weakTrain = candidates[2];
    EXPECT_EQ(weakTrain.reducerIndex, std::optional<std::size_t>{1});
    EXPECT_TRUE(weakTrain.verdict.passes());
    EXPECT_EQ(weakTrain.reducerFailures, std::vector<ReducerCheck>{ReducerCheck::Rms});
    EXPECT_TRUE(closeTo(weakTrain.margin, 1.49927646312));
    EXPECT_FALSE(weakTrain.passes());
}

TEST(DriveTrains, WithReducerReplacesRatioInertiaAndEfficiency)
{
    const SizingInputs inputs = withReducer(workedBallScrew(), reducer("P60-5", 5));
    EXPECT_EQ(inputs.invRN, 0.2);
    EXPECT_TRUE(closeTo(inputs.JR, 1e-7));
    EXPECT_TRUE(closeTo(inputs.eta, 0.855));
    EXPECT_EQ(inputs.PB, 0.01);
}

TEST(DriveTrains, CheckNames)
{
    EXPECT_EQ(reducerCheckName(ReducerCheck::Rms), "reducerRms");
    EXPECT_EQ(reducerCheckName(ReducerCheck::Peak), "reducerPeak");
    EXPECT_EQ(reducerCheckName(ReducerCheck::Speed), "reducerSpeed");
}

} // namespace
} // namespace servosel
