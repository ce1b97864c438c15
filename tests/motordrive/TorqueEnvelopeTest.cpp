// The envelope of a motor on its drive at the supply, worked by hand on machines::servoMotor()
// and its drive unless a test says otherwise.

#include "MachineFixtures.h"

#include "motordrive/TorqueEnvelope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace servosel {
namespace {

// At 220 V and 3500 rpm:
//   V = 0.95·√2·220/√6 = 120.66621 V,  E = 48.4·3.5/√3 = 97.803136 V,
//   R_ph = 1 Ω,  X = 2π·3500/60·4 · 0.004 H = 5.8643063 Ω.
// Driving, (R² + X²)·I² + 2·E·R·I + E² − V² = 0: 35.390088·I² + 195.60627·I − 4994.88 = 0,
//   I_v = (−195.60627 + √(38261.813 + 707076.98))/70.780176 = (863.33006 − 195.60627)/70.780176
//       = 9.4337683 A,  T_int = min(9.5, 0.8·min(10, 9.4337683)) = 7.5470147 N·m.
// Braking, −2·E·R·I instead: I_v = (863.33006 + 195.60627)/70.780176 = 14.960917 A, and the drive's
//   10 A give T_int = min(9.5, 8) = 8 N·m.
TEST(TorqueEnvelope, VoltageLimitedCurrentAndTorqueAtOneSpeed)
{
    const MotorMachine motor = machines::servoMotor();
    const TorqueEnvelope envelope = torqueEnvelope(motor, machines::servoDrive(), 220);
    ASSERT_EQ(envelope.basis, EnvelopeBasis::Constants);

    const VoltageFacts driving = voltageFactsAt(envelope.circuit, envelope.phaseVoltage, 3500, true);
    EXPECT_NEAR(driving.phaseVoltage, 120.66621, 1e-5);
    EXPECT_NEAR(driving.emf, 97.803136, 1e-6);
    EXPECT_NEAR(driving.current, 9.4337683, 1e-7);
    EXPECT_NEAR(intermittentTorque(envelope, 3500, true), 7.5470147, 1e-7);
    EXPECT_NEAR(intermittentTorque(envelope, -3500, true), 7.5470147, 1e-7);

    EXPECT_NEAR(voltageFactsAt(envelope.circuit, envelope.phaseVoltage, 3500, false).current, 14.960917, 1e-6);
    EXPECT_DOUBLE_EQ(intermittentTorque(envelope, 3500, false), 8.0);

    // Without a drive's limit the motor's own 9.5 N·m caps the torque at low speed.
    EXPECT_DOUBLE_EQ(intermittentTorque(torqueEnvelope(motor, std::nullopt, 220), 500, true), 9.5);
}

// E = V at n0 = 0.95·220/√3 / (48.4/1000/√3) = 209 000/48.4 = 4318.1818 rpm: no current from there.
// Just below it, at 4300 rpm, E = 120.15814 V and I_v = 0.46212513 A: T_int = 0.36970011 N·m.
TEST(TorqueEnvelope, IntermittentTorqueReachesZeroAtTheNoLoadSpeed)
{
    const TorqueEnvelope envelope = torqueEnvelope(machines::servoMotor(), machines::servoDrive(), 220);
    const double n0 = noLoadSpeed(envelope.circuit, envelope.phaseVoltage);
    EXPECT_NEAR(n0, 4318.1818, 1e-4);
    EXPECT_NEAR(intermittentTorque(envelope, 4300, true), 0.36970011, 1e-7);
    for (const bool driving : {true, false}) {
        SCOPED_TRACE(driving);
        EXPECT_EQ(intermittentTorque(envelope, n0, driving), 0.0);
        EXPECT_EQ(intermittentTorque(envelope, 4400, driving), 0.0);
        EXPECT_EQ(continuousTorque(envelope, 4400), 0.0);
    }
}

// At 200 V: V = 0.95·200/√3 = 109.69655 V, E² − V² = 9565.4534 − 12033.333 = −2467.88,
// I_v = (−195.60627 + √(38261.813 + 4·35.390088·2467.88))/70.780176 = 6.0325040 A,
// T_int = 4.8260032 N·m against 7.5470147 at 220 V.
TEST(TorqueEnvelope, ALowerSupplyLowersTheTorqueAboveTheCorner)
{
    const TorqueEnvelope at200 = torqueEnvelope(machines::servoMotor(), machines::servoDrive(), 200);
    EXPECT_NEAR(intermittentTorque(at200, 3500, true), 4.8260032, 1e-7);
    // Below the corner the drive's current still sets the torque.
    EXPECT_DOUBLE_EQ(intermittentTorque(at200, 1000, true), 8.0);
}

// The continuous torque: the rated 2.4 N·m up to the maximum speed while the intermittent
// torque stays above it, the intermittent torque where that is lower (3.7620432 N·m at 4000 rpm
// is still above; 0.36970011 at 4300 rpm is not), nothing beyond the maximum speed.
TEST(TorqueEnvelope, ContinuousTorqueIsTheRatedTorqueUnderTheIntermittentOne)
{
    const TorqueEnvelope envelope = torqueEnvelope(machines::servoMotor(), machines::servoDrive(), 220);
    EXPECT_DOUBLE_EQ(continuousTorque(envelope, 0), 2.4);
    EXPECT_DOUBLE_EQ(continuousTorque(envelope, 4000), 2.4);
    EXPECT_NEAR(continuousTorque(envelope, 4300), 0.36970011, 1e-7);

    MotorMachine ratingsOnly;
    ratingsOnly.ratings = {2.4, 9.5, 3000, 5000};
    const TorqueEnvelope rectangle = torqueEnvelope(ratingsOnly, machines::servoDrive(), 220);
    EXPECT_EQ(rectangle.basis, EnvelopeBasis::Ratings);
    EXPECT_EQ(intermittentTorque(rectangle, 5000, true), 9.5);
    EXPECT_EQ(intermittentTorque(rectangle, 5001, true), 0.0);
    EXPECT_EQ(continuousTorque(rectangle, 5000), 2.4);
    EXPECT_EQ(continuousTorque(rectangle, 5001), 0.0);
}

// A motor by points only, drawn at 220 V: 6 N·m to 2000 rpm (the knee), 4 at 3000, 1 at 4000.
// At 200 V, s = 200/220 = 0.90909: the knee moves to 1818.18 rpm; 1900 rpm reads the curve at
// 1900/s = 2090 rpm: 6 − 2·0.09 = 5.82; 3000 reads 3300: 4 − 3·0.3 = 3.1; 3700 reads 4070,
// beyond the last point: 0. At 380 V, s = 1.7272727: up to 3454.5 rpm the knee's 6 N·m holds,
// 5000 reads 2894.7368: 6 − 2·0.8947368 = 4.2105263.
TEST(TorqueEnvelope, PointsOnlyMotorAtAnotherSupply)
{
    MotorMachine motor;
    motor.ratings = {2, 6, 2000, 4000};
    motor.intermittentCurve = TorqueCurve{{{0, 6}, {2000, 6}, {3000, 4}, {4000, 1}}, 220};
    motor.continuousCurve = TorqueCurve{{{0, 2}, {2500, 2}, {4500, 1}}, 220};

    const TorqueEnvelope at220 = torqueEnvelope(motor, std::nullopt, 220);
    ASSERT_EQ(at220.basis, EnvelopeBasis::Points);
    const struct {
        double supply;
        double speed;
        double torque;
    } cases[] = {
        {220, 1000, 6}, {220, 2500, 5}, {220, 4000, 1}, {220, 4001, 0},
        {200, 1500, 6}, {200, 1900, 5.82}, {200, 3000, 3.1}, {200, 3700, 0},
        {380, 3000, 6}, {380, 5000, 4.2105263},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.supply << " V, " << c.speed << " rpm");
        const TorqueEnvelope envelope = torqueEnvelope(motor, std::nullopt, c.supply);
        EXPECT_NEAR(intermittentTorque(envelope, c.speed, true), c.torque, 1e-7);
        EXPECT_NEAR(intermittentTorque(envelope, -c.speed, false), c.torque, 1e-7);
    }
    // The continuous curve moves likewise: its knee 2500 rpm goes to 2272.73 at 200 V, and 3000
    // reads 3300: 2 − 800/2000 = 1.6, under T_int there (3.1).
    const TorqueEnvelope at200 = torqueEnvelope(motor, std::nullopt, 200);
    EXPECT_NEAR(continuousTorque(at200, 3000), 1.6, 1e-12);
    // Never above T_int: at 220 V and 4000 rpm the continuous curve reads 2 − 1500/2000 = 1.25,
    // T_int only 1.
    EXPECT_NEAR(continuousTorque(at220, 4000), 1.0, 1e-12);
}

} // namespace
} // namespace servosel
