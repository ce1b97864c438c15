#pragma once

#include "data/MotorCatalogue.h"
#include "MotorBuilder.h"

#include <string>

namespace servosel::test {

// A motor that passes every check, its values worked out for a 0.4 kW, 3000 rpm motor.
inline MotorBuilder soundMotor(std::string drive, std::string motor)
{
    return std::move(MotorBuilder(std::move(motor))
                         .drive(std::move(drive))
                         .power(0.4)
                         .ratedTorque(1.27)
                         .maxTorque(3.81)
                         .ratedSpeed(3000)
                         .maxSpeed(6000)
                         .rotorInertia(0.3)
                         .capacitorEnergy(9)
                         .flange(60));
}

// The constants of that motor's data sheet: Kt = 1.27 N·m / 2.54 A rated; Ke = 1000·2π/60·Kt/√3
// = 30.23 V/krpm, written 30.2; R, L and τ of a 60 mm frame.
inline MotorElectrical soundConstants()
{
    return {.torqueConstant = 0.5,
            .backEmfConstant = 30.2,
            .resistance = 4.6,
            .inductance = 9.8,
            .polePairs = 5,
            .thermalTimeConstant = 16,
            .ratedRise = 60,
            .insulationLimit = 155};
}

// The sound motor with every value of a data sheet: its constants and both curves at 220 V, the
// peak curve its maximum torque to 3500 rpm, the continuous one its rated torque to 3000 rpm.
inline MotorBuilder dataSheetMotor(std::string drive, std::string motor)
{
    return std::move(soundMotor(std::move(drive), std::move(motor))
                         .electrical(soundConstants())
                         .intermittentCurve({{{0, 3.81}, {3500, 3.81}, {6000, 1.9}}, 220})
                         .continuousCurve({{{0, 1.27}, {3000, 1.27}, {6000, 0.95}}, 220}));
}

// The same motor as the user's file gives it back.
inline MotorRecord asUsers(MotorRecord motor)
{
    motor.origin = MotorOrigin::User;
    return motor;
}

} // namespace servosel::test
