#pragma once

// A cycle as the motor runs it: pieces over which the torque is linear in time and the
// acceleration too, so that the speed is a parabola (a straight line when the acceleration holds).
// A laid-out move's seven pieces and a dwell are each one.

#include <array>
#include <cstddef>

namespace servosel {

struct OperatingPiece {
    double duration = 0.0;    // s
    double startTorque = 0.0; // N·m, signed as the speed is
    double endTorque = 0.0;   // N·m
    double startSpeed = 0.0;  // rpm, signed
    double startAccel = 0.0;  // rpm/s
    double endAccel = 0.0;    // rpm/s
};

// A piece whose speed goes straight from startSpeed to endSpeed.
inline OperatingPiece straightPiece(double duration, double startTorque, double endTorque, double startSpeed,
                                    double endSpeed)
{
    const double accel = duration > 0 ? (endSpeed - startSpeed) / duration : 0.0;
    return {duration, startTorque, endTorque, startSpeed, accel, accel};
}

inline double torqueAt(const OperatingPiece& piece, double t)
{
    if (!(piece.duration > 0))
        return piece.startTorque;
    return piece.startTorque + (piece.endTorque - piece.startTorque) * (t / piece.duration);
}

// n(t) = n0 + a0·t + (a1 − a0)·t²/(2·D).
inline double speedAt(const OperatingPiece& piece, double t)
{
    const double bend = piece.duration > 0 ? (piece.endAccel - piece.startAccel) / (2 * piece.duration) : 0.0;
    return piece.startSpeed + (piece.startAccel + bend * t) * t;
}

// The instants of a piece between which the torque and the speed each keep one sign and the
// speed runs one way: its start, where the torque or the speed passes through 0, where the speed
// turns, and its end, in time order.
struct PieceBreaks {
    std::array<double, 6> times;
    std::size_t count = 0;
};

// The breaks of a piece where the torque, the acceleration or the speed changes sign inside.
PieceBreaks breaksInside(const OperatingPiece& piece);

inline PieceBreaks pieceBreaks(const OperatingPiece& piece)
{
    // Most pieces keep every sign: their only stretch is the whole piece.
    const auto changesSign = [](double from, double to) { return (from < 0 && to > 0) || (from > 0 && to < 0); };
    const bool torqueKeeps = !changesSign(piece.startTorque, piece.endTorque);
    const bool accelKeeps = !changesSign(piece.startAccel, piece.endAccel);
    const double endSpeed = speedAt(piece, piece.duration);
    if (torqueKeeps && accelKeeps && !changesSign(piece.startSpeed, endSpeed) && piece.duration > 0) {
        PieceBreaks breaks;
        breaks.times[0] = 0.0;
        breaks.times[1] = piece.duration;
        breaks.count = 2;
        return breaks;
    }
    return breaksInside(piece);
}

// ∫n dt (rpm·s) from the piece's start to t.
inline double speedIntegral(const OperatingPiece& piece, double t)
{
    const double bend = piece.duration > 0 ? (piece.endAccel - piece.startAccel) / (2 * piece.duration) : 0.0;
    return t * (piece.startSpeed + t * (piece.startAccel / 2 + t * (bend / 3)));
}

} // namespace servosel
