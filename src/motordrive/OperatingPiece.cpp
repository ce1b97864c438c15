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

PieceBreaks breaksInside(const OperatingPiece& piece)
{
    const double D = piece.duration;
    PieceBreaks breaks;
    breaks.times[breaks.count++] = 0.0;
    if (!(D > 0))
        return breaks;
    const double T0 = piece.startTorque;
    const double T1 = piece.endTorque;
    if ((T0 < 0 && T1 > 0) || (T0 > 0 && T1 < 0))
        addInside(breaks, D * (T0 / (T0 - T1)), D);

    // The speed turns only where the acceleration changes sign, and passes 0 only between
    // instants of opposite speeds on either side of a turn: most pieces need no root at all.
    const double a0 = piece.startAccel;
    const double a1 = piece.endAccel;
    const bool turns = (a0 < 0 && a1 > 0) || (a0 > 0 && a1 < 0);
    const double turn = turns ? D * (a0 / (a0 - a1)) : D;
    const double n0 = piece.startSpeed;
    const double nTurn = speedAt(piece, turn);
    const double n1 = turns ? speedAt(piece, D) : nTurn;
    const bool passesZero = (n0 < 0) != (nTurn < 0) || (turns && (nTurn < 0) != (n1 < 0));
    if (turns)
        addInside(breaks, turn, D);
    if (passesZero) {
        // n(t) = c + b·t + a·t², its roots each written without the difference of near equals.
        const double a = (a1 - a0) / (2 * D);
        const double b = a0;
        const double c = n0;
        if (a != 0) {
            const double discriminant = b * b - 4 * a * c;
            if (discriminant >= 0) {
                const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
                if (q != 0) {
                    addInside(breaks, q / a, D);
                    addInside(breaks, c / q, D);
                }
            }
        } else if (b != 0) {
            addInside(breaks, -c / b, D);
        }
    }
    breaks.times[breaks.count++] = D;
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

} // namespace servosel
