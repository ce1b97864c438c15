#pragma once

// Small rules the planner, the evaluation and the profile share.

#include "data/MotorCatalogue.h"
#include "sizing/MotorSelection.h"

#include <algorithm>

#include <cmath>
#include <numbers>

namespace servosel {

// The cycle is a new model and uses the exact π.
inline constexpr double kRpmPerRadPerSecond = 30 / std::numbers::pi;

// The rotor inertia in kg·m²; the catalogue gives it in 10^-4 kg·m².
inline double rotorInertiaOf(const MotorRecord& motor)
{
    constexpr double kCatalogueInertiaDivisor = 10000;
    return motor.rotorInertia / kCatalogueInertiaDivisor;
}

// The larger of two values, where a value that is not a number wins and stays: a quantity that
// came out undefined must fail its check, not vanish behind a larger neighbour.
inline double largerOf(double current, double candidate)
{
    return std::isnan(current) || candidate <= current ? current : candidate;
}

// What a braking resistor must take of one interval of braking energy: the share that reaches
// the DC bus, less what the drive's capacitors store. Each interval is its own, since the
// capacitors give their charge back before the next one.
inline double resistorEnergyOf(double intervalEnergy, double capacitorEnergy)
{
    return std::max(0.0, kRegenerationEfficiency * intervalEnergy - capacitorEnergy);
}

} // namespace servosel
