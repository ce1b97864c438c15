#pragma once

// The motor and the drive as machines: what a maker's data sheet gives beyond the ratings, in
// the units the data sheets use. Every record is optional as a whole, so a motor known only by
// its ratings is still a motor.

#include <cmath>
#include <optional>
#include <vector>

namespace servosel {

// The ratings every motor of the catalogue has.
struct MotorRatings {
    double ratedTorque = 0.0; // N·m
    double maxTorque = 0.0;   // N·m
    double ratedSpeed = 0.0;  // rpm
    double maxSpeed = 0.0;    // rpm

    bool operator==(const MotorRatings&) const = default;
};

// The electrical and thermal constants of a three-phase permanent-magnet motor. All of them or
// none: the voltage limit needs the five electrical ones together, the winding's temperature the
// rest. Each is positive (the inductance may be 0), as the catalogue's checks keep them: the
// checks divide by Kt, the rated torque and τ.
struct MotorElectrical {
    double torqueConstant = 0.0;      // Kt, N·m per A rms
    double backEmfConstant = 0.0;     // Ke, V rms line to line per 1000 rpm
    double resistance = 0.0;          // R, Ω line to line
    double inductance = 0.0;          // L, mH line to line
    int polePairs = 0;
    double thermalTimeConstant = 0.0; // τ, min
    double ratedRise = 0.0;           // K, the winding's rise with the rated torque held at rated speed
    double insulationLimit = 0.0;     // °C, 155 for class F

    bool operator==(const MotorElectrical&) const = default;
};

// One point of a maker's torque–speed curve.
struct TorqueSpeedPoint {
    double speed = 0.0;  // rpm
    double torque = 0.0; // N·m

    bool operator==(const TorqueSpeedPoint&) const = default;
};

// A maker's torque–speed curve and the supply it was drawn at. The points rise in speed.
struct TorqueCurve {
    std::vector<TorqueSpeedPoint> points;
    double voltage = 0.0; // V rms line to line

    bool operator==(const TorqueCurve&) const = default;
};

// A motor as a machine: its ratings and whatever its data sheet adds.
struct MotorMachine {
    MotorRatings ratings;
    std::optional<MotorElectrical> electrical;
    std::optional<TorqueCurve> intermittentCurve; // the peak torque the motor gives at each speed
    std::optional<TorqueCurve> continuousCurve;   // the torque it can hold at each speed

    bool operator==(const MotorMachine&) const = default;
};

// The output current of a drive.
struct DriveCurrent {
    double rated = 0.0;   // A rms, held without end
    double max = 0.0;     // A rms
    double maxTime = 0.0; // s the maximum current is allowed for

    bool operator==(const DriveCurrent&) const = default;
};

// The DC bus a mains supply (V rms line to line) charges through the drive's rectifier: its peak.
inline double busVoltage(double supply)
{
    return std::sqrt(2.0) * supply;
}

// The phase voltage (V rms) a drive can put on the motor from a bus of U volts: U/√6 is the
// largest sinusoidal line-to-neutral voltage of a three-phase bridge, less 5 % for the drive's own
// drops.
inline double phaseVoltageLimit(double busVoltage)
{
    constexpr double kDriveVoltageShare = 0.95;
    return kDriveVoltageShare * busVoltage / std::sqrt(6.0);
}

} // namespace servosel
