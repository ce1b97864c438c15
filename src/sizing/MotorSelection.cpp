#include "sizing/MotorSelection.h"

#include <cmath>
#include <vector>

namespace servosel {

namespace {

// The catalogue gives rotor inertias in 10^-4 kg·m². Multiplying by 0.0001 and dividing by
// 10000 round differently, and each stage keeps the way its results were always computed.
constexpr double kRotorInertiaScale = 0.0001;
constexpr double kRotorInertiaDivisor = 10000;
// rpm to rad/s rounded to four digits; the torques and energies are defined with this factor,
// not with 2π/60.
constexpr double kRpmToRadPerSecond = 0.1047;
// Phase energies closer to zero than this are rounding noise, not braking.
constexpr double kRegenerationThreshold = -1e-7;

// Every comparison is written so that a value that is not a number fails it.
bool passesFirstStage(const MotorRecord& motor, const SizingResult& result)
{
    return result.JL / (motor.rotorInertia * kRotorInertiaScale) < kInertiaRatioLimit
        && motor.maxSpeed >= result.NV
        && motor.ratedTorque > result.TL;
}

bool passesSecondStage(const MotorRecord& motor)
{
    return motor.ratedTorque > motor.Trms
        && motor.maxTorque > std::fabs(motor.TA)
        && motor.maxTorque > std::fabs(motor.TD);
}

// Torques and energies of one stroke for one motor, grouped as evaluated.
void computeMotorValues(MotorRecord& motor, const SizingResult& result, const SizingInputs& inputs)
{
    const double JL = result.JL;
    const double TL = result.TL;
    const double NV = result.NV;
    const double tE = result.tE;
    const double tP = result.tP;
    const double tA = inputs.tA;
    const double tD = inputs.tD;

    const double w = ((JL + motor.rotorInertia / kRotorInertiaDivisor) * kRpmToRadPerSecond) * NV;
    motor.TA = (w / tA) + TL;
    motor.TD = TL - (w / tD);
    const double TA = motor.TA;
    const double TD = motor.TD;
    motor.Trms = std::sqrt((((TD * TD) * tD) + (((TA * TA) * tA) + ((TL * TL) * tE))) / tP);
    motor.EA = (((NV * kRpmToRadPerSecond) * 0.5) * TA) * tA;
    motor.ED = (((NV * kRpmToRadPerSecond) * 0.5) * TD) * tD;
    motor.EE = ((NV * kRpmToRadPerSecond) * TL) * tE;
    double ER = 0;
    for (const double energy : {motor.EA, motor.ED, motor.EE}) {
        if (energy < kRegenerationThreshold)
            ER = std::fabs(energy) + ER;
    }
    motor.ER = ER;
    motor.Pr = ((ER * kRegenerationEfficiency) - motor.capacitorEnergy) / tP;
}

} // namespace

void screenMotors(const SizingResult& result, const SizingInputs& inputs, MotorList& runCatalogue,
                  MotorList& firstStage, MotorList& suggested)
{
    std::vector<std::size_t> sourceIndex;
    sourceIndex.reserve(runCatalogue.size());
    for (std::size_t index = 0; index < runCatalogue.size(); ++index) {
        if (passesFirstStage(runCatalogue[index], result))
            sourceIndex.push_back(index);
    }

    // Each first-stage record gets its values while it is still in the cache; the lists are
    // sized once, so that neither grows by reallocation.
    const std::size_t firstBegin = firstStage.size();
    firstStage.reserve(firstBegin + sourceIndex.size());
    std::size_t passing = 0;
    for (const std::size_t index : sourceIndex) {
        MotorRecord& motor = firstStage.emplace_back(runCatalogue[index]);
        computeMotorValues(motor, result, inputs);
        writeBackMotorValues(motor, index, runCatalogue);
        if (passesSecondStage(motor))
            ++passing;
    }

    suggested.reserve(suggested.size() + passing);
    for (std::size_t i = firstBegin; i < firstStage.size(); ++i) {
        if (passesSecondStage(firstStage[i]))
            suggested.push_back(firstStage[i]);
    }
}

bool writeBackMotorValues(const MotorRecord& record, std::size_t sourceIndex, MotorList& runCatalogue)
{
    if (sourceIndex >= runCatalogue.size())
        return false;
    MotorRecord& target = runCatalogue[sourceIndex];
    target.Trms = record.Trms;
    target.TA = record.TA;
    target.TD = record.TD;
    target.Pr = record.Pr;
    target.EA = record.EA;
    target.ED = record.ED;
    target.EE = record.EE;
    target.ER = record.ER;
    return true;
}

} // namespace servosel
