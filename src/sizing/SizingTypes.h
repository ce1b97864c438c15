#pragma once

#include "data/MechanismKind.h"
#include "data/SizingInputs.h"

#include <array>

namespace servosel {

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
