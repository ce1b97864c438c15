#pragma once

// The machines the tests work by hand.

#include "motordrive/MachineRecords.h"

namespace servosel::machines {

// A 750 W class motor: Kt 0.8 N·m/A, Ke 48.4 V per 1000 rpm (≈ 1000·2π/60·0.8/√3), R 2 Ω and
// L 8 mH line to line, 4 pole pairs; 2.4 N·m rated, 9.5 N·m peak, 3000 rpm rated, 5000 rpm
// maximum; τ 20 min, 100 K rise at rated torque, class F.
inline MotorMachine servoMotor()
{
    MotorMachine motor;
    motor.ratings = {2.4, 9.5, 3000, 5000};
    motor.electrical = MotorElectrical{0.8, 48.4, 2.0, 8.0, 4, 20.0, 100.0, 155.0};
    return motor;
}

// Its drive: 3 A rated, 10 A for 3 s.
inline DriveCurrent servoDrive()
{
    return {3.0, 10.0, 3.0};
}

} // namespace servosel::machines
