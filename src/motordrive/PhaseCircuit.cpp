#include "motordrive/PhaseCircuit.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace servosel {

PhaseCircuit phaseCircuitOf(const MotorElectrical& motor)
{
    constexpr double kRpmPerThousand = 1000.0;
    constexpr double kHenryPerMillihenry = 1e-3;
    const double sqrt3 = std::sqrt(3.0);
    const double electricalRadPerRpm = 2 * std::numbers::pi / 60 * motor.polePairs;
    return {
        .emfPerRpm = motor.backEmfConstant / kRpmPerThousand / sqrt3,
        .resistance = motor.resistance / 2,
        .reactancePerRpm = electricalRadPerRpm * (motor.inductance * kHenryPerMillihenry / 2),
    };
}

double voltageLimitedCurrent(const PhaseCircuit& circuit, double phaseVoltage, double speed, bool driving)
{
    const double n = std::fabs(speed);
    const double V = phaseVoltage;
    const double E = circuit.emfPerRpm * n;
    const double R = circuit.resistance;
    const double X = circuit.reactancePerRpm * n;
    // Judged by the speed itself, so that the no-load speed as noLoadSpeed gives it has no current.
    if (!(n < noLoadSpeed(circuit, V)))
        return 0.0;
    const double impedance2 = R * R + X * X;
    if (!(impedance2 > 0))
        return std::numeric_limits<double>::infinity();
    // (R² + X²)·I² ± 2·E·R·I + E² − V² = 0, whose discriminant over 4 is R²·V² + X²·(V² − E²).
    const double root = std::sqrt(R * R * V * V + X * X * (V * V - E * E));
    // Driving, the root (−E·R + √…)/(R² + X²) written without the difference of near equals.
    if (driving)
        return (V * V - E * E) / (E * R + root);
    return (E * R + root) / impedance2;
}

VoltageFacts voltageFactsAt(const PhaseCircuit& circuit, double phaseVoltage, double speed, bool driving)
{
    return {circuit.emfPerRpm * std::fabs(speed), phaseVoltage,
            voltageLimitedCurrent(circuit, phaseVoltage, speed, driving)};
}

double noLoadSpeed(const PhaseCircuit& circuit, double phaseVoltage)
{
    if (!(circuit.emfPerRpm > 0))
        return std::numeric_limits<double>::infinity();
    return phaseVoltage / circuit.emfPerRpm;
}

double speedKeepingCurrent(const PhaseCircuit& circuit, double phaseVoltage, double current)
{
    // (ke² + kx²·I²)·n² + 2·ke·R·I·n + R²·I² − V² = 0 in n, its positive root.
    const double ke = circuit.emfPerRpm;
    const double kx = circuit.reactancePerRpm;
    const double RI = circuit.resistance * current;
    const double a = ke * ke + kx * kx * current * current;
    const double b = 2 * ke * RI;
    const double c = RI * RI - phaseVoltage * phaseVoltage;
    if (!(c < 0))
        return 0.0;
    if (!(a > 0))
        return std::numeric_limits<double>::infinity();
    return -2 * c / (b + std::sqrt(b * b - 4 * a * c));
}

} // namespace servosel
