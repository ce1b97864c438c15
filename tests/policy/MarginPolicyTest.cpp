// The policy's limits worked by hand on a motor of rated 2 N·m, maximum 6 N·m, 5000 rpm.

#include "policy/MarginPolicy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace servosel {
namespace {

MotorRecord motor()
{
    MotorRecord record;
    record.ratedTorque = 2;
    record.maxTorque = 6;
    record.maxSpeed = 5000;
    return record;
}

TEST(MarginPolicy, DefaultsAreTheUsualGuidance)
{
    const MarginPolicy policy;
    EXPECT_EQ(policy.rmsPercent, 80);
    EXPECT_EQ(policy.peakPercent, 80);
    EXPECT_EQ(policy.speedPercent, 100);
    EXPECT_EQ(policy.inertiaRatio, 15);
    EXPECT_EQ(policy.ambientC, 40);
    EXPECT_EQ(policy.resistorFactor, 2);
    EXPECT_EQ(policy.supply, 220);
    EXPECT_EQ(policy.thermalMargin, 10);
    EXPECT_FALSE(checkPolicy(policy));
}

// The machine checks take the policy's percentages and supply as they are, and the derating the
// ambient gives: 1 % per kelvin above 40 °C, so 0.95 at 45 °C.
TEST(MarginPolicy, MachinePolicyCarriesTheSupplyAndTheDerating)
{
    const MarginPolicy policy{70, 90, 100, 15, 45, 2, 400, 15};
    const MachinePolicy machine = machinePolicyOf(policy);
    EXPECT_EQ(machine.supply, 400);
    EXPECT_EQ(machine.rmsPercent, 70);
    EXPECT_EQ(machine.peakPercent, 90);
    EXPECT_NEAR(machine.ratedDerating, 0.95, 1e-15);
    EXPECT_EQ(machine.ambientC, 45);
    EXPECT_EQ(machine.thermalMargin, 15);
}

// Nothing up to 40 °C, 1 % per kelvin above, nothing left from 140 °C on.
TEST(MarginPolicy, RatedTorqueIsDeratedAboveFortyDegrees)
{
    const struct {
        double ambient;
        double share;
    } cases[] = {{-20, 1}, {25, 1}, {40, 1}, {41, 0.99}, {50, 0.9}, {80, 0.6}, {139, 0.01}, {140, 0}, {400, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ambient);
        EXPECT_NEAR(ratedTorqueDerating(c.ambient), c.share, 1e-15);
    }
    EXPECT_TRUE(std::isnan(ratedTorqueDerating(std::nan(""))));
}

// RMS 1.2 N·m against 80 % of 2 N·m: 0.75; peak 4.5 against 80 % of 6: 0.9375; 4000 rpm against
// 5000: 0.8; ratio 6 against 15: 0.4. At 50 °C the RMS limit is 0.8 · 0.9 · 2 = 1.44: 0.833333.
TEST(MarginPolicy, SharesOfEachLimitAndTheWorst)
{
    const MotorDuty duty{1.2, 4.5, 4000, 6};
    const LimitShares shares = limitShares(duty, motor(), MarginPolicy{});
    EXPECT_NEAR(shares.rms, 0.75, 1e-15);
    EXPECT_NEAR(shares.peak, 0.9375, 1e-15);
    EXPECT_NEAR(shares.speed, 0.8, 1e-15);
    EXPECT_NEAR(shares.inertia, 0.4, 1e-15);
    EXPECT_EQ(worstShare(shares), shares.peak);

    MarginPolicy hot;
    hot.ambientC = 50;
    EXPECT_NEAR(limitShares(duty, motor(), hot).rms, 1.2 / 1.44, 1e-15);

    MarginPolicy full;
    full.rmsPercent = 100;
    full.peakPercent = 100;
    full.speedPercent = 50;
    full.inertiaRatio = 5;
    const LimitShares atFull = limitShares(duty, motor(), full);
    EXPECT_NEAR(atFull.rms, 0.6, 1e-15);
    EXPECT_NEAR(atFull.peak, 0.75, 1e-15);
    EXPECT_NEAR(atFull.speed, 1.6, 1e-15);
    EXPECT_NEAR(atFull.inertia, 1.2, 1e-15);
    EXPECT_NEAR(worstShare(atFull), 1.6, 1e-15);
}

TEST(MarginPolicy, ALimitWithoutRoomFailsInsteadOfDividingByZero)
{
    MarginPolicy scorching;
    scorching.ambientC = 150; // beyond what the dialog takes, but a record may hold it
    const LimitShares derated = limitShares({0, 0, 0, 0}, motor(), scorching);
    EXPECT_EQ(derated.rms, HUGE_VAL) << "even no torque at all has no room";
    EXPECT_FALSE(withinLimit(derated.rms));
    EXPECT_EQ(derated.peak, 0);

    MotorRecord noRatings;
    EXPECT_EQ(limitShares({1, 1, 1, 1}, noRatings, MarginPolicy{}).speed, HUGE_VAL);

    const LimitShares broken = limitShares({std::nan(""), 1, 1, 1}, motor(), MarginPolicy{});
    EXPECT_TRUE(std::isnan(broken.rms));
    EXPECT_FALSE(withinLimit(broken.rms));
    EXPECT_TRUE(std::isnan(worstShare(broken)));
    EXPECT_TRUE(std::isnan(worstShare({0.1, 0.2, std::nan(""), 0.3})));
    EXPECT_TRUE(withinLimit(1.0)) << "exactly at a limit is within it";
}

TEST(MarginPolicy, EveryValueIsCheckedAgainstItsRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double MarginPolicy::*value;
        double bad;
        double good;
        const char* key;
    } cases[] = {
        {&MarginPolicy::rmsPercent, 0, 0.1, "rms"},
        {&MarginPolicy::rmsPercent, 100.5, 100, "rms"},
        {&MarginPolicy::peakPercent, -5, 50, "peak"},
        {&MarginPolicy::speedPercent, 101, 100, "speed"},
        {&MarginPolicy::inertiaRatio, 0, 1000, "inertia"},
        // A ratio of a million or a resistor a thousand times too large is a typing error.
        {&MarginPolicy::inertiaRatio, 1e6, 500, "inertia"},
        {&MarginPolicy::resistorFactor, 1000, 100, "resistorFactor"},
        {&MarginPolicy::inertiaRatio, inf, 30, "inertia"},
        {&MarginPolicy::ambientC, -20.5, -20, "ambient"},
        {&MarginPolicy::ambientC, 80.1, 80, "ambient"},
        {&MarginPolicy::ambientC, std::nan(""), 0, "ambient"},
        {&MarginPolicy::resistorFactor, 0.99, 1, "resistorFactor"},
        // No supply leaves the motor no voltage; beyond 690 V is no mains a servo drive takes.
        {&MarginPolicy::supply, 0, 24, "supply"},
        {&MarginPolicy::supply, 691, 690, "supply"},
        {&MarginPolicy::thermalMargin, -1, 0, "thermalMargin"},
        {&MarginPolicy::thermalMargin, 100.5, 100, "thermalMargin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        MarginPolicy policy;
        policy.*c.value = c.good;
        EXPECT_FALSE(checkPolicy(policy));
        policy.*c.value = c.bad;
        const auto problem = checkPolicy(policy);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->fault, PolicyFault::OutOfRange);
        EXPECT_EQ(problem->place, c.key);
        EXPECT_EQ(problem->range, findPolicyKey(c.key)->range);
    }
    EXPECT_EQ(findPolicyKey("Rms"), nullptr);
}

} // namespace
} // namespace servosel
