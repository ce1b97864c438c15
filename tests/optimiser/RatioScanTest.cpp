// The ball screw of CycleFixtures.h on one move of 300 mm and 0.3 s standing, with a motor of
// rotor 1e-6 kg·m², 30000 rpm and torques far beyond the load's, so that only two checks bind:
//   inertia ratio JL/(r²·JM) ≤ 15 with JL = 7.59908903243e-5 kg·m² at r = 1:
//     r ≥ √(7.59908903243e-5 / 1.5e-5) = 2.25079082879;
//   top speed 3000·r rpm ≤ 30000: r ≤ 10.
// Their shares (2.25079082879/r)² and r/10 are equal, the worst margin smallest, where
// r³ = 10·2.25079082879² : r = 3.70018488362. Scanning 1 to 20 the step is 19/9999 = 0.0019002.
// (Worked with mpmath at 30 digits.)

#include "optimiser/RatioScan.h"

#include "cycle/CycleEvaluation.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "sizing/ExtractInputs.h"
#include "TestDatabase.h"

#include "presentation/CycleErrorText.h"
#include "CycleFixtures.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

using test::cycleOf;
using test::workedBallScrew;

MotorRecord fastSmallMotor()
{
    MotorRecord motor;
    motor.motorModel = "M";
    motor.ratedTorque = 100;
    motor.maxTorque = 300;
    motor.maxSpeed = 30000;
    motor.rotorInertia = 0.01;
    return motor;
}

RatioScan scan(double from, double to, std::size_t count = kScanRatioCount)
{
    const DutyCycle cycle = cycleOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}]})");
    auto scanned = scanRatios(MechanismKind::BallScrew, workedBallScrew(), cycle, fastSmallMotor(), MarginPolicy{},
                              from, to, count);
    EXPECT_TRUE(scanned) << cycleErrorText(scanned.error());
    return scanned ? *scanned : RatioScan{};
}

TEST(RatioScan, FeasibleRangeBetweenInertiaAndSpeed)
{
    const RatioScan result = scan(1, 20);
    const double step = 19.0 / 9999;
    ASSERT_EQ(result.ratios.size(), kScanRatioCount);
    EXPECT_EQ(result.ratios.front(), 1.0);
    EXPECT_EQ(result.ratios.back(), 20.0);
    ASSERT_EQ(result.margins.size(), kScanRatioCount);
    ASSERT_EQ(result.shares.size(), kScanRatioCount);
    ASSERT_EQ(result.feasible.size(), 1u);
    EXPECT_NEAR(result.feasible[0].first, 2.25079082879, step);
    EXPECT_GE(result.feasible[0].first, 2.25079082879);
    EXPECT_NEAR(result.feasible[0].second, 10.0, step);
    EXPECT_LE(result.feasible[0].second, 10.0);
    ASSERT_TRUE(result.bestRatio);
    EXPECT_NEAR(*result.bestRatio, 3.70018488362, step);
    // At r = 1 the inertia share is 2.25079082879² = 5.06605935495.
    EXPECT_NEAR(result.shares.front().inertia, 5.06605935495, 1e-8);
    EXPECT_NEAR(result.margins.front(), 5.06605935495, 1e-8);
    EXPECT_NEAR(result.shares.back().speed, 2.0, 1e-9);
}

TEST(RatioScan, RangesEndAtTheBounds)
{
    // Every ratio of 3 to 9 passes: one range, the bounds themselves.
    const RatioScan inside = scan(3, 9, 7);
    ASSERT_EQ(inside.feasible.size(), 1u);
    EXPECT_EQ(inside.feasible[0], std::make_pair(3.0, 9.0));
    EXPECT_EQ(inside.ratios, (std::vector<double>{3, 4, 5, 6, 7, 8, 9}));
    // None of 11 to 12 does.
    EXPECT_TRUE(scan(11, 12, 2).feasible.empty());
}

// The scan scales one plan instead of laying the cycle out at every ratio; its figures must be
// those of the cycle planned at each ratio, on every kind's shipped table with a lowering where
// the kind has one.
TEST(RatioScan, ScaledPlansAreThePlannedOnes)
{
    const std::string database = test::shippedDatabasePath();
    const MotorList catalogue = loadMotorCatalogue(database).value_or(MotorList{});
    ASSERT_FALSE(catalogue.empty());
    const MotorRecord& motor = catalogue[catalogue.size() / 2];
    const char* linear = R"({"axis": {"angle": 90, "counterweight": 5},
        "segments": [{"move": 300, "payload": 20, "smoothing": 0.5}, {"dwell": 0.2}, {"move": -300},
                     {"move": 10}, {"move": -10}, {"dwell": 0.4}]})";
    const char* forward = R"({"segments": [{"move": 300}, {"dwell": 0.2}, {"move": 10}, {"dwell": 0.4}]})";
    for (const MechanismKind kind :
         {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller, MechanismKind::Conveyor}) {
        SCOPED_TRACE(kindNumber(kind));
        const bool onAxis = kind == MechanismKind::BallScrew || kind == MechanismKind::RackPinion;
        const DutyCycle cycle = cycleOf(onAxis ? linear : forward, kind);
        const SizingInputs table = extractInputs(kind, loadParameterSet(database, kind).value_or(ParameterSet{}));
        const auto scanned = scanRatios(kind, table, cycle, motor, MarginPolicy{}, 0.5, 40, 200);
        ASSERT_TRUE(scanned) << cycleErrorText(scanned.error());
        for (std::size_t i = 0; i < scanned->ratios.size(); ++i) {
            SizingInputs inputs = table;
            inputs.invRN = 1 / scanned->ratios[i];
            const auto planned = evaluateCycle(kind, inputs, cycle, {motor}, MarginPolicy{});
            ASSERT_TRUE(planned) << cycleErrorText(planned.error());
            const MotorVerdict& verdict = planned->motors.front();
            const LimitShares& shares = scanned->shares[i];
            EXPECT_NEAR(shares.rms, verdict.shares.rms, 1e-9 * verdict.shares.rms) << scanned->ratios[i];
            EXPECT_NEAR(shares.peak, verdict.shares.peak, 1e-9 * verdict.shares.peak) << scanned->ratios[i];
            EXPECT_NEAR(shares.speed, verdict.shares.speed, 1e-9 * verdict.shares.speed) << scanned->ratios[i];
            EXPECT_NEAR(shares.inertia, verdict.shares.inertia, 1e-9 * verdict.shares.inertia) << scanned->ratios[i];
        }
    }
}

} // namespace
} // namespace servosel
