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

// The same motor as the user's file gives it back.
inline MotorRecord asUsers(MotorRecord motor)
{
    motor.origin = MotorOrigin::User;
    return motor;
}

} // namespace servosel::test
