#pragma once

#include "MotorCatalogue.h"
#include "SizingTypes.h"

#include <array>

namespace servosel::test {

// A ball-screw run of 3000 rpm: tA = tD = 0.1 s, tE = 0.9 s, tR = 0.01875 s, tS = 0.2 s, and
// a motor with its stage-2 torques.
struct KnownRun {
    // Where tA, tE, tD, tR and tS end, one after the other.
    static constexpr std::array<double, 5> phaseEnds{0.1, 0.1 + 0.9, 0.1 + 0.9 + 0.1, 0.1 + 0.9 + 0.1 + 0.01875,
                                                     0.1 + 0.9 + 0.1 + 0.01875 + 0.2};

    SizingResult result;
    SizingInputs inputs;
    MotorRecord motor;

    KnownRun()
    {
        inputs.tA = 0.1;
        inputs.tD = 0.1;
        inputs.tS = 0.2;
        result.NV = 3000;
        result.TL = 0.5;
        result.tE = 0.9;
        result.tR = 0.01875;
        result.tM = ((result.tE + inputs.tA) + inputs.tD) + result.tR;
        result.tP = result.tM + inputs.tS;
        motor.ratedTorque = 1.27;
        motor.maxTorque = 3.8;
        motor.maxSpeed = 5000;
        motor.TA = 1.4423;
        motor.TD = -0.4423;
        motor.Trms = 0.58583;
    }
};

} // namespace servosel::test
