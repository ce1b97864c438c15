// The sampled profile on the worked ball screw of CycleFixtures.h: K = 1.75990890e-4 kg·m²,
// K·α = 0.552891688 N·m for the 0.1 s ramps to 3000 rpm, Ts = 0.0696744973 N·m.

#include "presentation/CycleErrorText.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/CycleProfile.h"
#include "CycleFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace servosel {
namespace {

using test::closeTo;
using test::cycleOf;
using test::workedBallScrew;
using test::workedMotor;

std::vector<ProfileSample> profileOf(std::string_view json)
{
    const auto plan = planCycle(MechanismKind::BallScrew, workedBallScrew(), cycleOf(json));
    EXPECT_TRUE(plan) << cycleErrorText(plan.error());
    return plan ? cycleProfile(*plan, workedMotor()) : std::vector<ProfileSample>{};
}

void expectSample(const ProfileSample& actual, const ProfileSample& expected)
{
    for (const auto field : {&ProfileSample::time, &ProfileSample::speed, &ProfileSample::torque}) {
        if (expected.*field == 0)
            EXPECT_EQ(actual.*field, 0.0);
        else
            EXPECT_TRUE(closeTo(actual.*field, expected.*field));
    }
}

// A trapezoid's torque steps: each step is two samples at the same time.
TEST(CycleProfile, TrapezoidHasItsCornersAndSteps)
{
    const double TA = 0.622566185451;
    const double Ts = 0.0696744973091;
    const double TD = -0.483217190832;
    const ProfileSample expected[] = {
        {0, 0, TA},      {0.1, 3000, TA}, {0.1, 3000, Ts}, {0.6, 3000, Ts},
        {0.6, 3000, TD}, {0.7, 0, TD},    {0.7, 0, 0},     {1.0, 0, 0},
    };
    const auto profile = profileOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}]})");
    ASSERT_EQ(profile.size(), std::size(expected));
    for (std::size_t i = 0; i < profile.size(); ++i) {
        SCOPED_TRACE(i);
        expectSample(profile[i], expected[i]);
    }

    // Backwards the speed is negative and the accelerating torque too: Ts is the friction's,
    // against the motion, −Ts.
    const auto back = profileOf(R"({"segments": [{"move": -300}]})");
    ASSERT_EQ(back.size(), 6u);
    expectSample(back[1], {0.1, -3000, -TA});
}

// With smoothing 0.5 the speed curves over the four pieces where the acceleration changes; the
// samples there lie on the parabola. 0.0125 s into the first one the acceleration is
// A/2 = 2094.40 rad/s² and the speed A·tj/8 = 4188.79 · 0.025 / 8 = 13.0900 rad/s = 125 rpm,
// a quarter of the 500 rpm the piece ends at.
TEST(CycleProfile, SCurveSamplesTheCurvedSpeed)
{
    const auto profile = profileOf(R"({"segments": [{"move": 300, "smoothing": 0.5}, {"dwell": 0.3}]})");
    // Ten corners (0, 0.025, 0.075, 0.1, 0.6, 0.625, 0.675, 0.7 and the dwell's two) and the
    // inner samples of the four curved pieces.
    ASSERT_EQ(profile.size(), 10u + 4u * (kCurvedPieceIntervals - 1));
    const ProfileSample& middle = profile[kCurvedPieceIntervals / 2];
    expectSample(middle, {0.0125, 125, 1.75990890324e-4 * 2094.39510239 + 0.0696744973091});
    EXPECT_TRUE(std::is_sorted(profile.begin(), profile.end(),
                               [](const ProfileSample& a, const ProfileSample& b) { return a.time < b.time; }));
    EXPECT_EQ(profile[profile.size() - 3].speed, 0.0) << "the move ends at standstill";
}

// Straight lines between the samples give the torque exactly, so the polyline's ∫T²dt and its
// highest |T| are the verdict's.
TEST(CycleProfile, PolylineCarriesTheVerdictsFigures)
{
    const std::string_view json = R"({"axis": {"angle": 30}, "segments": [{"move": 300, "smoothing": 0.3},
        {"dwell": 0.2}, {"move": -120, "smoothing": 1, "payload": 4}, {"dwell": 0.1}, {"move": 15, "accel": 0.05}]})";
    const auto evaluated = evaluateCycle(MechanismKind::BallScrew, workedBallScrew(), cycleOf(json), {workedMotor()}, {});
    ASSERT_TRUE(evaluated);
    const auto profile = cycleProfile(evaluated->plan, workedMotor());
    double squares = 0;
    double peak = 0;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const double a = profile[i - 1].torque;
        const double b = profile[i].torque;
        squares += (profile[i].time - profile[i - 1].time) * (a * a + a * b + b * b) / 3;
        peak = std::max(peak, std::fabs(b));
    }
    const MotorVerdict& verdict = evaluated->motors[0];
    EXPECT_TRUE(closeTo(std::sqrt(squares / evaluated->plan.cycleTime), verdict.Trms, 1e-12));
    EXPECT_TRUE(closeTo(peak, verdict.peakTorque, 1e-12));
}

} // namespace
} // namespace servosel
