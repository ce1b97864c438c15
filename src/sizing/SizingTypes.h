#pragma once

#include "MechanismKind.h"

#include <array>

namespace servosel {

// A parameter set converted into SI units for one run.
struct SizingInputs {
    double invRN = 0.0; // 1/RN
    double V = 0.0;     // m/s
    double S = 0.0;     // m
    double F = 0.0;     // N
    double rho = 0.0;   // kg/m³
    double mu = 0.0;
    double eta = 0.0;
    double tA = 0.0;    // s
    double tD = 0.0;    // s
    double tS = 0.0;    // s
    double ML = 0.0;    // kg
    double MT = 0.0;    // kg
    double PB = 0.0;    // m
    double LB = 0.0;    // m
    double DB = 0.0;    // m
    double LG = 0.0;    // m
    double DG = 0.0;    // m
    double FP = 0.0;    // N
    double DR = 0.0;    // m
    double DS = 0.0;    // m
    double JRO = 0.0;   // kg·m²
    double theta = 0.0; // degrees
    double MB = 0.0;    // kg
    double WRN = 0.0;
    double JR = 0.0;    // kg·m²
    double JC = 0.0;    // kg·m²
    double JS = 0.0;    // kg·m²

    bool operator==(const SizingInputs&) const = default;
};

// The quantities of one run of one kind.
struct SizingResult {
    double dS = 0.0;  // m/rev
    double dP = 0.0;  // m/pulse
    double tR = 0.0;  // s
    double tE = 0.0;  // s
    double tM = 0.0;  // s
    double tP = 0.0;  // s
    double JB = 0.0;  // kg·m²
    double JG = 0.0;  // kg·m²
    double JF = 0.0;  // kg·m²
    double JL = 0.0;  // kg·m²
    double TL = 0.0;  // N·m
    double TRO = 0.0; // N·m
    double TF = 0.0;  // N·m
    double TW = 0.0;  // N·m
    double NV = 0.0;  // rpm

    bool operator==(const SizingResult&) const = default;
};

// One record per mechanism kind, indexed by kindNumber(kind) - 1.
using KindResults = std::array<SizingResult, kKindCount>;

} // namespace servosel
