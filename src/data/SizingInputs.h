#pragma once

namespace servosel {

// A parameter set converted into SI units for one run. It sits with the parameter data
// because each row of a mechanism names the field it feeds (MechanismRows.h).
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

} // namespace servosel
