// The motor's current against its drive, worked by hand with Kt = 0.5 N·m/A (7.5 N·m draw 15 A)
// on a drive of 5 A rated and 15 A for 3 s: an overload budget of (15² − 5²)·3 = 600 A²·s.

#include "motordrive/CycleSums.h"
#include "motordrive/DriveCurrentCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace servosel {
namespace {

constexpr double kKt = 0.5;
const DriveCurrent kDrive{5, 15, 3};

DriveCurrentShare currentShare(const std::vector<OperatingPiece>& cycle)
{
    return driveCurrentShare(cycle, cycleSums(cycle), kKt, kDrive);
}

OperatingPiece held(double duration, double current)
{
    return straightPiece(duration, kKt * current, kKt * current, 100, 100);
}

OperatingPiece ramp(double duration, double fromCurrent, double toCurrent)
{
    return straightPiece(duration, kKt * fromCurrent, kKt * toCurrent, 100, 100);
}

// Each stretch above 5 A costs ∫(I² − 25)dt:
// - 15 A for 2 s: 200·2 = 400 A²·s, 0.66667 of the budget: allowed;
// - 15 A for 4 s: 800, 1.33333: refused;
// - 15 A for 1 s at the start and 2 s at the end: one stretch over the cycle's end, 600: 1;
// - 0 → 15 A over 3 s and back over 3 s: I = 5·t is above 5 A from 1 s to 5 s,
//   2·∫₁³(25·t² − 25)dt = 2·25·(26/3 − 2) = 333.33, 0.55556;
// - −15 → 15 A over 2 s (the torque changes sign): two stretches of 2/3 s falling from 15 to 5 A
//   and rising back, each (2/3)·(225 + 75 + 25)/3 − 25·2/3 = 55.556, 0.092593.
TEST(DriveCurrentCheck, StretchesAboveTheRatedCurrentAgainstTheBudget)
{
    const struct {
        const char* name;
        std::vector<OperatingPiece> cycle;
        double overload;
    } cases[] = {
        {"allowed", {held(2, 15), held(8, 0)}, 400},
        {"refused", {held(4, 15), held(6, 0)}, 800},
        {"over the end", {held(1, 15), held(7, 0), held(2, 15)}, 600},
        {"ramps", {ramp(3, 0, 15), ramp(3, 15, 0), held(4, 0)}, 1000.0 / 3},
        {"through zero", {ramp(2, -15, 15), held(8, 0)}, 500.0 / 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DriveCurrentShare share = currentShare(c.cycle);
        EXPECT_DOUBLE_EQ(share.overloadBudget, 600);
        EXPECT_NEAR(share.worstOverload, c.overload, 1e-9);
        EXPECT_NEAR(share.overloadShare, c.overload / 600, 1e-12);
    }
}

// Above the rated current throughout, the winding never gets the time to cool: infinite. Never
// above it, nothing of the budget is used.
TEST(DriveCurrentCheck, ACycleAboveTheRatedCurrentThroughoutFails)
{
    EXPECT_EQ(currentShare({held(4, 6), ramp(1, 6, 14), held(5, 14)}).overloadShare,
              std::numeric_limits<double>::infinity());
    const DriveCurrentShare within = currentShare({held(4, 5), held(6, 2)});
    EXPECT_EQ(within.worstOverload, 0);
    EXPECT_EQ(within.overloadShare, 0);
}

// 15 A for 2 s in 10: peak 15 A, 1 of the maximum; RMS √(225·2/10) = 6.7082039 A, 1.3416408 of the
// rated 5 A.
TEST(DriveCurrentCheck, PeakAndRmsCurrent)
{
    const DriveCurrentShare share = currentShare({held(2, 15), held(8, 0)});
    EXPECT_DOUBLE_EQ(share.peakCurrent, 15);
    EXPECT_DOUBLE_EQ(share.peakShare, 1);
    EXPECT_NEAR(share.rmsCurrent, 6.7082039, 1e-7);
    EXPECT_NEAR(share.rmsShare, 1.3416408, 1e-7);
}

} // namespace
} // namespace servosel
