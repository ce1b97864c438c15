/*
 * Adds a cycle's pieces into totals of time, ∫T²dt, ∫|n|dt and peak |T|. rmsTorque and
 * meanAbsoluteSpeed divide these by the cycle time.
 */
#include "motordrive/CycleSums.h"

#include <algorithm>
#include <cmath>

namespace servosel {

double CycleSums::rmsTorque() const
{
    return cycleTime > 0 ? std::sqrt(torqueSquares / cycleTime) : 0.0;
}

double CycleSums::meanAbsoluteSpeed() const
{
    return cycleTime > 0 ? absoluteSpeed / cycleTime : 0.0;
}

CycleSums cycleSums(std::span<const OperatingPiece> cycle)
{
    CycleSums sums;
    for (const OperatingPiece& piece : cycle) {
        const double T0 = piece.startTorque;
        const double T1 = piece.endTorque;
        sums.cycleTime += piece.duration;
        // Example: D = 2 with T going from 0 to 3 gives 2·9/3 = 6.
        sums.torqueSquares += piece.duration * (T0 * T0 + T0 * T1 + T1 * T1) / 3;
        sums.peakTorque = std::max({sums.peakTorque, std::fabs(T0), std::fabs(T1)});
        // A speed that runs one way without passing 0 needs no breaks: ∫n dt over the piece is
        // D·(n0 + D·(2·a0 + a1)/6).
        const double a0 = piece.startAccel;
        const double a1 = piece.endAccel;
        const double n0 = piece.startSpeed;
        // The end speed is n0 plus the integral of an acceleration that is linear over the piece.
        const double n1 = n0 + piece.duration * (a0 + a1) / 2;
        // An acceleration that changes sign can carry the speed through 0 and back, even when both
        // end speeds have the same sign.
        const bool turns = (a0 < 0 && a1 > 0) || (a0 > 0 && a1 < 0);
        if (!turns && !((n0 < 0 && n1 > 0) || (n0 > 0 && n1 < 0))) {
            sums.absoluteSpeed += std::fabs(piece.duration * (n0 + piece.duration * (2 * a0 + a1) / 6));
            continue;
        }
        // Otherwise the integral is taken in parts between successive break times and each part is
        // added by magnitude, so stretches of opposite sign don't cancel.
        const PieceBreaks breaks = pieceBreaks(piece);
        double before = 0.0;
        for (std::size_t i = 1; i < breaks.count; ++i) {
            const double upTo = speedIntegral(piece, breaks.times[i]);
            sums.absoluteSpeed += std::fabs(upTo - before);
            before = upTo;
        }
    }
    return sums;
}

} // namespace servosel
