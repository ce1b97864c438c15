#pragma once

#include "MotorBuilder.h"
#include "data/ParameterSet.h"
#include "sizing/SizingTypes.h"

#include <initializer_list>
#include <string>

// Sample inputs of a calculation that the tests share: plain values, no database, no checks,
// so that the fuzzers can take them too.

namespace servosel::test {

struct ValueAndUnit {
    double value;
    std::string unit;
};

// A parameter set of rows with the given values and units, in order; names and descriptions
// play no part in a calculation.
inline ParameterSet makeSet(std::initializer_list<ValueAndUnit> rows)
{
    ParameterSet set;
    for (const auto& row : rows)
        set.push_back(ParamRow{"", row.value, row.unit, ""});
    return set;
}

// A small ball-screw set with a stroke of `strokeMillimetres` mm: it gives JL ≈ 9.93e-5 kg·m²,
// TL ≈ 0.026 N·m and NV = 3000 rpm.
inline ParameterSet smallBallScrewSet(double strokeMillimetres = 500)
{
    return makeSet({{1, " "},          // RN
                    {0.5, "m/sec"},    // V
                    {strokeMillimetres, "mm"},
                    {0, "N"},          // F
                    {7800, "kg/m^3"},  // ρ
                    {0.1, " "},        // μ
                    {0.9, " "},        // η
                    {0.1, "sec"},      // tA
                    {0.1, "sec"},      // tD
                    {0.2, "sec"},      // tS
                    {10, "kg"},        // ML
                    {5, "kg"},         // MT
                    {10, "mm"},        // PB
                    {500, "mm"},       // LB
                    {20, "mm"},        // DB
                    {0, "kg*m^2"},     // JR
                    {0, "kg*m^2"},     // JC
                    {0, "kg*m^2"}});   // JS
}

// Three motors for smallBallScrewSet(): the first is suggested, the second passes the first
// stage only (its maximum torque is below TA), the third fails the inertia ratio. Their Trms
// (11, 12, 13) stands for what a database holds before a run writes its own.
inline MotorList smallCatalogue()
{
    return {
        MotorBuilder("MA").drive("DA").power(0.4).ratedTorque(1.27).maxTorque(3.8).ratedSpeed(3000).maxSpeed(5000)
            .rotorInertia(1).capacitorEnergy(20).flange(60).Trms(11),
        MotorBuilder("MB").drive("DB").power(0.2).ratedTorque(0.3).maxTorque(0.5).ratedSpeed(3000).maxSpeed(5000)
            .rotorInertia(1).capacitorEnergy(20).flange(60).Trms(12),
        MotorBuilder("MC").drive("DC").power(0.05).ratedTorque(0.16).maxTorque(0.48).ratedSpeed(3000).maxSpeed(6000)
            .rotorInertia(0.05).capacitorEnergy(20).flange(40).Trms(13),
    };
}

// The ball-screw run of the worked example: tA = tD = 0.1 s, tS = 0.2 s ...
inline SizingInputs workedExampleInputs()
{
    SizingInputs in;
    in.tA = 0.1;
    in.tD = 0.1;
    in.tS = 0.2;
    return in;
}

// ... and what it gives: JL 0.0002 kg·m², TL 0.5 N·m, NV 3000 rpm, tE 0.9 s, tR 0.01875 s, and
// the times the engine sums from them (expected_quantities.py, MotionCurves).
inline SizingResult workedExampleResult()
{
    SizingResult r;
    r.JL = 0.0002;
    r.TL = 0.5;
    r.NV = 3000;
    r.tE = 0.9;
    r.tR = 0.01875;
    r.tM = 0x1.1e66666666667p+0; // ((tE + tA) + tD) + tR: the double above 1.11875, not the nearest
    r.tP = 0x1.519999999999ap+0; // tM + tS, the double nearest 1.31875
    return r;
}

// A motor that passes every stage of the worked example: JM 1e-4 kg·m² (inertia ratio 2), EC 10 J.
inline MotorBuilder workedExampleMotor(std::string motorModel = "M1", std::string driveModel = "D1")
{
    return MotorBuilder(std::move(motorModel))
        .drive(std::move(driveModel))
        .power(0.4)
        .ratedTorque(1.27)
        .maxTorque(3.8)
        .maxSpeed(5000)
        .rotorInertia(1)
        .capacitorEnergy(10);
}

// The same motor with the per-motor values the worked example gives, to its digits.
inline MotorBuilder screenedWorkedExampleMotor()
{
    return workedExampleMotor().TA(1.4423).TD(-0.4423).Trms(0.58583).EA(22.6513).ED(-6.94632).EE(141.345)
        .ER(6.94632).Pr(-2.84232);
}

} // namespace servosel::test
