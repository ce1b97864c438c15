#pragma once

#include "motordrive/MachineRecords.h"

namespace servosel {

// A maker's curve moved to another supply. The voltage only sets where the back-EMF starts to eat
// the torque, so the part above the knee (the last point of greatest torque) moves in speed with
// s = supply / the curve's voltage, and the part below stays as drawn:
//   T(n) = T_points(min(n, n_knee)) up to s·n_knee,  T_points(n/s) above.
// Between points the torque is linear, before the first point it is the first point's, beyond
// the last point there is none.
struct CurveAtSupply {
    const TorqueCurve* curve = nullptr;
    double scale = 1.0;     // s
    double kneeSpeed = 0.0; // rpm, n_knee as drawn
};

CurveAtSupply curveAtSupply(const TorqueCurve& curve, double supply);

// The torque (N·m) of the moved curve at speed n (rpm, its magnitude counts).
double torqueOnCurve(const CurveAtSupply& moved, double speed);

// The least torque of the moved curve between two speeds (rpm, magnitudes, low ≤ high).
double leastTorqueOnCurve(const CurveAtSupply& moved, double lowSpeed, double highSpeed);

} // namespace servosel
