#include "motordrive/EnvelopeCheck.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace servosel {

namespace {

// Grid intervals a stretch is first looked at in, before the best of them is narrowed down.
constexpr int kGridIntervals = 16;
// The bracket is narrowed until it is this share of the stretch: the ratio, smooth inside,
// changes by far less than a double's last digit across it.
constexpr double kBracketShare = 1e-12;

// The speed up to which T_int does not change, and T_int there: below it the ratio follows |T|,
// linear in time, and peaks at an end of a stretch.
struct FlatPart {
    double upTo = 0.0;  // rpm
    double torque = 0.0; // N·m
};

FlatPart flatPartOf(const TorqueEnvelope& envelope)
{
    switch (envelope.basis) {
    case EnvelopeBasis::Ratings:
        return {envelope.ratings.maxSpeed, envelope.ratings.maxTorque};
    case EnvelopeBasis::Constants:
        return {envelope.cornerSpeed, envelope.torqueCap};
    case EnvelopeBasis::Points:
        break;
    }
    return {-1.0, 0.0};
}

// Whether T_int never grows with the speed. Braking, the voltage can leave more current at a
// higher speed than at a lower one.
bool fallsWithSpeed(const TorqueEnvelope& envelope, bool driving)
{
    return envelope.basis == EnvelopeBasis::Ratings || (envelope.basis == EnvelopeBasis::Constants && driving);
}

// A stretch of one piece over which the torque and the speed keep their signs and the speed runs
// one way.
struct Stretch {
    const OperatingPiece* piece;
    double pieceStart; // s, the piece's start in the cycle
    bool driving;
};

// An instant of a piece with its speed and torque.
struct PieceInstant {
    double time;
    double speed;
    double torque;
};

PieceInstant instantOf(const OperatingPiece& piece, double t)
{
    // The ends, which every piece has, straight from the piece's values.
    if (t == 0)
        return {t, piece.startSpeed, piece.startTorque};
    if (t == piece.duration)
        return {t, piece.startSpeed + piece.duration * (piece.startAccel + piece.endAccel) / 2, piece.endTorque};
    return {t, speedAt(piece, t), torqueAt(piece, t)};
}

class WorstPoint {
public:
    WorstPoint(const TorqueEnvelope& envelope, double peakPercent)
        : envelope_(envelope), flat_(flatPartOf(envelope)), peak_(peakPercent / 100)
    {
    }

    // The share at an instant of the stretch, its speed and torque known; the worst so far is kept.
    double look(const Stretch& stretch, double t, double speed, double torque)
    {
        const double there = std::fabs(speed) <= flat_.upTo ? flat_.torque
                                                            : intermittentTorque(envelope_, speed, stretch.driving);
        const double available = peak_ * there;
        const double share = available > 0 ? std::fabs(torque) / available : std::numeric_limits<double>::infinity();
        if (share > worst_.share) {
            worst_.share = share;
            worst_.worst.time = stretch.pieceStart + t;
            worst_.worst.speed = speed;
            worst_.worst.torque = torque;
            worst_.worst.driving = stretch.driving;
        }
        return share;
    }

    double look(const Stretch& stretch, double t)
    {
        return look(stretch, t, speedAt(*stretch.piece, t), torqueAt(*stretch.piece, t));
    }

    bool hopeless() const { return std::isinf(worst_.share); }

    // Whether the stretch between two instants of known speed and torque can hold a share
    // beyond the worst so far inside.
    bool mayExceed(const Stretch& stretch, const PieceInstant& a, const PieceInstant& b) const
    {
        const double speedA = std::fabs(a.speed);
        const double speedB = std::fabs(b.speed);
        const double low = std::min(speedA, speedB);
        const double high = std::max(speedA, speedB);
        if (high <= flat_.upTo)
            return false;
        const double torqueA = std::fabs(a.torque);
        const double torqueB = std::fabs(b.torque);
        // With T_int falling as the speed rises, a torque that rises with the speed, or falls
        // with it, peaks at the stretch's end, or its start.
        if (fallsWithSpeed(envelope_, stretch.driving) && (speedA <= speedB) == (torqueA <= torqueB))
            return false;
        const double least = peak_ * leastIntermittentTorque(envelope_, low, high);
        return !(least > 0) || std::max(torqueA, torqueB) / least > worst_.share;
    }

    // The instant of the largest share inside the stretch: the best point of a grid, then
    // golden-section narrowing of the grid intervals on either side of it.
    double searchInside(const Stretch& stretch, double ta, double tb)
    {
        const double step = (tb - ta) / kGridIntervals;
        int best = 0;
        double bestShare = -1;
        for (int i = 1; i < kGridIntervals; ++i) {
            const double share = look(stretch, ta + step * i);
            if (share > bestShare) {
                bestShare = share;
                best = i;
            }
        }
        const double invPhi = (std::sqrt(5.0) - 1) / 2;
        double low = ta + step * (best - 1);
        double high = ta + step * (best + 1);
        double x1 = high - invPhi * (high - low);
        double x2 = low + invPhi * (high - low);
        double f1 = look(stretch, x1);
        double f2 = look(stretch, x2);
        double bestTime = ta + step * best;
        const auto keep = [&](double t, double share) {
            if (share > bestShare) {
                bestShare = share;
                bestTime = t;
            }
        };
        keep(x1, f1);
        keep(x2, f2);
        const double tolerance = kBracketShare * (tb - ta);
        while (high - low > tolerance && !hopeless()) {
            if (f1 < f2) {
                low = x1;
                x1 = x2;
                f1 = f2;
                x2 = low + invPhi * (high - low);
                f2 = look(stretch, x2);
                keep(x2, f2);
            } else {
                high = x2;
                x2 = x1;
                f2 = f1;
                x1 = high - invPhi * (high - low);
                f1 = look(stretch, x1);
                keep(x1, f1);
            }
        }
        return bestTime;
    }

    EnvelopeShare result() const
    {
        EnvelopeShare result = worst_;
        EnvelopePoint& point = result.worst;
        point.intermittentTorque = intermittentTorque(envelope_, point.speed, point.driving);
        if (envelope_.basis == EnvelopeBasis::Constants)
            point.voltage = voltageFactsAt(envelope_.circuit, envelope_.phaseVoltage, point.speed, point.driving);
        return result;
    }

private:
    const TorqueEnvelope& envelope_;
    FlatPart flat_;
    double peak_;
    EnvelopeShare worst_;
};

// A stretch as the cycle may repeat it: the piece's values and the stretch's instants.
struct StretchKey {
    std::array<double, 8> values;

    bool operator==(const StretchKey&) const = default;
};

struct StretchKeyHash {
    std::size_t operator()(const StretchKey& key) const
    {
        std::uint64_t hash = 0xcbf29ce484222325u;
        for (const double value : key.values)
            hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 0x100000001b3u;
        return static_cast<std::size_t>(hash);
    }
};

} // namespace

EnvelopeShare envelopeShare(const TorqueEnvelope& envelope, std::span<const OperatingPiece> cycle,
                            double peakPercent)
{
    WorstPoint worst(envelope, peakPercent);
    // Cycles repeat their moves: where a stretch peaks inside is worked out once, and a repeat
    // is looked at there only.
    std::unordered_map<StretchKey, double, StretchKeyHash> peaks;
    double pieceStart = 0.0;
    for (const OperatingPiece& piece : cycle) {
        const PieceBreaks breaks = pieceBreaks(piece);
        PieceInstant a = instantOf(piece, 0.0);
        for (std::size_t i = 1; i < breaks.count && !worst.hopeless(); ++i) {
            const PieceInstant b = instantOf(piece, breaks.times[i]);
            // Over the stretch the torque is linear and the speed keeps its sign: their signs are
            // those of the sums of their ends.
            const Stretch stretch{&piece, pieceStart, (a.torque + b.torque) * (a.speed + b.speed) >= 0};
            worst.look(stretch, a.time, a.speed, a.torque);
            worst.look(stretch, b.time, b.speed, b.torque);
            if (worst.mayExceed(stretch, a, b)) {
                const StretchKey key{{piece.duration, piece.startTorque, piece.endTorque, piece.startSpeed,
                                      piece.startAccel, piece.endAccel, a.time, b.time}};
                if (const auto known = peaks.find(key); known != peaks.end())
                    worst.look(stretch, known->second);
                else
                    peaks.emplace(key, worst.searchInside(stretch, a.time, b.time));
            }
            a = b;
        }
        if (worst.hopeless())
            break;
        pieceStart += piece.duration;
    }
    return worst.result();
}

} // namespace servosel
