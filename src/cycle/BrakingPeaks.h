#pragma once

#include "cycle/CyclePlan.h"
#include "data/MotorCatalogue.h"

#include <cstddef>
#include <vector>

namespace servosel {

// The highest braking power −T·ω (W) of one motor over the planned cycle; 0 when it never brakes.
double peakBrakingPower(const CyclePlan& plan, const MotorRecord& motor);

// peakBrakingPower of every motor of a catalogue, kept per block of consecutive segments, so that
// after one segment changes only its block is worked again. A maximum is the same whatever
// groups it is taken over, so the figures are those of peakBrakingPower to the last bit.
class BrakingPeaks {
public:
    BrakingPeaks() = default;
    BrakingPeaks(const CyclePlan& plan, const MotorList& motors);

    // The plan's segment `index` changed; the plan holds as many segments as before.
    void update(const CyclePlan& plan, const MotorList& motors, std::size_t index);

    // The peak of the catalogue's motor `motor`.
    double peak(std::size_t motor) const;

private:
    void workBlock(const CyclePlan& plan, const MotorList& motors, std::size_t block);

    std::size_t motorCount = 0;
    std::vector<double> blockPeaks; // each block's peak of each motor, the blocks one after the other
};

} // namespace servosel
