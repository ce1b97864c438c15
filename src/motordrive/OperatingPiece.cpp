#include "motordrive/OperatingPiece.h"

#include <cmath>

namespace servosel {

namespace {

void addInside(PieceBreaks& breaks, double t, double duration)
{
    if (t > 0 && t < duration)
        breaks.times[breaks.count++] = t;
}

} // namespace

PieceBreaks pieceBreaks(const OperatingPiece& piece)
{
    const double D = piece.duration;
    PieceBreaks breaks;
    breaks.times[breaks.count++] = 0.0;
    if (D > 0) {
        const double T0 = piece.startTorque;
        const double T1 = piece.endTorque;
        if ((T0 < 0 && T1 > 0) || (T0 > 0 && T1 < 0))
            addInside(breaks, D * (T0 / (T0 - T1)), D);

        // n(t) = c + b·t + a·t².
        const double a = (piece.endAccel - piece.startAccel) / (2 * D);
        const double b = piece.startAccel;
        const double c = piece.startSpeed;
        if (a != 0) {
            addInside(breaks, -b / (2 * a), D);
            const double discriminant = b * b - 4 * a * c;
            if (discriminant >= 0) {
                // The two roots, each written without the difference of near equals.
                const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
                if (q != 0) {
                    addInside(breaks, q / a, D);
                    addInside(breaks, c / q, D);
                }
            }
        } else if (b != 0) {
            addInside(breaks, -c / b, D);
        }
        breaks.times[breaks.count++] = D;
    }
    // At most four instants inside: put each in its place among those before it.
    for (std::size_t i = 1; i < breaks.count; ++i) {
        const double t = breaks.times[i];
        std::size_t j = i;
        for (; j > 0 && breaks.times[j - 1] > t; --j)
            breaks.times[j] = breaks.times[j - 1];
        breaks.times[j] = t;
    }
    return breaks;
}

double speedIntegral(const OperatingPiece& piece, double t)
{
    const double bend = piece.duration > 0 ? (piece.endAccel - piece.startAccel) / (2 * piece.duration) : 0.0;
    return t * (piece.startSpeed + t * (piece.startAccel / 2 + t * (bend / 3)));
}

} // namespace servosel
