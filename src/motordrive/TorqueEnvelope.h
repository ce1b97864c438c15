#pragma once

#include "motordrive/CurveAtSupply.h"
#include "motordrive/MachineRecords.h"
#include "motordrive/PhaseCircuit.h"

#include <optional>

namespace servosel {

// What a motor's intermittent torque is known from: its ratings only (the rectangle of maximum
// torque up to maximum speed), the maker's points, or its electrical constants.
enum class EnvelopeBasis { Ratings, Points, Constants };

// A motor on its drive at one supply: the torque it can give at each speed. Made once per motor,
// drive and supply, then asked at every speed of a cycle.
struct TorqueEnvelope {
    EnvelopeBasis basis = EnvelopeBasis::Ratings;
    MotorRatings ratings;
    // With constants: T_int(n) = min(T_max, Kt·min(I_max of the drive, I_v(n))).
    PhaseCircuit circuit;
    double phaseVoltage = 0.0;   // V rms
    double torqueConstant = 0.0; // N·m/A
    double torqueCap = 0.0;      // N·m, min(T_max, Kt·I_max): T_int wherever the voltage allows more
    double cornerSpeed = 0.0;    // rpm, up to which the motor has torqueCap, driving or braking
    std::optional<CurveAtSupply> intermittent; // by points, without constants
    std::optional<CurveAtSupply> continuous;
};

// The envelope at `supply` (V rms line to line). The motor's curves are referred to, not copied:
// the envelope lives no longer than the machine it was made from.
TorqueEnvelope torqueEnvelope(const MotorMachine& motor, const std::optional<DriveCurrent>& drive, double supply);

// T_int (N·m) at speed n (rpm, its magnitude counts), the motor driving its load (T·n ≥ 0) or
// braking it. 0 where the motor cannot turn so fast.
double intermittentTorque(const TorqueEnvelope& envelope, double speed, bool driving);

// The least T_int between two speeds (magnitudes, low ≤ high), driving or braking: what bounds
// the share of a stretch of a cycle before it is looked at closely.
double leastIntermittentTorque(const TorqueEnvelope& envelope, double lowSpeed, double highSpeed);

// The continuous torque (N·m) at speed n: the continuous curve, else the rated torque up to the
// maximum speed, never above the driving T_int.
double continuousTorque(const TorqueEnvelope& envelope, double speed);

} // namespace servosel
