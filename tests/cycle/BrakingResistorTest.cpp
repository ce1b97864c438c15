// The braking resistor of a motor/drive pair: the intervals the evaluation integrates, what the
// capacitors leave of each, the peak braking power, and the verdict against the drive. Every
// expected value is worked by hand in the comments, or with mpmath at 30 digits where noted.
#include "CycleFixtures.h"
#include "cycle/BrakingResistor.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/StrokeCycle.h"
#include "MotorBuilder.h"
#include "sizing/ComputeQuantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace servosel {
namespace {

using test::closeTo;

constexpr double kPi = std::numbers::pi;

// A trapezoid move of 0.1 s ramps and 0.3 s cruise at 3000 rpm (ω = 100π rad/s), with a load
// inertia of 2·10^-4 kg·m² and a static torque of `staticTorque` (positive: against forward).
PlannedSegment trapezoidMove(double start, double rpm, double staticTorque)
{
    const double omega = std::fabs(rpm) * kPi / 30;
    PlannedSegment move;
    move.type = SegmentType::Move;
    move.start = start;
    move.duration = 0.5;
    move.peakSpeed = rpm;
    move.loadInertia = 2e-4;
    move.staticTorque = staticTorque;
    move.accel = {0.1, 0, omega / 0.1};
    move.cruiseTime = 0.3;
    move.decel = {0.1, 0, omega / 0.1};
    return move;
}

PlannedSegment dwell(double start, double duration, double staticTorque)
{
    PlannedSegment segment;
    segment.type = SegmentType::Dwell;
    segment.start = start;
    segment.duration = duration;
    segment.staticTorque = staticTorque;
    return segment;
}

// A vertical axis that lowers its load at 3000 rpm, holds it for 0.5 s, lifts it back and
// holds it for 1 s: 2.5 s. Gravity gives 2 N·m at the motor in every segment.
CyclePlan loweringPlan()
{
    CyclePlan plan;
    plan.cycleTime = 2.5;
    plan.topSpeed = 3000;
    plan.segments = {trapezoidMove(0, -3000, 2), dwell(0.5, 0.5, 2), trapezoidMove(1, 3000, 2), dwell(1.5, 1, 2)};
    return plan;
}

// With the rotor's 1·10^-4 kg·m², K = 3·10^-4 kg·m² and the ramps' 1000π rad/s²:
// - lowering, the load pulls with m = 2 N·m along the motion and K·a = 0.3π = 0.942 N·m never
//   outweighs it, so the whole move brakes: the kinetic terms cancel over a move and leave
//   m·Θ = 2 · 100π · (0.05 + 0.3 + 0.05) = 80π = 251.327412 J;
// - lifting, the motor brakes only while K·a > 2 N·m, which 0.942 never reaches: nothing.
// The peak is at the start of the lowering's deceleration: (0.3π + 2) · 100π = 30π² + 200π
// = 924.406663 W.
TEST(BrakingResistor, ALoweringAxisBrakesOverTheWholeLoweringMove)
{
    const CyclePlan plan = loweringPlan();
    const MotorRecord motor = test::MotorBuilder("M1").drive("D1").rotorInertia(1).capacitorEnergy(14);
    const std::vector<double> intervals = regeneratingIntervals(plan, motor);
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_TRUE(closeTo(intervals[0], 80 * kPi));
    EXPECT_TRUE(closeTo(peakBrakingPower(plan, motor), 30 * kPi * kPi + 200 * kPi));
    // The evaluation's verdict sums the same intervals.
    const auto verdicts = evaluateMotors(plan, {motor}, MarginPolicy{});
    EXPECT_TRUE(closeTo(verdicts.at(0).regenEnergy, 80 * kPi));
}

// The lowering cycle above against five drives, with capacitors of 14 J: 0.9 · 80π − 14 =
// 72π − 14 = 212.194671 J left for the resistor, 84.8778684 W over 2.5 s; twice that is
// 169.755737 W. The peak's resistance is 310² / 924.406663 = 103.958576 Ω.
TEST(BrakingResistor, TheVerdictWeighsTheAverageAndThePeakAgainstTheDrive)
{
    const double left = 72 * kPi - 14;
    const double average = left / 2.5;
    const double maxResistance = 103.958575670633361;
    const struct {
        const char* what;
        DriveRecord drive;
        double capacitorEnergy;
        ResistorNeed need;
        double minPower;
        bool windowEmpty;
    } cases[] = {
        {"no resistor of its own", {"D", 310, 0, 0, 40, {}}, 14, ResistorNeed::External, 2 * average, false},
        {"a built-in resistor too weak", {"D", 310, 40, 50, 40, {}}, 14, ResistorNeed::External, 2 * average, false},
        {"a built-in resistor strong enough", {"D", 310, 100, 50, 40, {}}, 14, ResistorNeed::BuiltIn, 0, false},
        {"a built-in resistance too high for the peak", {"D", 310, 100, 120, 40, {}}, 14, ResistorNeed::External,
         2 * average, false},
        {"no resistance both allowed and enough for the peak", {"D", 310, 0, 0, 110, {}}, 14, ResistorNeed::External,
         2 * average, true},
        // 0.9 · 80π = 226.19 J fit in capacitors of 300 J.
        {"capacitors that store it all", {"D", 310, 0, 0, 40, {}}, 300, ResistorNeed::None, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MotorRecord motor =
            test::MotorBuilder("M1").drive("D").rotorInertia(1).capacitorEnergy(c.capacitorEnergy);
        const auto sized = brakingResistors(loweringPlan(), {motor}, {c.drive}, 2);
        ASSERT_EQ(sized.size(), 1u);
        ASSERT_TRUE(sized[0]);
        const BrakingResistor& resistor = *sized[0];
        ASSERT_EQ(resistor.intervals.size(), 1u);
        EXPECT_TRUE(closeTo(resistor.intervals[0].energy, 80 * kPi));
        EXPECT_EQ(resistor.capacitorEnergy, c.capacitorEnergy);
        if (c.need == ResistorNeed::None) {
            EXPECT_EQ(resistor.intervals[0].resistor, 0);
            EXPECT_EQ(resistor.averagePower, 0);
        } else {
            EXPECT_TRUE(closeTo(resistor.intervals[0].resistor, left));
            EXPECT_TRUE(closeTo(resistor.averagePower, average));
        }
        EXPECT_TRUE(closeTo(resistor.peakPower, 30 * kPi * kPi + 200 * kPi));
        EXPECT_EQ(resistor.need, c.need);
        EXPECT_TRUE(closeTo(resistor.minPower, c.minPower)) << resistor.minPower;
        EXPECT_EQ(resistor.minResistance, c.drive.minExternalResistance);
        EXPECT_TRUE(closeTo(resistor.maxResistance, maxResistance));
        EXPECT_EQ(resistor.resistanceWindowEmpty(), c.windowEmpty);
    }
}

TEST(BrakingResistor, AMotorWhoseDriveIsNotDescribedGetsNone)
{
    const MotorRecord described = test::MotorBuilder("M1").drive("D1").rotorInertia(1);
    const MotorRecord unknown = test::MotorBuilder("M2").drive("D2").rotorInertia(1);
    const auto sized = brakingResistors(loweringPlan(), {described, unknown}, {{"D1", 310, 0, 0, 40, {}}}, 2);
    ASSERT_EQ(sized.size(), 2u);
    EXPECT_TRUE(sized[0]);
    EXPECT_FALSE(sized[1]);
    EXPECT_TRUE(brakingResistors(loweringPlan(), {described}, {}, 2).at(0) == std::nullopt);
}

// A forward move that never brakes keeps the peak at 0 and the largest resistance unbounded.
TEST(BrakingResistor, AMoveThatNeverBrakesNeedsNothing)
{
    CyclePlan plan;
    plan.cycleTime = 1;
    plan.segments = {trapezoidMove(0, 3000, 5), dwell(0.5, 0.5, 0)};
    const MotorRecord motor = test::MotorBuilder("M1").drive("D").rotorInertia(1);
    const BrakingResistor resistor =
        sizeBrakingResistor(regeneratingIntervals(plan, motor), peakBrakingPower(plan, motor), plan.cycleTime, 0,
                            {"D", 310, 0, 0, 40, {}}, 2);
    EXPECT_TRUE(resistor.intervals.empty());
    EXPECT_EQ(resistor.peakPower, 0);
    EXPECT_EQ(resistor.need, ResistorNeed::None);
    EXPECT_TRUE(std::isinf(resistor.maxResistance));
    EXPECT_FALSE(resistor.resistanceWindowEmpty());
}

// An S-curve stop against 0.5 N·m of friction, ramps of 0.1 s all jerk (peak 2000π rad/s²),
// K = 3·10^-4 kg·m². In the deceleration's first 0.05 s, τ from its start, the braking power
// is (12π·τ − 0.5)·(100π − 20000π·τ²); it is highest inside that stretch, at τ = 0.0454845 s:
// 223.716230099 W (mpmath, found on a grid of 200 000 steps and refined by its derivative's
// root), above the 217.5 W at its end where the flat deceleration starts.
TEST(BrakingResistor, TheSCurvesPeakLiesInsideTheJerk)
{
    PlannedSegment move = trapezoidMove(0, 3000, 0.5);
    move.accel = {0.1, 0.05, 2000 * kPi};
    move.decel = {0.1, 0.05, 2000 * kPi};
    CyclePlan plan;
    plan.cycleTime = 0.5;
    plan.segments = {move};
    const MotorRecord motor = test::MotorBuilder("M1").rotorInertia(1);
    EXPECT_TRUE(closeTo(peakBrakingPower(plan, motor), 223.716230099107170));
}

// The worked ball screw (30 kg, 10 mm pitch, F 10 N, η 0.9) stood upright lowers 300 mm at
// 0.5 m/s with 0.1 s ramps, holds 0.4 s, lifts the same way and holds 0.6 s: 2.4 s. With
// r = 0.01/2π, ω = 100π, JL = 30·(0.01/6.2831852)² as the run gives it and JM = 1·10^-4,
// K = 1.75990890·10^-4 kg·m² and K·a = 0.552891688 N·m in the ramps. Lowering, the load pulls
// with m = (294 − 10)·r·0.9 = 0.406800035 N·m, less than K·a: the move brakes from the end of
// its acceleration, K·ω²/2 + m·ω·(0.5 + 0.05) = 78.9748023 J. Lifting takes
// s = (294 + 10)·r/0.9 = 0.537590030 N·m and brakes in its stop only, K·ω²/2 − s·ω·0.05 =
// 0.240357884 J. With capacitors of 4 J: 0.9·78.9748023 − 4 = 67.0773221 J, nothing of the
// second; 27.9488842 W over the cycle, 55.8977684 W with the factor 2. The peak, at the start of
// the lowering's stop, (K·a + m)·ω = 301.496047 W; 310²/301.496047 = 318.743815 Ω. (mpmath)
TEST(BrakingResistor, AnUprightBallScrewLoweringItsLoadNeedsAnExternalResistor)
{
    const DutyCycle cycle = test::cycleOf(R"({"axis": {"angle": 90},
        "segments": [{"move": -300}, {"dwell": 0.4}, {"move": 300}, {"dwell": 0.6}]})");
    const auto plan = planCycle(MechanismKind::BallScrew, test::workedBallScrew(), cycle);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(closeTo(plan->cycleTime, 2.4));
    const MotorRecord motor = test::workedMotor();
    const auto sized = brakingResistors(*plan, {motor}, {{"D1", 310, 0, 0, 50, {}}}, 2);
    ASSERT_TRUE(sized.at(0));
    const BrakingResistor& resistor = *sized[0];
    ASSERT_EQ(resistor.intervals.size(), 2u);
    EXPECT_TRUE(closeTo(resistor.intervals[0].energy, 78.9748023284808900));
    EXPECT_TRUE(closeTo(resistor.intervals[0].resistor, 67.0773220956328010));
    EXPECT_TRUE(closeTo(resistor.intervals[1].energy, 0.240357884036445536, 1e-7));
    EXPECT_EQ(resistor.intervals[1].resistor, 0);
    EXPECT_TRUE(closeTo(resistor.averagePower, 27.9488842065136671));
    EXPECT_TRUE(closeTo(resistor.peakPower, 301.496046569617800));
    EXPECT_EQ(resistor.need, ResistorNeed::External);
    EXPECT_TRUE(closeTo(resistor.minPower, 55.8977684130273342));
    EXPECT_EQ(resistor.minResistance, 50);
    EXPECT_TRUE(closeTo(resistor.maxResistance, 318.743814698113320));
    EXPECT_FALSE(resistor.resistanceWindowEmpty());

    // The same cycle's verdict keeps the same rule for what the capacitors leave.
    const auto verdict = evaluateMotors(*plan, {motor}, MarginPolicy{}).at(0);
    EXPECT_TRUE(closeTo(verdict.regenPower, resistor.averagePower));
}

// The worked ball screw's stroke: 300 mm at 0.5 m/s with 0.1 s ramps, tE = 0.6 − 0.1 = 0.5 s,
// then the settling time tR = 0.01875 s and tS = 0.3 s still: tP = 0.7 + 0.31875 = 1.01875 s.
TEST(StrokeCycle, TheStrokeIsOneMoveAndTheRestOfTheStrokeTimeStill)
{
    SizingInputs inputs = test::workedBallScrew();
    inputs.S = 0.3;
    inputs.tS = 0.3;
    SizingResult result;
    computeQuantities(MechanismKind::BallScrew, inputs, result);
    ASSERT_TRUE(closeTo(result.tP, 1.01875));
    const DutyCycle cycle = strokeCycle(inputs, result);
    ASSERT_EQ(cycle.segments.size(), 2u);
    const auto& move = std::get<CycleMove>(cycle.segments[0]);
    EXPECT_TRUE(closeTo(move.distance, 300));
    EXPECT_FALSE(move.speed || move.accelTime || move.decelTime || move.force) << "the table gives them";
    EXPECT_EQ(move.smoothing, 0);
    EXPECT_EQ(move.payload, 0);
    EXPECT_TRUE(closeTo(std::get<CycleDwell>(cycle.segments[1]).duration, 0.31875));
    EXPECT_EQ(cycle.axis, CycleAxis{});

    const auto plan = planCycle(MechanismKind::BallScrew, inputs, cycle);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(closeTo(plan->cycleTime, 1.01875));
    EXPECT_TRUE(closeTo(plan->segments[0].cruiseTime, 0.5));
}

} // namespace
} // namespace servosel
