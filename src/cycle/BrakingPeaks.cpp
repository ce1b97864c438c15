#include "cycle/BrakingPeaks.h"

#include "cycle/CycleMath.h"
#include "cycle/MovePieces.h"

#include <algorithm>
#include <cmath>

namespace servosel {

namespace {

// Enough moves that adding up the blocks' maxima costs little next to a block's own work.
constexpr std::size_t kBlockSegments = 64;

// The highest −P over a piece of a move, P = T·ω. Over the piece the acceleration is linear in
// the time τ from its start, a = a0 + c·τ, the speed ω = ω0 + a0·τ + c·τ²/2 and the torque
// T = K·a + Ts, so P is a cubic; its extremes are at the ends and where
// P' = (3/2)·K·c²·τ² + c·(3·K·a0 + Ts)·τ + K·c·ω0 + (K·a0 + Ts)·a0 vanishes.
double pieceBrakingPeak(double duration, double startAccel, double endAccel, double startSpeed, double K,
                        double staticTorque)
{
    const double c = (endAccel - startAccel) / duration;
    const auto braking = [&](double tau) {
        const double speed = startSpeed + startAccel * tau + c * tau * tau / 2;
        return -(K * (startAccel + c * tau) + staticTorque) * speed;
    };
    double peak = std::max(braking(0), braking(duration));
    const double A = 1.5 * K * c * c;
    const double B = c * (3 * K * startAccel + staticTorque);
    const double C = K * c * startSpeed + (K * startAccel + staticTorque) * startAccel;
    const auto inside = [&](double tau) {
        if (tau > 0 && tau < duration)
            peak = std::max(peak, braking(tau));
    };
    if (A != 0) {
        const double discriminant = B * B - 4 * A * C;
        if (discriminant >= 0) {
            const double root = std::sqrt(discriminant);
            inside((-B - root) / (2 * A));
            inside((-B + root) / (2 * A));
        }
    }
    return peak;
}

// Never below 0 and never NaN: std::max keeps the peak so far against a NaN.
double moveBrakingPeak(const PlannedSegment& move, double K)
{
    double peak = 0.0;
    double start = 0.0;
    double speed = 0.0;
    for (const MovePiece& piece : movePieces(move)) {
        const double duration = piece.endTime - start;
        if (duration > 0)
            peak = std::max(peak, pieceBrakingPeak(duration, piece.startAccel, piece.endAccel, speed, K,
                                                   move.staticTorque));
        start = piece.endTime;
        speed = piece.endSpeed;
    }
    return peak;
}

// Standing still the motor turns nothing into power.
double segmentBrakingPeak(const PlannedSegment& segment, double rotorInertia)
{
    return segment.type == SegmentType::Move ? moveBrakingPeak(segment, segment.loadInertia + rotorInertia) : 0.0;
}

} // namespace

double peakBrakingPower(const CyclePlan& plan, const MotorRecord& motor)
{
    const double JM = rotorInertiaOf(motor);
    double peak = 0.0;
    for (const PlannedSegment& segment : plan.segments)
        peak = std::max(peak, segmentBrakingPeak(segment, JM));
    return peak;
}

BrakingPeaks::BrakingPeaks(const CyclePlan& plan, const MotorList& motors) : motorCount(motors.size())
{
    const std::size_t blocks = (plan.segments.size() + kBlockSegments - 1) / kBlockSegments;
    blockPeaks.assign(blocks * motorCount, 0.0);
    for (std::size_t block = 0; block < blocks; ++block)
        workBlock(plan, motors, block);
}

void BrakingPeaks::update(const CyclePlan& plan, const MotorList& motors, std::size_t index)
{
    workBlock(plan, motors, index / kBlockSegments);
}

void BrakingPeaks::workBlock(const CyclePlan& plan, const MotorList& motors, std::size_t block)
{
    const std::size_t first = block * kBlockSegments;
    const std::size_t end = std::min(first + kBlockSegments, plan.segments.size());
    for (std::size_t motor = 0; motor < motorCount; ++motor) {
        const double JM = rotorInertiaOf(motors[motor]);
        double peak = 0.0;
        for (std::size_t segment = first; segment < end; ++segment)
            peak = std::max(peak, segmentBrakingPeak(plan.segments[segment], JM));
        blockPeaks[block * motorCount + motor] = peak;
    }
}

double BrakingPeaks::peak(std::size_t motor) const
{
    double peak = 0.0;
    for (std::size_t at = motor; at < blockPeaks.size(); at += motorCount)
        peak = std::max(peak, blockPeaks[at]);
    return peak;
}

} // namespace servosel
