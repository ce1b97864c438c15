#pragma once

#include "presentation/CycleErrorText.h"
#include "cycle/CycleFile.h"
#include "data/MotorCatalogue.h"
#include "sizing/SizingTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace servosel::test {

// The ball screw of the worked examples: a 30 kg carriage (ML 20 + MT 10 kg) on a 10 mm pitch,
// direct drive, μ 0.1, η 0.9, F 10 N; the table's move is 30 m/min (0.5 m/s) with 0.1 s ramps.
// No screw, coupling or reducer inertia, so JL is the carriage's alone, as the run computes it
// with its 2π = 6.2831852: JL = 30 · (0.01 / 6.2831852)² = 7.59908903e-5 kg·m².
// With the exact π the cycle uses r = 0.01 / 2π = 1.59154943e-3 m, and the table's speed turns
// the motor at ω = 0.5 / r = 100π = 314.159265 rad/s (3000 rpm).
inline SizingInputs workedBallScrew()
{
    SizingInputs in;
    in.invRN = 1;
    in.PB = 0.01;
    in.ML = 20;
    in.MT = 10;
    in.mu = 0.1;
    in.eta = 0.9;
    in.F = 10;
    in.V = 0.5;
    in.tA = 0.1;
    in.tD = 0.1;
    return in;
}

// A motor of rotor inertia 1·10^-4 kg·m² whose drive's capacitors take 4 J, large enough for
// every worked example.
inline MotorRecord workedMotor(const char* model = "M1")
{
    MotorRecord motor;
    motor.driveModel = "D1";
    motor.motorModel = model;
    motor.ratedTorque = 2;
    motor.maxTorque = 6;
    motor.maxSpeed = 5000;
    motor.rotorInertia = 1;
    motor.capacitorEnergy = 4;
    return motor;
}

// The cycle of a JSON text the reader must take.
inline DutyCycle cycleOf(std::string_view json, MechanismKind kind = MechanismKind::BallScrew)
{
    auto read = cycleFromJson(json, kind);
    EXPECT_TRUE(read) << cycleErrorText(read.error());
    return read ? *read : DutyCycle{};
}

// Within `relative` of the expected value, which the worked examples give to 9 or more digits.
inline ::testing::AssertionResult closeTo(double actual, double expected, double relative = 1e-8)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected << " within " << relative;
}

} // namespace servosel::test
