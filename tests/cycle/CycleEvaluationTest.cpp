// Worked examples on the ball screw of CycleFixtures.h (r = 1.59154943e-3 m, JL = 7.59908903e-5
// kg·m², ω = 314.159265 rad/s at 30 m/min) with the motor of JM = 1e-4 kg·m² and EC = 4 J, so
// K = JL + JM = 1.75990890e-4 kg·m². g = 9.8 m/s².
// Each expected figure was worked by hand as the comments show and checked to 12 digits against
// an independent model that lays out the profile piece by piece and integrates T², finds the
// torque's zeros and integrates the negative power numerically (mpmath, 30 digits).

#include "EnglishTexts.h"
#include "presentation/CycleErrorText.h"
#include "cycle/CycleEvaluation.h"
#include "CycleFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace servosel {
namespace {

using test::closeTo;
using test::cycleOf;
using test::workedBallScrew;
using test::workedMotor;

MotorVerdict evaluateOne(const DutyCycle& cycle, const SizingInputs& inputs = workedBallScrew(),
                         const MotorRecord& motor = workedMotor(), const MarginPolicy& policy = {})
{
    const auto evaluated = evaluateCycle(MechanismKind::BallScrew, inputs, cycle, {motor}, policy);
    EXPECT_TRUE(evaluated) << cycleErrorText(evaluated.error());
    return evaluated ? evaluated->motors.at(0) : MotorVerdict{};
}

CyclePlan planOf(const DutyCycle& cycle, const SizingInputs& inputs = workedBallScrew())
{
    auto plan = planCycle(MechanismKind::BallScrew, inputs, cycle);
    EXPECT_TRUE(plan) << cycleErrorText(plan.error());
    return plan ? *plan : CyclePlan{};
}

// 300 mm at the table's 30 m/min with 0.1 s ramps, then 0.3 s standing.
// Ramps cover 0.5 · (0.1 + 0.1) / 2 = 0.05 m; cruise (0.3 − 0.05) / 0.5 = 0.5 s; cycle 1.0 s.
// α = ω / 0.1 = 3141.59265 rad/s², K·α = 0.552891688 N·m.
// Ts = (μ·M·g + F)·r/η = (0.1·30·9.8 + 10) · 1.59154943e-3 / 0.9 = 0.0696744973 N·m.
// TA = K·α + Ts = 0.622566185, TD = Ts − K·α = −0.483217191.
TEST(CycleEvaluation, HorizontalMove)
{
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}]})");
    const CyclePlan plan = planOf(cycle);
    ASSERT_EQ(plan.segments.size(), 2u);
    const PlannedSegment& move = plan.segments[0];
    EXPECT_EQ(move.type, SegmentType::Move);
    EXPECT_TRUE(closeTo(move.duration, 0.7));
    EXPECT_TRUE(closeTo(move.cruiseTime, 0.5));
    EXPECT_TRUE(closeTo(move.peakSpeed, 3000));
    EXPECT_FALSE(move.triangular);
    EXPECT_TRUE(closeTo(move.accel.peakAcceleration, 3141.59265359));
    EXPECT_TRUE(closeTo(move.loadInertia, 7.59908903243e-5));
    EXPECT_TRUE(closeTo(move.staticTorque, 0.0696744973091));
    EXPECT_EQ(plan.segments[1].type, SegmentType::Dwell);
    EXPECT_TRUE(closeTo(plan.segments[1].start, 0.7));
    EXPECT_EQ(plan.segments[1].staticTorque, 0.0);
    EXPECT_TRUE(closeTo(plan.cycleTime, 1.0));
    EXPECT_TRUE(closeTo(plan.topSpeed, 3000));

    const MotorVerdict verdict = evaluateOne(cycle);
    // Trms = √((0.622566² · 0.1 + 0.0696745² · 0.5 + 0.483217² · 0.1) / 1.0)
    //      = √(0.0387589 + 0.00242727 + 0.0233499) = 0.254039404
    EXPECT_TRUE(closeTo(verdict.Trms, 0.254039403766));
    EXPECT_TRUE(closeTo(verdict.peakTorque, 0.622566185451));
    EXPECT_TRUE(closeTo(verdict.peakTorqueSpeed, 3000)); // the ramp reaches TA's end at top speed
    EXPECT_TRUE(closeTo(verdict.maxSpeed, 3000));
    EXPECT_TRUE(closeTo(verdict.inertiaRatio, 0.759908903243));
    // Braking through the deceleration: K·ω²/2 − Ts·ω·tD/2 = 8.68470039 − 1.09444251 = 7.59035788 J;
    // the resistor takes 0.9 · 7.59035788 − 4 = 2.83132210 J, over the 1 s cycle 2.83132210 W.
    EXPECT_TRUE(closeTo(verdict.regenEnergy, 7.59035788404));
    EXPECT_TRUE(closeTo(verdict.resistorEnergy, 2.83132209563));
    EXPECT_TRUE(closeTo(verdict.regenPower, 2.83132209563));
    EXPECT_TRUE(verdict.passes());
}

// Up 300 mm, 0.5 s standing, down 300 mm, 0.5 s standing, on a vertical axis without brake, F 0.
// G = 30 · 9.8 = 294 N; friction μ·M·g·cos 90° vanishes.
// Lifting the motor drives: Ts = 294 · r / 0.9 = 0.519906147 N·m.
// Lowering gravity drives: Ts = 294 · r · 0.9 = 0.421123979 N·m (still holding up).
// Standing it holds 294 · r = 0.467915533 N·m.
TEST(CycleEvaluation, VerticalLiftAndLoweringWithDwells)
{
    SizingInputs inputs = workedBallScrew();
    inputs.F = 0;
    const DutyCycle cycle = cycleOf(R"({"axis": {"angle": 90},
        "segments": [{"move": 300}, {"dwell": 0.5}, {"move": -300}, {"dwell": 0.5}]})");
    const CyclePlan plan = planOf(cycle, inputs);
    EXPECT_TRUE(closeTo(plan.segments[0].staticTorque, 0.519906147434));
    EXPECT_TRUE(closeTo(plan.segments[1].staticTorque, 0.467915532690));
    EXPECT_TRUE(closeTo(plan.segments[2].staticTorque, 0.421123979421));
    EXPECT_TRUE(closeTo(plan.segments[2].peakSpeed, -3000));
    EXPECT_TRUE(closeTo(plan.segments[2].distance, -300));
    EXPECT_TRUE(closeTo(plan.cycleTime, 2.4));

    const MotorVerdict verdict = evaluateOne(cycle, inputs);
    // ∫T²: lift (1.072798² + 0.519906²·5 + 0.032985²) · 0.1, lowering (0.131768² + 0.421124²·5
    // + 0.974016²) · 0.1, holding 0.467916² · 1.0: Trms = √(0.654574 / 2.4) = 0.522244395.
    EXPECT_TRUE(closeTo(verdict.Trms, 0.522244394811));
    // Without the holding torque it would be √(0.435629 / 2.4) = 0.426.
    EXPECT_TRUE(closeTo(verdict.peakTorque, 1.07279783558));
    EXPECT_TRUE(closeTo(verdict.peakTorqueSpeed, 3000));
    // Two intervals of negative power. Lifting, the deceleration brakes while K·α > Ts:
    // K·ω²/2 − Ts·ω·0.05 = 8.68470039 − 8.16656473 = 0.518135662 J. Lowering, the motor brakes
    // from the end of the acceleration (K·α = 0.553 > 0.421 motors downwards until then) through
    // the cruise and the deceleration: K·ω²/2 + Ts·ω·(0.5 + 0.05) = 8.68470039 + 72.7650939
    // = 81.4497943 J.
    EXPECT_TRUE(closeTo(verdict.regenEnergy, 81.9679379903));
    // Only the lowering leaves energy for the resistor: 0.9 · 81.4497943 − 4 = 69.3048221 J,
    // 28.8770092 W over 2.4 s.
    EXPECT_TRUE(closeTo(verdict.resistorEnergy, 69.3048220956));
    EXPECT_TRUE(closeTo(verdict.regenPower, 28.8770092065));
}

// The same axis with a 20 kg counterweight and a 5 kg payload picked up for the lift.
// Lift: M = 35 kg, G = (35 − 20) · 9.8 = 147 N, J = JL + (5 + 20)·r² = 1.39316630e-4 kg·m²,
//       Ts = 147 · r / 0.9 = 0.259953074 N·m.
// Lowering empty: G = (30 − 20) · 9.8 = 98 N, J = JL + 20·r² = 1.26651482e-4 kg·m²,
//       Ts = 98 · r · 0.9 = 0.140374660 N·m. Holding: 98 · r = 0.155971844 N·m.
TEST(CycleEvaluation, CounterweightAndPayload)
{
    SizingInputs inputs = workedBallScrew();
    inputs.F = 0;
    const DutyCycle cycle = cycleOf(R"({"axis": {"angle": 90, "counterweight": 20},
        "segments": [{"move": 300, "payload": 5}, {"dwell": 0.5}, {"move": -300}]})");
    const CyclePlan plan = planOf(cycle, inputs);
    EXPECT_TRUE(closeTo(plan.segments[0].loadInertia, 1.39316630101e-4));
    EXPECT_TRUE(closeTo(plan.segments[0].staticTorque, 0.259953073717));
    EXPECT_TRUE(closeTo(plan.segments[1].staticTorque, 0.155971844230));
    EXPECT_TRUE(closeTo(plan.segments[2].loadInertia, 1.26651482145e-4));
    EXPECT_TRUE(closeTo(plan.segments[2].staticTorque, 0.140374659807));
    // The largest inertia, the lift's, over JM: 1.39316630.
    EXPECT_TRUE(closeTo(evaluateOne(cycle, inputs).inertiaRatio, 1.39316630101));
}

// 20 mm with ramps of 0.1 s and 0.3 s: the ramps would cover 0.5 · 0.4 / 2 = 0.1 m, more than
// the move. vp = √(2 · 0.02 · 0.5 / 0.4) = 0.223606798 m/s (1341.64079 rpm); the ramps shrink
// by vp / v = 0.447213595 to 0.0447213595 s and 0.134164079 s, the accelerations stay
// 3141.59265 and 1047.19755 rad/s².
TEST(CycleEvaluation, TriangularMove)
{
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 20, "decel": 0.3}]})");
    const PlannedSegment move = planOf(cycle).segments.at(0);
    EXPECT_TRUE(move.triangular);
    EXPECT_TRUE(closeTo(move.peakSpeed, 1341.64078650));
    EXPECT_TRUE(closeTo(move.accel.duration, 0.0447213595500));
    EXPECT_TRUE(closeTo(move.decel.duration, 0.134164078650));
    EXPECT_EQ(move.cruiseTime, 0.0);
    EXPECT_TRUE(closeTo(move.duration, 0.178885438200));
    EXPECT_TRUE(closeTo(move.accel.peakAcceleration, 3141.59265359));
    EXPECT_TRUE(closeTo(move.decel.peakAcceleration, 1047.19755120));

    const MotorVerdict verdict = evaluateOne(cycle);
    // TA = 0.622566185 for 0.0447 s, TD = 0.0696745 − K · 1047.198 = −0.114622 for 0.134 s:
    // Trms = √((0.387589 · 0.0447214 + 0.0131384 · 0.134164) / 0.178885) = 0.326727626.
    EXPECT_TRUE(closeTo(verdict.Trms, 0.326727626391));
    EXPECT_TRUE(closeTo(verdict.peakTorque, 0.622566185451));
    EXPECT_TRUE(closeTo(verdict.peakTorqueSpeed, 1341.64078650));
    EXPECT_TRUE(closeTo(verdict.maxSpeed, 1341.64078650));
    // K·ω²/2 − Ts·ω·td/2 with ω = 140.496295 rad/s: 1.73694008 − 0.656646 = 1.08029380 J.
    EXPECT_TRUE(closeTo(verdict.regenEnergy, 1.08029379903));
    EXPECT_EQ(verdict.resistorEnergy, 0.0);
}

// The horizontal move with smoothing 0.5: each ramp's acceleration rises over 0.025 s, holds
// 0.05 s and falls over 0.025 s, so its peak is 3141.59265 / (1 − 0.25) = 4188.79020 rad/s²,
// 4/3 of the trapezoid's.
TEST(CycleEvaluation, SCurveRaisesThePeakAcceleration)
{
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300, "smoothing": 0.5}, {"dwell": 0.3}]})");
    const PlannedSegment move = planOf(cycle).segments.at(0);
    const PlannedSegment trapezoid = planOf(cycleOf(R"({"segments": [{"move": 300}]})")).segments.at(0);
    EXPECT_TRUE(closeTo(move.accel.peakAcceleration / trapezoid.accel.peakAcceleration, 4.0 / 3.0, 1e-14));
    EXPECT_TRUE(closeTo(move.decel.peakAcceleration, 4188.79020479));
    EXPECT_TRUE(closeTo(move.accel.jerkTime, 0.025));
    // The same distance in the same time: the ramps' average speed stays half the top speed.
    EXPECT_TRUE(closeTo(move.duration, 0.7));

    const MotorVerdict verdict = evaluateOne(cycle);
    // Peak K · 4188.79 + Ts = 0.806863415, held until ω − A·tj/2 = 100π − 16.67π rad/s: 2500 rpm.
    EXPECT_TRUE(closeTo(verdict.peakTorque, 0.806863414831));
    EXPECT_TRUE(closeTo(verdict.peakTorqueSpeed, 2500));
    // ∫α² per ramp: A²·(0.05 + 2 · 0.025/3) = (32/27) · 3141.59² · 0.1, the linear torque pieces
    // integrated exactly: Trms = √(0.0758578) = 0.275423023.
    EXPECT_TRUE(closeTo(verdict.Trms, 0.275423022976));
    // The smoothed ends brake less: 7.59035788 + ω·Ts²·tj / (2·A·K) = 7.61621790 J.
    EXPECT_TRUE(closeTo(verdict.regenEnergy, 7.61621789925));
    EXPECT_TRUE(closeTo(verdict.resistorEnergy, 2.85459610933));
}

// Lifting and lowering with full S-curves and a brake in the dwells. Lowering, the
// acceleration rises from 0 over 0.05 s to 2α = 6283.19 rad/s²: until K·a(t) reaches Ts
// (a = 2392.9 rad/s², after 0.0190 s) gravity already drives the motor, a first braking
// interval of Ts⁴·tj²/(24·A²·K³) = 0.0152243357 J; the second runs from the mirrored instant
// in the acceleration's fall to the end of the move, 82.6941986 J. Lifting brakes 2.43799641 J
// in the deceleration.
TEST(CycleEvaluation, LoweringWithSCurveBrakesInTwoIntervals)
{
    SizingInputs inputs = workedBallScrew();
    inputs.F = 0;
    const DutyCycle cycle = cycleOf(R"({"axis": {"angle": 90, "brakeInDwell": true},
        "segments": [{"move": 300, "smoothing": 1}, {"dwell": 0.5}, {"move": -300, "smoothing": 1}, {"dwell": 0.5}]})");
    const MotorVerdict verdict = evaluateOne(cycle, inputs);
    EXPECT_TRUE(closeTo(verdict.regenEnergy, 2.43799641172 + 0.0152243356814 + 82.6941986308));
    // Only the last interval exceeds the capacitors: 0.9 · 82.6941986 − 4 = 70.4247788 J.
    EXPECT_TRUE(closeTo(verdict.resistorEnergy, 70.4247787677));
    EXPECT_TRUE(closeTo(verdict.regenPower, 29.3436578199));
    // Braked dwells hold nothing.
    EXPECT_TRUE(closeTo(verdict.Trms, 0.445527644));
    // Full smoothing peaks for an instant at half speed: K · 6283.19 + 0.519906 = 1.62568952 N·m.
    EXPECT_TRUE(closeTo(verdict.peakTorque, 1.62568952372));
    EXPECT_TRUE(closeTo(verdict.peakTorqueSpeed, 1500));
}

TEST(CycleEvaluation, OmittedKeysTakeTheTablesRows)
{
    const CyclePlan fromTable = planOf(cycleOf(R"({"segments": [{"move": 300}]})"));
    const CyclePlan given =
        planOf(cycleOf(R"({"segments": [{"move": 300, "speed": 30, "accel": 0.1, "decel": 0.1, "force": 10}]})"));
    EXPECT_EQ(fromTable, given);
}

// Each check fails on its own figure; the motor that fits passes with none. Under the default
// policy "fits" uses 0.127852 / 1.6 of its RMS limit and "limits" exactly its top speed. A motor
// known by its ratings alone is judged on its rectangle: its envelope is the maximum torque up
// to the maximum speed, and nothing beyond it, so "small" fails that too at 3000 rpm, and its
// continuous torque is the rated torque, so it fails the continuous check with the RMS one.
TEST(CycleEvaluation, VerdictNamesEveryFailedCheckInCatalogueOrder)
{
    MotorRecord fits = workedMotor("fits");
    // JM = 5e-6 kg·m²: K·α = 8.09909e-5 · 3141.59 = 0.254440 N·m, TA = 0.324115, TD = −0.184766,
    // Trms = √(0.0105050 + 0.00242727 + 0.00341384) = 0.127852.
    MotorRecord small = workedMotor("small");
    small.rotorInertia = 0.05; // ratio 7.59909e-5 / 5e-6 = 15.2
    small.ratedTorque = 0.12;
    small.maxTorque = 0.3;
    small.maxSpeed = 2999; // top speed 3000 rpm
    MotorRecord limits = workedMotor("limits");
    limits.maxSpeed = 3000;

    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}]})");
    const auto evaluated = evaluateCycle(MechanismKind::BallScrew, workedBallScrew(), cycle, {small, fits, limits}, {});
    ASSERT_TRUE(evaluated);
    const auto& motors = evaluated->motors;
    ASSERT_EQ(motors.size(), 3u);
    EXPECT_EQ(motors[0].motorModel, "small");
    EXPECT_EQ(motors[0].catalogueIndex, 0u);
    EXPECT_EQ(motors[0].failures,
              (std::vector<CycleCheck>{CycleCheck::Rms, CycleCheck::Peak, CycleCheck::Speed, CycleCheck::Inertia,
                                       CycleCheck::Envelope, CycleCheck::Continuous}));
    EXPECT_EQ(motors[0].machine.envelope.share, HUGE_VAL);
    EXPECT_FALSE(motors[0].passes());
    EXPECT_EQ(motors[1].motorModel, "fits");
    EXPECT_TRUE(motors[1].passes());
    EXPECT_EQ(motors[2].catalogueIndex, 2u);
    EXPECT_TRUE(motors[2].passes()) << "a top speed equal to the maximum passes";
    EXPECT_EQ(cycleCheckName(CycleCheck::Inertia), "inertia");
}

// The horizontal move of HorizontalMove: Trms 0.254039404 N·m, peak 0.622566185 N·m at
// 3000 rpm, inertia ratio 0.759908903. Under the default policy a motor of rated 0.3 N·m and
// maximum 0.75 N·m, within both bare ratings, fails: RMS 0.254039404 / (0.8 · 0.3) = 1.05849752,
// peak 0.622566185 / (0.8 · 0.75) = 1.03761031; speed 3000 / 5000 = 0.6, inertia
// 0.759908903 / 15 = 0.0506605935. On its rectangle the envelope and continuous checks repeat
// the peak and RMS ones.
TEST(CycleEvaluation, DefaultPolicyKeepsRmsAndPeakWithinEightyPercent)
{
    MotorRecord motor = workedMotor();
    motor.ratedTorque = 0.3;
    motor.maxTorque = 0.75;
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}]})");
    const MotorVerdict verdict = evaluateOne(cycle, workedBallScrew(), motor);
    EXPECT_TRUE(closeTo(verdict.shares.rms, 1.05849751569));
    EXPECT_TRUE(closeTo(verdict.shares.peak, 1.03761030909));
    EXPECT_TRUE(closeTo(verdict.shares.speed, 0.6));
    EXPECT_TRUE(closeTo(verdict.shares.inertia, 0.0506605935495));
    EXPECT_EQ(verdict.margin, verdict.shares.rms);
    EXPECT_EQ(verdict.failures, (std::vector<CycleCheck>{CycleCheck::Rms, CycleCheck::Peak, CycleCheck::Envelope,
                                                          CycleCheck::Continuous}));
    EXPECT_TRUE(closeTo(verdict.machine.envelope.share, 1.03761030909));
    EXPECT_TRUE(closeTo(verdict.machine.continuous.share, 1.05849751569));

    MarginPolicy bare;
    bare.rmsPercent = 100;
    bare.peakPercent = 100;
    const MotorVerdict atRatings = evaluateOne(cycle, workedBallScrew(), motor, bare);
    // At the bare ratings RMS uses 0.254039404 / 0.3 = 0.846798013, more than the peak's 0.830088247.
    EXPECT_TRUE(closeTo(atRatings.margin, 0.846798012553));
    EXPECT_TRUE(atRatings.passes());
}

// Rated 0.35 N·m: at 40 °C the RMS limit is 0.8 · 0.35 = 0.28 N·m, a share of 0.907283585; at
// 50 °C the rated torque is derated to 90 %, the limit 0.252 N·m and the share 1.00809287, which
// the continuous check on the rated torque repeats.
TEST(CycleEvaluation, DeratingAtFiftyDegreesFailsTheRmsCheck)
{
    MotorRecord motor = workedMotor();
    motor.ratedTorque = 0.35;
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}]})");
    const MotorVerdict temperate = evaluateOne(cycle, workedBallScrew(), motor);
    EXPECT_TRUE(closeTo(temperate.shares.rms, 0.907283584879));
    EXPECT_TRUE(temperate.passes());

    MarginPolicy hot;
    hot.ambientC = 50;
    const MotorVerdict derated = evaluateOne(cycle, workedBallScrew(), motor, hot);
    EXPECT_TRUE(closeTo(derated.shares.rms, 1.00809287209));
    EXPECT_EQ(derated.failures, (std::vector<CycleCheck>{CycleCheck::Rms, CycleCheck::Continuous}));
    EXPECT_EQ(derated.Trms, temperate.Trms) << "the policy judges the figures, it does not change them";
}

// The move of HorizontalMove (TA = 0.622566185 N·m for 0.1 s up to 3000 rpm, Ts = 0.0696744973
// for 0.5 s, TD = −0.483217191 for 0.1 s, 0.3 s standing; Trms 0.254039404) on a motor with
// constants, Kt 0.5 N·m/A and Ke 20 V/krpm, on a drive of 0.6 A rated and 1.5 A for 1 s. At 220 V
// the phase voltage is 0.95·√2·220/√6 = 120.666 V against E = 20·3/√3 = 34.64 V at 3000 rpm, so
// the voltage allows far more than the drive: T_int = Kt·1.5 = 0.75 N·m at every speed of the
// cycle, and the continuous torque is the rated 2 N·m held down to it.
//   envelope    TA / (0.8 · 0.75) = 1.03761031, at the end of the acceleration
//   continuous  Trms / (0.8 · 0.75) = 0.423399006
//   current     peak TA / Kt = 1.24513237 A, over 1.5: 0.830088247; RMS 0.508078808 A, over 0.6:
//               0.846798013; the acceleration's stretch (1.24513237² − 0.6²)·0.1 = 0.119035462 A²s
//               is the worse of two, over (1.5² − 0.6²)·1 = 1.89: 0.0629817260
//   thermal     P·R_th = 100 K·(T/2 N·m)², τ = 600 s: each piece takes θ to F + (θ − F)·e^(−D/τ),
//               the steady cycle starts at θ0 = θ(1 cycle from 0)/(1 − e^(−1/600)) = 1.61280461 K
//               and peaks at the end of the deceleration, 1.61415065 K, 41.6141507 °C, a share
//               1.61415065 / (155 − 10 − 40) = 0.0153728634; from cold the 288th cycle is the
//               first to come within 1 K of it (0.615135 K).
// Only the envelope fails, and it is the margin.
TEST(CycleEvaluation, MachineChecksJudgeTheMovesPiecesWithTheMotorsConstants)
{
    MotorRecord motor = workedMotor();
    motor.electrical = MotorElectrical{0.5, 20, 1, 1, 4, 10, 100, 155};
    motor.driveCurrent = DriveCurrent{0.6, 1.5, 1};
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}]})");
    const MotorVerdict verdict = evaluateOne(cycle, workedBallScrew(), motor);
    const MachineShares& machine = verdict.machine;
    EXPECT_EQ(machine.basis, EnvelopeBasis::Constants);
    EXPECT_TRUE(closeTo(machine.envelope.share, 1.037610309085));
    EXPECT_TRUE(closeTo(machine.envelope.worst.torque, 0.622566185451));
    EXPECT_TRUE(closeTo(machine.envelope.worst.intermittentTorque, 0.75));
    EXPECT_TRUE(closeTo(machine.continuous.share, 0.423399006277));
    EXPECT_TRUE(closeTo(machine.continuous.meanSpeed, 1800));
    ASSERT_TRUE(machine.current);
    EXPECT_TRUE(closeTo(machine.current->peakCurrent, 1.245132370902));
    EXPECT_TRUE(closeTo(machine.current->peakShare, 0.830088247268));
    EXPECT_TRUE(closeTo(machine.current->rmsShare, 0.846798012553));
    EXPECT_TRUE(closeTo(machine.current->overloadShare, 0.0629817259824));
    ASSERT_TRUE(machine.thermal);
    EXPECT_TRUE(closeTo(machine.thermal->peakRise, 1.61415065395, 1e-6));
    EXPECT_TRUE(closeTo(machine.thermal->peakTemperature, 41.6141506540, 1e-6));
    EXPECT_TRUE(closeTo(machine.thermal->share, 0.0153728633710, 1e-6));
    EXPECT_EQ(machine.thermal->cyclesToSteady, 288);
    EXPECT_EQ(verdict.failures, std::vector<CycleCheck>{CycleCheck::Envelope});
    EXPECT_EQ(verdict.margin, machine.envelope.share);

    // A drive the settings do not describe leaves its three checks out, and with them their names.
    motor.driveCurrent.reset();
    const MotorVerdict unknownDrive = evaluateOne(cycle, workedBallScrew(), motor);
    EXPECT_FALSE(unknownDrive.machine.current);
    for (const CheckShare& share : checkShares(unknownDrive))
        EXPECT_NE(share.check, CycleCheck::DriveCurrent);
    EXPECT_EQ(checkShares(unknownDrive).size(), checkShares(verdict).size() - 3);
    EXPECT_EQ(cycleCheckName(CycleCheck::DriveOverload), "driveOverload");
}

struct TableFault {
    void (*change)(SizingInputs&);
    std::string_view json;
    std::string_view message;
};

// A value the cycle leaves to the table is checked like one the cycle gives, and so is a record
// built without the reader.
TEST(CycleEvaluation, RefusesBadValuesFromTheTableNamingTheRow)
{
    const test::EnglishTexts english;
    const TableFault faults[] = {
        {[](SizingInputs& in) { in.tA = 0; }, R"({"segments": [{"move": 10}]})",
         "segments[0].accel: must be greater than 0 (taken from the table's tA)"},
        {[](SizingInputs& in) { in.V = -1; }, R"({"segments": [{"dwell": 1}, {"move": 10}]})",
         "segments[1].speed: must be greater than 0 (taken from the table's V)"},
        {[](SizingInputs& in) { in.F = std::nan(""); }, R"({"segments": [{"move": 10}]})",
         "segments[0].force: must be a finite number (taken from the table's F)"},
        {[](SizingInputs& in) { in.tD = 0; }, R"({"segments": [{"move": 10, "decel": 0.2}]})", ""},
    };
    for (const TableFault& fault : faults) {
        SCOPED_TRACE(fault.json);
        SizingInputs inputs = workedBallScrew();
        fault.change(inputs);
        const auto plan = planCycle(MechanismKind::BallScrew, inputs, cycleOf(fault.json));
        EXPECT_EQ(plan.has_value(), fault.message.empty());
        if (!plan) {
            EXPECT_EQ(cycleErrorText(plan.error()), fault.message);
        }
    }

    DutyCycle built;
    built.segments = {CycleMove{10, 20, 0.1, 0.1, 1.5, 0, 0}};
    EXPECT_EQ(cycleErrorText(planCycle(MechanismKind::BallScrew, workedBallScrew(), built).error()),
              "segments[0].smoothing: must be from 0 to 1");
    built.segments = {CycleMove{10, {}, {}, {}, 0, 2, {}}};
    EXPECT_EQ(cycleErrorText(planCycle(MechanismKind::Roller, workedBallScrew(), built).error()),
              "segments[0].payload: only for the ball screw and the rack and pinion");
    built.segments = {CycleDwell{2}};
    EXPECT_EQ(cycleErrorText(planCycle(MechanismKind::BallScrew, workedBallScrew(), built).error()),
              "segments: must hold at least one move");
}

} // namespace
} // namespace servosel
