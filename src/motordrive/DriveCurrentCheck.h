#pragma once

#include "motordrive/CycleSums.h"
#include "motordrive/MachineRecords.h"
#include "motordrive/OperatingPiece.h"

#include <span>

namespace servosel {

// The motor's current I(t) = |T(t)|/Kt against its drive: the peak against the maximum current,
// the RMS against the rated current, and every stretch above the rated current against the
// overload the drive allows, ∫(I² − I_r²)dt ≤ (I_max² − I_r²)·t_max. The cycle repeats, so a
// stretch running over its end goes on at its start; a cycle above the rated current throughout
// never cools off, and its overload is infinite.
struct DriveCurrentShare {
    double peakCurrent = 0.0;    // A rms
    double rmsCurrent = 0.0;     // A rms
    double worstOverload = 0.0;  // A²·s, the largest ∫(I² − I_r²)dt of a stretch; 0 without one
    double overloadBudget = 0.0; // A²·s, (I_max² − I_r²)·t_max
    double peakShare = 0.0;
    double rmsShare = 0.0;
    double overloadShare = 0.0; // 0 without a stretch above the rated current

    bool operator==(const DriveCurrentShare&) const = default;
};

DriveCurrentShare driveCurrentShare(std::span<const OperatingPiece> cycle, const CycleSums& sums,
                                    double torqueConstant, const DriveCurrent& drive);

} // namespace servosel
