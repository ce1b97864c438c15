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
        sums.torqueSquares += piece.duration * (T0 * T0 + T0 * T1 + T1 * T1) / 3;
        sums.peakTorque = std::max({sums.peakTorque, std::fabs(T0), std::fabs(T1)});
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
