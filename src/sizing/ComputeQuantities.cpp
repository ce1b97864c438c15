#include "sizing/ComputeQuantities.h"

#include <cmath>

namespace servosel {

namespace {

// The constants are the rounded values the results have always been computed with; using the
// exact ones would change the last digits of every table and report.
constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;
constexpr double kGravity = 9.8;
constexpr double kSolidCylinderFactor = 0.03125; // 1/32
constexpr double kPulsesPerRevolution = 10000;
constexpr double kSecondsPerMinute = 60;
constexpr double kDegreesPerPi = 180;
// Settling times 3 / KP, with KP = 160 and, for the roller, KP = 70.
constexpr double kSettlingTime = 0.01875;
constexpr double kRollerSettlingTime = 0.04285714285714286;

// Every expression below is evaluated exactly as grouped: each operation rounds, and a
// different grouping changes the last bits of the results.

// The part of one stroke spent at constant speed, with ramps tA and tD.
double constantSpeedTime(const SizingInputs& in)
{
    return in.S / in.V - (in.tD + in.tA) * 0.5;
}

// π · L · ρ · D⁴ / 32.
double solidCylinderInertia(double diameter, double length, double rho)
{
    return (((diameter * diameter) * diameter) * diameter) * ((length * kPi) * rho) * kSolidCylinderFactor;
}

// The travel per motor turn and the times of one stroke, the same for every kind: `travelPerTurn`
// is the travel per turn of the mechanism's input shaft, `settlingTime` the kind's. Returns false,
// with only dS, dP, tR and tE written, when the stroke is too short for its ramps. The kinds
// wrote tM and tP with their terms in other orders; + is commutative in IEEE arithmetic, so
// every order rounds alike.
bool strokeTiming(const SizingInputs& in, double travelPerTurn, double settlingTime, SizingResult& out)
{
    out.dS = travelPerTurn * in.invRN;
    out.dP = out.dS / kPulsesPerRevolution;
    out.tR = settlingTime;
    out.tE = constantSpeedTime(in);
    if (out.tE < 0)
        return false;
    out.tM = ((out.tE + in.tA) + in.tD) + settlingTime;
    out.tP = out.tM + in.tS;
    return true;
}

// The motor speed at the stroke's speed V, in rpm.
double motorSpeed(const SizingInputs& in, double dS)
{
    return (in.V * kSecondsPerMinute) / dS;
}

bool computeBallScrew(const SizingInputs& in, SizingResult& out)
{
    if (!strokeTiming(in, in.PB, kSettlingTime, out))
        return false;
    out.NV = motorSpeed(in, out.dS);
    out.JB = solidCylinderInertia(in.DB, in.LB, in.rho);
    const double r = out.dS / kTwoPi;
    out.JF = (r * (in.MT + in.ML)) * r;
    out.JL = (((in.JS + in.JR) + in.JC) + (out.JB * in.invRN) * in.invRN) + out.JF;
    out.TL = (((in.MT + in.ML) * in.mu) * kGravity + in.F) * r * (1.0 / in.eta);
    return true;
}

bool computeRackPinion(const SizingInputs& in, SizingResult& out)
{
    if (!strokeTiming(in, in.DG * kPi, kSettlingTime, out))
        return false;
    // Divided before it is scaled to minutes, unlike the other kinds: the order rounds
    // differently, and the rack's speeds have always been computed so.
    out.NV = (in.V / out.dS) * kSecondsPerMinute;
    out.JG = solidCylinderInertia(in.DG, in.LG, in.rho);
    const double r = out.dS / kTwoPi;
    out.JF = (r * (in.MT + in.ML)) * r;
    // The rack gear turns with the pinion behind the reducer, so it enters once, referred to
    // the motor; the reducer itself adds JR like in the other kinds.
    out.JL = (((in.JS + in.JR) + in.JC) + (out.JG * in.invRN) * in.invRN) + out.JF;
    out.TL = (((in.MT + in.ML) * in.mu) * kGravity + in.F) * r * (1.0 / in.eta);
    return true;
}

bool computeRoller(const SizingInputs& in, SizingResult& out)
{
    if (!strokeTiming(in, in.DR * kPi, kRollerSettlingTime, out))
        return false;
    out.NV = motorSpeed(in, out.dS);
    // Two rollers; the workpiece's own mass is not moved by the drive.
    out.JL = (in.invRN * in.invRN) * (in.JRO * 2.0) + ((in.JS + in.JR) + in.JC);
    out.TF = (((in.DR * 0.5) * in.F) * in.invRN) * (1.0 / in.eta);
    // JRO · 8 / DR² is the mass of a solid roller; its weight and the pressing force load the
    // bearings, whose friction acts at the bearing radius.
    out.TRO = ((((((in.JRO * 8.0) / (in.DR * in.DR)) * kGravity) + in.FP) * in.DS) * 0.5) * in.mu;
    out.TL = ((((in.F * in.DR) * 0.5) + out.TRO) * in.invRN) * (1.0 / in.eta);
    return true;
}

bool computeConveyor(const SizingInputs& in, SizingResult& out)
{
    if (!strokeTiming(in, in.DR * kPi, kSettlingTime, out))
        return false;
    out.NV = motorSpeed(in, out.dS);
    const double r = out.dS / kTwoPi;
    out.JF = (r * (in.MB + in.ML)) * r;
    out.JL = ((((in.WRN * in.JRO) * in.invRN) * in.invRN) + ((in.JS + in.JR) + in.JC)) + out.JF;
    const double angle = (in.theta * kPi) / kDegreesPerPi;
    // Gravity pulls only the load along the incline; friction acts on belt and load.
    out.TW = (((in.ML * kGravity) * std::sin(angle)) * r) * (1.0 / in.eta);
    out.TF = ((std::cos(angle) * ((in.mu * (in.MB + in.ML)) * kGravity)) * r) * (1.0 / in.eta);
    out.TL = out.TF + out.TW;
    return true;
}

} // namespace

bool computeQuantities(MechanismKind kind, const SizingInputs& inputs, SizingResult& result)
{
    switch (kind) {
    case MechanismKind::BallScrew:
        return computeBallScrew(inputs, result);
    case MechanismKind::RackPinion:
        return computeRackPinion(inputs, result);
    case MechanismKind::Roller:
        return computeRoller(inputs, result);
    case MechanismKind::Conveyor:
        return computeConveyor(inputs, result);
    case MechanismKind::None:
        break;
    }
    return true;
}

bool computedBeforeStop(double SizingResult::*field)
{
    return field == &SizingResult::dS || field == &SizingResult::dP || field == &SizingResult::tR ||
           field == &SizingResult::tE;
}

} // namespace servosel
