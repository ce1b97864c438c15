#pragma once

// The planned cycle as the motor and drive checks take it: the pieces over which the torque is
// linear in time, for one motor at a time.

#include "cycle/CyclePlan.h"
#include "motordrive/OperatingPiece.h"

#include <span>
#include <vector>

namespace servosel {

// A move's torque is K·α + Ts with K = J + JM, so every motor's pieces are the load's pieces
// with JM·α added: the plan is walked once, and each motor costs one pass over its pieces.
class CyclePieces {
public:
    explicit CyclePieces(const CyclePlan& plan);

    // Each laid-out move's ramp pieces and cruise and each dwell with time in it, in time order,
    // for a motor of `rotorInertia` (kg·m²). Valid until the next call.
    std::span<const OperatingPiece> forRotor(double rotorInertia);

    std::size_t size() const { return loadPieces.size(); }

private:
    struct Acceleration {
        double start; // rad/s², signed
        double end;
    };

    std::vector<OperatingPiece> loadPieces; // the torque without the rotor's
    std::vector<Acceleration> accelerations;
    std::vector<OperatingPiece> motorPieces;
};

} // namespace servosel
