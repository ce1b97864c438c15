// The worst operating point of a cycle against the envelope, worked by hand on
// machines::servoMotor() with its drive at 220 V and the policy's 80 % unless a test says otherwise.

#include "MachineFixtures.h"

#include "motordrive/EnvelopeCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace servosel {
namespace {

double shareOf(const MotorMachine& motor, double supply, const std::vector<OperatingPiece>& cycle)
{
    return envelopeShare(torqueEnvelope(motor, machines::servoDrive(), supply), cycle, 80).share;
}

MotorMachine ratingsOnly()
{
    MotorMachine motor;
    motor.ratings = machines::servoMotor().ratings;
    return motor;
}

// 3.5 N·m held at 4000 rpm: on the rectangle 3.5/(0.8·9.5) = 0.46052632; on the envelope, where
// T_int(4000) = 0.8·4.7025540 A = 3.7620432 N·m, 3.5/(0.8·3.7620432) = 1.1629319.
TEST(EnvelopeCheck, PassesOnTheRectangleAndFailsOnTheEnvelopeAtHighSpeed)
{
    const std::vector<OperatingPiece> cycle{straightPiece(1, 3.5, 3.5, 4000, 4000)};
    EXPECT_NEAR(shareOf(ratingsOnly(), 220, cycle), 0.46052632, 1e-8);
    EXPECT_NEAR(shareOf(machines::servoMotor(), 220, cycle), 1.1629319, 1e-7);
}

// T_int never exceeds the maximum torque, so no operating point passes the envelope that the
// rectangle fails.
TEST(EnvelopeCheck, NeverPassesWhatTheRectangleFails)
{
    for (double speed = 0; speed <= 6000; speed += 250) {
        for (const double torque : {-9.0, -4.0, -0.5, 0.5, 4.0, 7.0, 9.0}) {
            SCOPED_TRACE(testing::Message() << speed << " rpm, " << torque << " N·m");
            const std::vector<OperatingPiece> cycle{straightPiece(0.5, torque, torque, speed, speed)};
            EXPECT_GE(shareOf(machines::servoMotor(), 220, cycle), shareOf(ratingsOnly(), 220, cycle));
        }
    }
}

// 5.5 N·m at 3500 rpm: at 220 V 5.5/(0.8·7.5470147) = 0.91095623 passes; at 200 V, where
// T_int = 4.8260032 N·m, 5.5/(0.8·4.8260032) = 1.4245743 fails. Braking at 220 V the drive's 8 N·m
// hold: 5.5/6.4 = 0.859375.
TEST(EnvelopeCheck, ALowerSupplyFailsAMotorThatPassesAt220Volts)
{
    const std::vector<OperatingPiece> driving{straightPiece(1, 5.5, 5.5, 3500, 3500)};
    EXPECT_NEAR(shareOf(machines::servoMotor(), 220, driving), 0.91095623, 1e-8);
    EXPECT_NEAR(shareOf(machines::servoMotor(), 200, driving), 1.4245743, 1e-7);
    const std::vector<OperatingPiece> braking{straightPiece(1, -5.5, -5.5, 3500, 3500)};
    EXPECT_NEAR(shareOf(machines::servoMotor(), 220, braking), 0.859375, 1e-12);
}

// Where T_int is 0 the share is infinite, whatever the torque, and the worst point is where the
// motor could not go: 4400 rpm is beyond the no-load speed of 4318.18 rpm.
TEST(EnvelopeCheck, BeyondTheNoLoadSpeedTheShareIsInfinite)
{
    const std::vector<OperatingPiece> cycle{straightPiece(1, 1, 1, 0, 4400), straightPiece(1, 0, 0, 4400, 4400)};
    const EnvelopeShare share = envelopeShare(torqueEnvelope(machines::servoMotor(), machines::servoDrive(), 220),
                                              cycle, 80);
    EXPECT_TRUE(std::isinf(share.share));
    EXPECT_EQ(share.worst.speed, 4400);
    EXPECT_EQ(share.worst.intermittentTorque, 0.0);
    EXPECT_EQ(shareOf(machines::servoMotor(), 220, {straightPiece(1, 0, 0, 4400, 4400)}),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(shareOf(machines::servoMotor(), 220, {}), 0.0);
}

// A motor without inductance, with the drive giving more than the voltage anywhere it matters:
// Kt 1, R_ph 1 Ω, Ke such that E = 0.02 V/rpm·n, and a supply such that V = 100 V, so that
// T_int(n) = I_v = (V − E)/R_ph = 100 − 0.02·n.
// After a dwell of 0.5 s the acceleration falls from 4000 rpm/s to 0 over 1 s while the torque
// falls from 20 N·m to 0: n(t) = 2000 + 4000·t − 2000·t², T(t) = 20·(1 − t). With u = 1 − t,
// T_int = 20 + 40·u² and the share is 20·u/(0.8·(20 + 40·u²)), largest at u = 1/√2 (inside the
// piece): t = 0.29289322, n = 3000 rpm, T = 14.142136 N·m, T_int = 40 N·m, share
// 14.142136/32 = 0.44194174 — above both ends (20/(0.8·60) = 0.41666667 and 0).
TEST(EnvelopeCheck, FindsTheWorstPointInsideAPiece)
{
    MotorMachine motor;
    motor.ratings = {10, 1000, 3000, 5000};
    motor.electrical = MotorElectrical{1.0, 0.02 * std::sqrt(3.0) * 1000, 2.0, 0.0, 4, 20, 100, 155};
    const double supply = 100 * std::sqrt(3.0) / 0.95;
    const std::vector<OperatingPiece> cycle{{0.5, 0, 0, 2000, 0, 0}, {1.0, 20, 0, 2000, 4000, 0}};

    const EnvelopeShare share = envelopeShare(torqueEnvelope(motor, std::nullopt, supply), cycle, 80);
    EXPECT_NEAR(share.share, 0.44194174, 1e-8);
    EXPECT_NEAR(share.worst.time, 0.5 + 0.29289322, 1e-6);
    EXPECT_NEAR(share.worst.speed, 3000, 1e-3);
    EXPECT_NEAR(share.worst.torque, 14.142136, 1e-5);
    EXPECT_TRUE(share.worst.driving);
    EXPECT_NEAR(share.worst.intermittentTorque, 40, 1e-3);
    ASSERT_TRUE(share.worst.voltage);
    EXPECT_NEAR(share.worst.voltage->phaseVoltage, 100, 1e-12);
    EXPECT_NEAR(share.worst.voltage->emf, 60, 1e-4);
    EXPECT_NEAR(share.worst.voltage->current, 40, 1e-4);
}

// A cycle that repeats the piece finds the same worst point, in its first occurrence; a later,
// harder repeat (22 N·m instead of 20) becomes the worst: 22/20 of 0.44194174 = 0.48613591 at
// 0.5 + 1.5 + 0.29289322 s.
TEST(EnvelopeCheck, RepeatedPiecesKeepTheirWorstPoint)
{
    MotorMachine motor;
    motor.ratings = {10, 1000, 3000, 5000};
    motor.electrical = MotorElectrical{1.0, 0.02 * std::sqrt(3.0) * 1000, 2.0, 0.0, 4, 20, 100, 155};
    const TorqueEnvelope envelope = torqueEnvelope(motor, std::nullopt, 100 * std::sqrt(3.0) / 0.95);
    const OperatingPiece dwell{0.5, 0, 0, 2000, 0, 0};
    const OperatingPiece ramp{1.0, 20, 0, 2000, 4000, 0};
    const std::vector<OperatingPiece> repeated{dwell, ramp, dwell, ramp, dwell, ramp};
    const EnvelopeShare same = envelopeShare(envelope, repeated, 80);
    EXPECT_NEAR(same.share, 0.44194174, 1e-8);
    EXPECT_NEAR(same.worst.time, 0.5 + 0.29289322, 1e-6);

    const std::vector<OperatingPiece> harder{dwell, ramp, dwell, {1.0, 22, 0, 2000, 4000, 0}, dwell, ramp};
    const EnvelopeShare worse = envelopeShare(envelope, harder, 80);
    EXPECT_NEAR(worse.share, 0.48613591, 1e-8);
    EXPECT_NEAR(worse.worst.time, 2.0 + 0.29289322, 1e-6);
}

// The points-only motor of the envelope's tests at 200 V, 2.48 N·m held at 3000 rpm where T_int is
// 3.1 N·m: 2.48/(0.8·3.1) = 1, exactly at the limit; at 3700 rpm, beyond its moved last point,
// infinite.
TEST(EnvelopeCheck, PointsOnlyMotorAtAnotherSupply)
{
    MotorMachine motor;
    motor.ratings = {2, 6, 2000, 4000};
    motor.intermittentCurve = TorqueCurve{{{0, 6}, {2000, 6}, {3000, 4}, {4000, 1}}, 220};
    const TorqueEnvelope envelope = torqueEnvelope(motor, std::nullopt, 200);
    const std::vector<OperatingPiece> atLimit{straightPiece(1, 2.48, 2.48, 3000, 3000)};
    EXPECT_NEAR(envelopeShare(envelope, atLimit, 80).share, 1.0, 1e-12);
    const std::vector<OperatingPiece> beyond{straightPiece(1, 0.1, 0.1, 3700, 3700)};
    EXPECT_EQ(envelopeShare(envelope, beyond, 80).share, std::numeric_limits<double>::infinity());
}

// On the inductive motor, over the end of an acceleration that runs into the voltage limit, the
// maximisation finds what a scan of a million points finds, never less, and not more than the
// scan's spacing can hide.
TEST(EnvelopeCheck, MaximisationAgreesWithAFineScan)
{
    const TorqueEnvelope envelope = torqueEnvelope(machines::servoMotor(), machines::servoDrive(), 220);
    const OperatingPiece piece{0.05, 4.0, 2.0, 3000, 40000, 0};
    const EnvelopeShare found = envelopeShare(envelope, std::vector<OperatingPiece>{piece}, 80);

    constexpr int kSamples = 1000000;
    double scanned = 0;
    for (int i = 0; i <= kSamples; ++i) {
        const double t = piece.duration * i / kSamples;
        const double available = 0.8 * intermittentTorque(envelope, speedAt(piece, t), true);
        scanned = std::fmax(scanned, std::fabs(torqueAt(piece, t)) / available);
    }
    EXPECT_GT(found.worst.time, 0.0);
    EXPECT_LT(found.worst.time, piece.duration);
    EXPECT_GE(found.share, scanned - 1e-12);
    EXPECT_NEAR(found.share, scanned, 1e-9);
}

} // namespace
} // namespace servosel
