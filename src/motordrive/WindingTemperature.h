#pragma once

// The winding's temperature over a cycle repeated without end, as a first-order body: copper
// losses P = 3·R_ph·I² at a constant resistance heat it, dθ/dt = (P·R_th − θ)/τ, with R_th such
// that the rated torque held gives the rated rise. Then P·R_th = rated rise·(T/T_rated)², and the
// rise follows the torque alone.

#include "motordrive/MachineRecords.h"
#include "motordrive/OperatingPiece.h"

#include <cstdint>
#include <span>
#include <vector>

namespace servosel {

struct WindingHeating {
    double risePerTorqueSquared = 0.0; // K per (N·m)²: the rated rise over the rated torque squared
    double timeConstant = 0.0;         // τ, s
};

WindingHeating windingHeatingOf(const MotorElectrical& motor, double ratedTorque);

// The winding's rise above the ambient (K) at a time (s).
struct TemperaturePoint {
    double time = 0.0;
    double rise = 0.0;

    bool operator==(const TemperaturePoint&) const = default;
};

// The periodic steady state, computed, not iterated: a piece maps its starting rise θ to
// e^(−D/τ)·θ + its forced part, so the whole cycle maps θ0 to e^(−T/τ)·θ0 + F and the steady
// cycle starts at θ0 = F/(1 − e^(−T/τ)).
struct SteadyWinding {
    double cycleTime = 0.0;    // s
    double timeConstant = 0.0; // s
    std::vector<TemperaturePoint> pieceEnds; // the steady rise at the cycle's start and at each piece's end
    TemperaturePoint peak;     // the steady cycle's highest rise, inside pieces too (within 0.1 K)
    // The first cycle from cold, counted from 1, whose highest rise comes within 1 K of the peak.
    std::int64_t cyclesToSteady = 1;

    double startRise() const { return pieceEnds.empty() ? 0.0 : pieceEnds.front().rise; }
};

SteadyWinding steadyWinding(std::span<const OperatingPiece> cycle, const WindingHeating& heating);

// The rise from cold over `cycles` cycles for a chart, in time order: every piece's end while
// that stays within `maxPoints`; else each cycle's start and steady peak instant, of every cycle
// or of evenly spaced ones with the last.
std::vector<TemperaturePoint> windingRiseFromCold(const SteadyWinding& steady, std::int64_t cycles,
                                                  std::size_t maxPoints);

} // namespace servosel
