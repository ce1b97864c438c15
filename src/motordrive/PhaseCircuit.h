#pragma once

#include "motordrive/MachineRecords.h"

namespace servosel {

// One phase of the motor as the drive sees it, per rpm of the shaft: the back-EMF
// E = Ke·n/1000/√3, the resistance R/2 and the reactance ω_e·L/2 with ω_e = 2π·n/60·pole pairs
// (line-to-line constants halved for a phase of a star).
struct PhaseCircuit {
    double emfPerRpm = 0.0;       // V rms per rpm
    double resistance = 0.0;      // Ω
    double reactancePerRpm = 0.0; // Ω per rpm
};

PhaseCircuit phaseCircuitOf(const MotorElectrical& motor);

// What the phase equation gives at one speed.
struct VoltageFacts {
    double emf = 0.0;          // E, V rms
    double phaseVoltage = 0.0; // V, V rms
    double current = 0.0;      // I_v, A rms: the largest current V drives against E

    bool operator==(const VoltageFacts&) const = default;
};

// The largest current (A rms) a phase voltage V allows at speed n (rpm, its magnitude counts):
// the largest root of V² = (E ± R·I)² + (X·I)², plus while the motor drives the load, minus while
// it brakes. None (0) from the no-load speed on, where E ≥ V. Without resistance or reactance the
// voltage sets no limit (infinity).
double voltageLimitedCurrent(const PhaseCircuit& circuit, double phaseVoltage, double speed, bool driving);

VoltageFacts voltageFactsAt(const PhaseCircuit& circuit, double phaseVoltage, double speed, bool driving);

// The speed (rpm) where E reaches V: from there on no current flows.
double noLoadSpeed(const PhaseCircuit& circuit, double phaseVoltage);

// The highest speed (rpm) at which a driving motor still takes `current` (A rms): up to it the
// voltage limits the current less than `current`. 0 when not even standstill allows it.
double speedKeepingCurrent(const PhaseCircuit& circuit, double phaseVoltage, double current);

} // namespace servosel
