#pragma once

#include "motordrive/OperatingPiece.h"
#include "motordrive/PhaseCircuit.h"
#include "motordrive/TorqueEnvelope.h"

#include <optional>
#include <span>

namespace servosel {

// An operating point of the cycle against the envelope.
struct EnvelopePoint {
    double time = 0.0;   // s from the cycle's start
    double speed = 0.0;  // rpm, signed
    double torque = 0.0; // N·m, signed
    bool driving = true; // T·n ≥ 0
    double intermittentTorque = 0.0;    // T_int there, N·m
    std::optional<VoltageFacts> voltage; // E, V and I_v there, for a motor with constants

    bool operator==(const EnvelopePoint&) const = default;
};

// The worst operating point: its |T| over peakPercent of T_int at its speed, the largest over
// the whole cycle (the ratio can peak inside a piece). Infinite where T_int is 0: the motor
// cannot turn that fast at this supply. 0 for a cycle without time.
struct EnvelopeShare {
    double share = 0.0;
    EnvelopePoint worst;

    bool operator==(const EnvelopeShare&) const = default;
};

EnvelopeShare envelopeShare(const TorqueEnvelope& envelope, std::span<const OperatingPiece> cycle,
                            double peakPercent);

} // namespace servosel
