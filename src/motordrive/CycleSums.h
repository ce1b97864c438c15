#pragma once

#include "motordrive/OperatingPiece.h"

#include <span>

namespace servosel {

// What the checks take from a whole cycle, each exact: the torque is linear on a piece, so ∫T²dt
// is D·(T0² + T0·T1 + T1²)/3, and |n| is a parabola between the instants the speed passes 0.
struct CycleSums {
    double cycleTime = 0.0;      // s
    double torqueSquares = 0.0;  // ∫T²dt, (N·m)²·s
    double absoluteSpeed = 0.0;  // ∫|n|dt, rpm·s
    double peakTorque = 0.0;     // the largest |T|, N·m

    // √(∫T²dt / cycle time), N·m; 0 for a cycle without time.
    double rmsTorque() const;
    // The time average of |n| over the whole cycle, standstill included, rpm.
    double meanAbsoluteSpeed() const;
};

CycleSums cycleSums(std::span<const OperatingPiece> cycle);

} // namespace servosel
