#include "motordrive/DriveCurrentCheck.h"

#include "motordrive/LimitShare.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace servosel {

namespace {

// The stretches above the rated torque Kt·I_r, in (N·m)²·s of ∫(T² − T_r²)dt, followed along
// lines of |T| in time order.
class OverloadStretches {
public:
    explicit OverloadStretches(double ratedTorque) : rated_(ratedTorque) {}

    // |T| going linearly from u0 to u1 over `duration` seconds.
    void follow(double u0, double u1, double duration)
    {
        if (u0 <= rated_ && u1 <= rated_) {
            close();
            return;
        }
        // The part above T_r: from where the line crosses it, if it does, to where it crosses back.
        const double cross = (u1 == u0) ? 0.0 : (rated_ - u0) / (u1 - u0);
        const double from = u0 > rated_ ? 0.0 : cross;
        const double to = u1 > rated_ ? 1.0 : cross;
        const double a = u0 + (u1 - u0) * from;
        const double b = u0 + (u1 - u0) * to;
        const double length = duration * (to - from);
        if (from > 0)
            close();
        if (!open_ && elapsed_ + duration * from == 0)
            startsAtZero_ = true;
        open_ = true;
        current_ += length * ((a * a + a * b + b * b) / 3 - rated_ * rated_);
        if (to < 1)
            close();
        elapsed_ += duration;
    }

    // The largest stretch once the cycle is over, the last joined to the first when the cycle
    // ends and starts above the rated torque; infinite when it never left it.
    double worst()
    {
        if (open_ && startsAtZero_) {
            if (closedCount_ == 0)
                return std::numeric_limits<double>::infinity();
            current_ += first_;
            first_ = 0.0;
        }
        close();
        return std::max(worst_, first_);
    }

private:
    void close()
    {
        if (!open_)
            return;
        if (closedCount_ == 0 && startsAtZero_)
            first_ = current_; // kept back until the cycle's end may join it
        else
            worst_ = std::max(worst_, current_);
        ++closedCount_;
        open_ = false;
        current_ = 0.0;
    }

    double rated_;
    double elapsed_ = 0.0;
    bool open_ = false;
    bool startsAtZero_ = false;
    double current_ = 0.0;
    double first_ = 0.0;
    double worst_ = 0.0;
    int closedCount_ = 0;
};

} // namespace

DriveCurrentShare driveCurrentShare(std::span<const OperatingPiece> cycle, const CycleSums& sums,
                                    double torqueConstant, const DriveCurrent& drive)
{
    DriveCurrentShare share;
    share.peakCurrent = sums.peakTorque / torqueConstant;
    share.rmsCurrent = sums.rmsTorque() / torqueConstant;
    share.peakShare = shareOfLimit(share.peakCurrent, drive.max);
    share.rmsShare = shareOfLimit(share.rmsCurrent, drive.rated);
    share.overloadBudget = (drive.max * drive.max - drive.rated * drive.rated) * drive.maxTime;

    OverloadStretches stretches(torqueConstant * drive.rated);
    for (const OperatingPiece& piece : cycle) {
        const double T0 = piece.startTorque;
        const double T1 = piece.endTorque;
        if ((T0 < 0 && T1 > 0) || (T0 > 0 && T1 < 0)) {
            const double zero = T0 / (T0 - T1);
            stretches.follow(std::fabs(T0), 0.0, piece.duration * zero);
            stretches.follow(0.0, std::fabs(T1), piece.duration * (1 - zero));
        } else {
            stretches.follow(std::fabs(T0), std::fabs(T1), piece.duration);
        }
    }
    const double worstTorqueSquares = stretches.worst();
    share.worstOverload = worstTorqueSquares / (torqueConstant * torqueConstant);
    share.overloadShare = share.worstOverload > 0 ? shareOfLimit(share.worstOverload, share.overloadBudget) : 0.0;
    return share;
}

} // namespace servosel
