#pragma once

#include "motordrive/MachineRecords.h"
#include "motordrive/OperatingPiece.h"
#include "presentation/MotionCurves.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace servosel {

// The winding's temperature from a cold start, the cycle repeated until it is steady: what the
// temperature chart draws. Times in min, temperatures in °C.
struct WindingCurve {
    std::vector<CurvePoint> temperature; // from the ambient at 0 on
    double ambient = 0.0;
    double insulationLimit = 0.0;
    double allowed = 0.0;                // the limit less the policy's margin
    CurvePoint steadyPeak;               // the last cycle's highest point, the steady cycle's
    std::int64_t cyclesToSteady = 1;     // the first cycle within 1 K of the steady peak

    bool operator==(const WindingCurve&) const = default;
};

// None for a motor without its electrical and thermal constants, whose winding is not modelled.
std::optional<WindingCurve> windingCurve(const MotorMachine& motor, std::span<const OperatingPiece> cycle,
                                         double ambientC, double thermalMargin);

} // namespace servosel
