#pragma once

#include "data/MotorCatalogue.h"
#include "SampleRuns.h"
#include "sizing/SizingTypes.h"

#include <array>

namespace servosel::test {

// The worked example's ball-screw run of 3000 rpm: tA = tD = 0.1 s, tE = 0.9 s, tR = 0.01875 s,
// tS = 0.2 s, and its motor with the stage-2 torques.
struct KnownRun {
    // Where tA, tE, tD, tR and tS end, each the sum of the phases before it in doubles, from
    // expected_quantities.py beside the sizing tests: 0.1, 1, 1.1, then the double above 1.11875
    // (not the nearest one) and the double nearest 1.31875.
    static constexpr std::array<double, 5> phaseEnds{0x1.999999999999ap-4, 0x1.0000000000000p+0, 0x1.199999999999ap+0,
                                                     0x1.1e66666666667p+0, 0x1.519999999999ap+0};

    SizingResult result = workedExampleResult();
    SizingInputs inputs = workedExampleInputs();
    MotorRecord motor = screenedWorkedExampleMotor();
};

} // namespace servosel::test
