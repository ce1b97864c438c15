// Every check of a motor and its drive together, worked by hand on machines::servoMotor() and
// its drive at 220 V under the default policy (80 %, 40 °C, 10 K below the insulation limit).

#include "MachineFixtures.h"

#include "motordrive/CycleSums.h"
#include "motordrive/MachineChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace servosel {
namespace {

// n = 6000·t·(1 − t) over 1 s: ∫n dt = 6000·(1/2 − 1/3) = 1000 rpm·s. n = 1000 − 500·t² over
// 2 s passes 0 at √2 s: 1000·√2 − 500·2√2/3 = 942.80904 before, 500·(8 − 2√2)/3 − 1000·(2 − √2)
// = 276.14237 after: with the first piece 2218.9514 rpm·s, a mean |n| of 739.65047 rpm over 3 s.
TEST(MachineChecks, MeanAbsoluteSpeedOfCurvedAndReversingSpeeds)
{
    const std::vector<OperatingPiece> cycle{{1, 0, 0, 0, 6000, -6000}, {2, 0, 0, 1000, 0, -2000}};
    const CycleSums sums = cycleSums(cycle);
    EXPECT_DOUBLE_EQ(sums.cycleTime, 3);
    EXPECT_NEAR(sums.absoluteSpeed, 1000 + 1218.9514, 1e-4);
    EXPECT_NEAR(sums.meanAbsoluteSpeed(), 739.65047, 1e-4);
}

// 1.2 N·m at 1000 rpm for 1 s, then 3 s standing: RMS 1.2·√(1/4) = 0.6 N·m at a mean 250 rpm,
// where the continuous torque is the rated 2.4 N·m: 0.6/(0.8·2.4) = 0.3125; derated to 90 % by a
// 50 °C ambient, 0.6/(0.8·0.9·2.4) = 0.34722222.
TEST(MachineChecks, ContinuousShareAtTheMeanSpeed)
{
    const std::vector<OperatingPiece> cycle{straightPiece(1, 1.2, 1.2, 1000, 1000), straightPiece(3, 0, 0, 0, 0)};
    const MachineShares shares = machineShares(machines::servoMotor(), machines::servoDrive(), {}, cycle);
    EXPECT_NEAR(shares.continuous.rmsTorque, 0.6, 1e-12);
    EXPECT_NEAR(shares.continuous.meanSpeed, 250, 1e-9);
    EXPECT_EQ(shares.continuous.continuousTorque, 2.4);
    EXPECT_NEAR(shares.continuous.share, 0.3125, 1e-12);

    MachinePolicy hot;
    hot.ratedDerating = 0.9;
    hot.ambientC = 50;
    EXPECT_NEAR(machineShares(machines::servoMotor(), machines::servoDrive(), hot, cycle).continuous.share,
                0.34722222, 1e-8);
}

// The rated 2.4 N·m held: a steady rise of 100 K, 140 °C at 40 °C ambient, against
// 155 − 10 − 40 = 105 K: 0.95238095; at 50 °C against 95 K: 1.0526316. The drive's rated 3 A are
// exactly the motor's 2.4/0.8: an RMS share of 1, and no overload.
TEST(MachineChecks, ThermalShareAgainstTheInsulationLessTheMargin)
{
    const std::vector<OperatingPiece> cycle{straightPiece(10, 2.4, 2.4, 3000, 3000)};
    const MachineShares shares = machineShares(machines::servoMotor(), machines::servoDrive(), {}, cycle);
    ASSERT_TRUE(shares.thermal);
    EXPECT_NEAR(shares.thermal->peakRise, 100, 1e-9);
    EXPECT_NEAR(shares.thermal->peakTemperature, 140, 1e-9);
    EXPECT_NEAR(shares.thermal->share, 100.0 / 105, 1e-12);
    ASSERT_TRUE(shares.current);
    EXPECT_NEAR(shares.current->rmsShare, 1, 1e-12);
    EXPECT_EQ(shares.current->overloadShare, 0);

    MachinePolicy hot;
    hot.ambientC = 50;
    EXPECT_NEAR(machineShares(machines::servoMotor(), machines::servoDrive(), hot, cycle).thermal->share,
                100.0 / 95, 1e-12);
    MachinePolicy noRoom;
    noRoom.thermalMargin = 115;
    EXPECT_EQ(machineShares(machines::servoMotor(), machines::servoDrive(), noRoom, cycle).thermal->share,
              std::numeric_limits<double>::infinity());
}

// A motor known by its ratings only is judged on its rectangle, without current or temperature;
// without the drive's currents the current is not judged either.
TEST(MachineChecks, WhatIsJudgedFollowsWhatIsKnown)
{
    const std::vector<OperatingPiece> cycle{straightPiece(1, 3.8, 3.8, 2000, 2000)};
    MotorMachine ratingsOnly;
    ratingsOnly.ratings = machines::servoMotor().ratings;
    const MachineShares rectangle = machineShares(ratingsOnly, machines::servoDrive(), {}, cycle);
    EXPECT_EQ(rectangle.basis, EnvelopeBasis::Ratings);
    EXPECT_NEAR(rectangle.envelope.share, 3.8 / (0.8 * 9.5), 1e-12);
    EXPECT_FALSE(rectangle.current);
    EXPECT_FALSE(rectangle.thermal);

    const MachineShares withoutDrive = machineShares(machines::servoMotor(), std::nullopt, {}, cycle);
    EXPECT_EQ(withoutDrive.basis, EnvelopeBasis::Constants);
    EXPECT_FALSE(withoutDrive.current);
    EXPECT_TRUE(withoutDrive.thermal);
}

// Beyond the no-load speed every share is a value a caller can test, never a NaN.
TEST(MachineChecks, UnreachableSpeedGivesInfinityNotNaN)
{
    const std::vector<OperatingPiece> cycle{straightPiece(1, 0, 0, 4500, 4500)};
    const MachineShares shares = machineShares(machines::servoMotor(), machines::servoDrive(), {}, cycle);
    EXPECT_EQ(shares.envelope.share, std::numeric_limits<double>::infinity());
    EXPECT_EQ(shares.continuous.share, std::numeric_limits<double>::infinity());
    ASSERT_TRUE(shares.current && shares.thermal);
    for (const double share : {shares.current->peakShare, shares.current->rmsShare, shares.current->overloadShare,
                               shares.thermal->share})
        EXPECT_FALSE(std::isnan(share));
}

} // namespace
} // namespace servosel
