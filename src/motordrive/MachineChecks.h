#pragma once

// Every check of a motor and its drive over one cycle, as facts: each figure, the share of its
// limit it uses (1 exactly at the limit, infinite where the limit leaves no room) and what the
// share was found at. The words are the front ends'.

#include "motordrive/DriveCurrentCheck.h"
#include "motordrive/EnvelopeCheck.h"
#include "motordrive/MachineRecords.h"
#include "motordrive/OperatingPiece.h"
#include "motordrive/TorqueEnvelope.h"

#include <cstdint>
#include <optional>
#include <span>

namespace servosel {

// What the checks take from the margin policy and the site.
struct MachinePolicy {
    double supply = 220.0;       // V rms line to line
    double peakPercent = 80.0;   // of T_int at each speed, %
    double rmsPercent = 80.0;    // of the continuous torque, %
    double ratedDerating = 1.0;  // the share of the continuous torque the ambient temperature leaves
    double ambientC = 40.0;      // °C
    double thermalMargin = 10.0; // K kept below the insulation limit
};

// The RMS torque against the derated continuous torque at the cycle's mean absolute speed.
struct ContinuousShare {
    double share = 0.0;
    double rmsTorque = 0.0;        // N·m
    double meanSpeed = 0.0;        // rpm, the time average of |n|, standstill included
    double continuousTorque = 0.0; // N·m at meanSpeed, before derating

    bool operator==(const ContinuousShare&) const = default;
};

// The winding's steady peak against the insulation limit less the margin.
struct ThermalShare {
    double share = 0.0;           // θ_max / (limit − margin − ambient)
    double peakRise = 0.0;        // θ_max, K above the ambient
    double peakTemperature = 0.0; // °C, ambient + θ_max
    double startRise = 0.0;       // K at the start of each steady cycle
    std::int64_t cyclesToSteady = 1;

    bool operator==(const ThermalShare&) const = default;
};

struct MachineShares {
    EnvelopeBasis basis = EnvelopeBasis::Ratings;
    EnvelopeShare envelope;
    ContinuousShare continuous;
    std::optional<DriveCurrentShare> current; // with the motor's Kt and the drive's currents
    std::optional<ThermalShare> thermal;      // with the motor's constants

    bool operator==(const MachineShares&) const = default;
};

MachineShares machineShares(const MotorMachine& motor, const std::optional<DriveCurrent>& drive,
                            const MachinePolicy& policy, std::span<const OperatingPiece> cycle);

} // namespace servosel
