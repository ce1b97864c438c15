#include "ComputeQuantities.h"
#include "SizingTestHelpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace servosel {
namespace {

using test::agreesToDigits;

constexpr double kUntouched = -123.25;

// A record whose every field holds kUntouched, to see which fields a run writes.
SizingResult untouchedResult()
{
    SizingResult r;
    for (double* field : {&r.dS, &r.dP, &r.tR, &r.tE, &r.tM, &r.tP, &r.JB, &r.JG, &r.JF, &r.JL, &r.TL, &r.TRO,
                          &r.TF, &r.TW, &r.NV})
        *field = kUntouched;
    return r;
}

void expectSameBits(const SizingResult& actual, const SizingResult& expected)
{
#define SERVOSEL_EXPECT_SAME_BITS(field)                                                                    \
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.field), std::bit_cast<std::uint64_t>(expected.field))      \
        << #field << ": " << actual.field << " instead of " << expected.field
    SERVOSEL_EXPECT_SAME_BITS(dS);
    SERVOSEL_EXPECT_SAME_BITS(dP);
    SERVOSEL_EXPECT_SAME_BITS(tR);
    SERVOSEL_EXPECT_SAME_BITS(tE);
    SERVOSEL_EXPECT_SAME_BITS(tM);
    SERVOSEL_EXPECT_SAME_BITS(tP);
    SERVOSEL_EXPECT_SAME_BITS(JB);
    SERVOSEL_EXPECT_SAME_BITS(JG);
    SERVOSEL_EXPECT_SAME_BITS(JF);
    SERVOSEL_EXPECT_SAME_BITS(JL);
    SERVOSEL_EXPECT_SAME_BITS(TL);
    SERVOSEL_EXPECT_SAME_BITS(TRO);
    SERVOSEL_EXPECT_SAME_BITS(TF);
    SERVOSEL_EXPECT_SAME_BITS(TW);
    SERVOSEL_EXPECT_SAME_BITS(NV);
#undef SERVOSEL_EXPECT_SAME_BITS
}

// Inputs with no round numbers, so that any change of grouping or constant shows in the last bits.
SizingInputs unevenInputs()
{
    SizingInputs in;
    in.invRN = 1.0 / 7.3;
    in.V = 0.37;
    in.S = 0.83;
    in.F = 12.5;
    in.rho = 7850;
    in.mu = 0.13;
    in.eta = 0.87;
    in.tA = 0.07;
    in.tD = 0.09;
    in.tS = 0.31;
    in.ML = 23.4;
    in.MT = 6.1;
    in.PB = 0.012;
    in.LB = 0.77;
    in.DB = 0.025;
    in.LG = 1.3;
    in.DG = 0.041;
    in.FP = 33.3;
    in.DR = 0.067;
    in.DS = 0.019;
    in.JRO = 0.00023;
    in.theta = 17.5;
    in.MB = 2.9;
    in.WRN = 3;
    in.JR = 3.3e-5;
    in.JC = 1.7e-5;
    in.JS = 2.2e-6;
    return in;
}

// The expected values below are the formulas of each kind written out step by step, with
// π = 3.1415926, 2π = 6.2831852, g = 9.8.

TEST(ComputeQuantitiesBits, BallScrew)
{
    const SizingInputs in = unevenInputs();
    SizingResult e = untouchedResult();
    e.dS = in.PB * in.invRN;
    e.dP = e.dS / 10000;
    e.tR = 0.01875;
    e.tE = in.S / in.V - (in.tD + in.tA) * 0.5;
    e.NV = (in.V * 60) / e.dS;
    e.tM = ((e.tE + in.tA) + in.tD) + 0.01875;
    e.tP = e.tM + in.tS;
    e.JB = (((in.DB * in.DB) * in.DB) * in.DB) * ((in.LB * 3.1415926) * in.rho) * 0.03125;
    const double r = e.dS / 6.2831852;
    e.JF = (r * (in.MT + in.ML)) * r;
    e.JL = (((in.JS + in.JR) + in.JC) + (e.JB * in.invRN) * in.invRN) + e.JF;
    e.TL = (((in.MT + in.ML) * in.mu) * 9.8 + in.F) * r * (1.0 / in.eta);

    SizingResult actual = untouchedResult();
    ASSERT_TRUE(computeQuantities(MechanismKind::BallScrew, in, actual));
    expectSameBits(actual, e);
}

TEST(ComputeQuantitiesBits, RackPinion)
{
    const SizingInputs in = unevenInputs();
    SizingResult e = untouchedResult();
    e.tR = 0.01875;
    e.dS = (in.DG * 3.1415926) * in.invRN;
    e.dP = e.dS / 10000;
    e.tE = in.S / in.V - (in.tD + in.tA) * 0.5;
    e.tM = ((e.tE + in.tA) + in.tD) + 0.01875;
    e.NV = (in.V / e.dS) * 60;
    e.tP = e.tM + in.tS;
    e.JG = (((in.DG * in.DG) * in.DG) * in.DG) * ((in.LG * 3.1415926) * in.rho) * 0.03125;
    const double r = e.dS / 6.2831852;
    e.JF = (r * (in.MT + in.ML)) * r;
    e.JL = (((in.JS + in.JR) + in.JC) + (e.JG * in.invRN) * in.invRN) + e.JF;
    e.TL = (((in.MT + in.ML) * in.mu) * 9.8 + in.F) * r * (1.0 / in.eta);

    SizingResult actual = untouchedResult();
    ASSERT_TRUE(computeQuantities(MechanismKind::RackPinion, in, actual));
    expectSameBits(actual, e);
}

TEST(ComputeQuantitiesBits, Roller)
{
    const SizingInputs in = unevenInputs();
    SizingResult e = untouchedResult();
    e.tR = 0.04285714285714286;
    e.dS = (in.DR * 3.1415926) * in.invRN;
    e.dP = e.dS / 10000;
    e.tE = in.S / in.V - (in.tD + in.tA) * 0.5;
    e.NV = (in.V * 60) / e.dS;
    e.tM = ((e.tE + in.tA) + in.tD) + 0.04285714285714286;
    e.tP = in.tS + e.tM;
    e.JL = (in.invRN * in.invRN) * (in.JRO * 2.0) + ((in.JS + in.JR) + in.JC);
    e.TF = (((in.DR * 0.5) * in.F) * in.invRN) * (1.0 / in.eta);
    e.TRO = ((((((in.JRO * 8.0) / (in.DR * in.DR)) * 9.8) + in.FP) * in.DS) * 0.5) * in.mu;
    e.TL = ((((in.F * in.DR) * 0.5) + e.TRO) * in.invRN) * (1.0 / in.eta);

    SizingResult actual = untouchedResult();
    ASSERT_TRUE(computeQuantities(MechanismKind::Roller, in, actual));
    expectSameBits(actual, e);
}

TEST(ComputeQuantitiesBits, Conveyor)
{
    const SizingInputs in = unevenInputs();
    SizingResult e = untouchedResult();
    e.tR = 0.01875;
    e.dS = (in.DR * 3.1415926) * in.invRN;
    e.dP = e.dS / 10000;
    e.tE = in.S / in.V - (in.tD + in.tA) * 0.5;
    e.tM = ((in.tA + e.tE) + in.tD) + 0.01875;
    e.tP = in.tS + e.tM;
    const double r = e.dS / 6.2831852;
    e.JF = (r * (in.MB + in.ML)) * r;
    e.JL = ((((in.WRN * in.JRO) * in.invRN) * in.invRN) + ((in.JS + in.JR) + in.JC)) + e.JF;
    const double a = (in.theta * 3.1415926) / 180;
    e.TW = (((in.ML * 9.8) * std::sin(a)) * r) * (1.0 / in.eta);
    e.TF = ((std::cos(a) * ((in.mu * (in.MB + in.ML)) * 9.8)) * r) * (1.0 / in.eta);
    e.TL = e.TF + e.TW;
    e.NV = (in.V * 60) / e.dS;

    SizingResult actual = untouchedResult();
    ASSERT_TRUE(computeQuantities(MechanismKind::Conveyor, in, actual));
    expectSameBits(actual, e);
}

TEST(ComputeQuantities, BallScrewWorkedExample)
{
    SizingInputs in;
    in.PB = 0.01;
    in.invRN = 1;
    in.V = 0.5;
    in.S = 0.5;
    in.tA = 0.1;
    in.tD = 0.1;
    SizingResult r;
    ASSERT_TRUE(computeQuantities(MechanismKind::BallScrew, in, r));
    EXPECT_EQ(r.dS, 0.01);
    EXPECT_DOUBLE_EQ(r.dP, 1e-6);
    EXPECT_DOUBLE_EQ(r.tE, 0.9);
    EXPECT_DOUBLE_EQ(r.tM, 1.11875);
    EXPECT_DOUBLE_EQ(r.NV, 3000);
}

TEST(ComputeQuantities, RollerWorkedExample)
{
    SizingInputs in;
    in.invRN = 0.5;
    in.V = 0.2;
    in.S = 0.1;
    in.tA = 0.05;
    in.tD = 0.05;
    in.tS = 0.2;
    in.DR = 0.05;
    in.DS = 0.02;
    in.F = 10;
    in.FP = 20;
    in.mu = 0.1;
    in.eta = 0.9;
    in.JRO = 0.0001;
    SizingResult r;
    ASSERT_TRUE(computeQuantities(MechanismKind::Roller, in, r));
    EXPECT_TRUE(agreesToDigits(r.dS, 0.0785398));
    EXPECT_DOUBLE_EQ(r.tE, 0.45);
    EXPECT_TRUE(agreesToDigits(r.NV, 152.789));
    EXPECT_TRUE(agreesToDigits(r.tM, 0.592857));
    EXPECT_TRUE(agreesToDigits(r.tP, 0.792857));
    EXPECT_DOUBLE_EQ(r.JL, 5e-5);
    EXPECT_TRUE(agreesToDigits(r.TF, 0.138889));
    EXPECT_TRUE(agreesToDigits(r.TRO, 0.023136));
    EXPECT_TRUE(agreesToDigits(r.TL, 0.151742));
}

TEST(ComputeQuantities, RollerSettlesLongerThanConveyor)
{
    const SizingInputs in = unevenInputs();
    SizingResult roller;
    SizingResult conveyor;
    ASSERT_TRUE(computeQuantities(MechanismKind::Roller, in, roller));
    ASSERT_TRUE(computeQuantities(MechanismKind::Conveyor, in, conveyor));
    EXPECT_NEAR(roller.tM - conveyor.tM, 0.04285714285714286 - 0.01875, 1e-15);
}

// Rack: the reducer inertia JR counts, the rack gear JG counts once, referred to the motor.
TEST(ComputeQuantities, RackLoadInertiaCountsReducerAndGearOnce)
{
    SizingInputs in;
    in.invRN = 1;
    in.V = 0.5;
    in.S = 0.5;
    in.tA = 0.1;
    in.tD = 0.1;
    in.DG = 0.04;
    in.LG = 1.0;
    in.rho = 7850;
    SizingResult withoutReducer;
    ASSERT_TRUE(computeQuantities(MechanismKind::RackPinion, in, withoutReducer));
    ASSERT_GT(withoutReducer.JG, 0);
    EXPECT_EQ(withoutReducer.JL, withoutReducer.JG);

    in.JR = 0.001;
    SizingResult withReducer;
    ASSERT_TRUE(computeQuantities(MechanismKind::RackPinion, in, withReducer));
    EXPECT_EQ(withReducer.JL, 0.001 + withReducer.JG);

    in.JR = 0;
    in.invRN = 0.5;
    SizingResult reduced;
    ASSERT_TRUE(computeQuantities(MechanismKind::RackPinion, in, reduced));
    EXPECT_EQ(reduced.JL, (reduced.JG * 0.5) * 0.5);
}

TEST(ComputeQuantities, ConveyorOnTheLevelHasNoGravityTorque)
{
    SizingInputs in = unevenInputs();
    in.theta = 0;
    SizingResult r;
    ASSERT_TRUE(computeQuantities(MechanismKind::Conveyor, in, r));
    EXPECT_EQ(r.TW, 0.0);
    EXPECT_GT(r.TF, 0.0);
    EXPECT_EQ(r.TL, r.TF);
}

TEST(ComputeQuantities, ConveyorAtNinetyDegreesKeepsATinyFriction)
{
    SizingInputs in = unevenInputs();
    in.theta = 0;
    SizingResult level;
    ASSERT_TRUE(computeQuantities(MechanismKind::Conveyor, in, level));
    in.theta = 90;
    SizingResult vertical;
    ASSERT_TRUE(computeQuantities(MechanismKind::Conveyor, in, vertical));
    // cos(3.1415926 / 2) = 2.6794897e-8, the gap between 3.1415926 / 2 and π / 2.
    EXPECT_NEAR(vertical.TF / level.TF, 2.6794897e-8, 1e-14);
    EXPECT_GT(vertical.TF, 0.0);
}

struct TimeCase {
    const char* what;
    MechanismKind kind;
    double S;
    bool completes;
};

// S / V against (tA + tD) / 2 = 0.1 s with V = 1 m/s.
TEST(ComputeQuantities, NegativeConstantSpeedTimeStopsAfterTE)
{
    const TimeCase cases[] = {
        {"ball screw, tE = 0", MechanismKind::BallScrew, 0.1, true},
        {"ball screw, tE < 0", MechanismKind::BallScrew, 0.05, false},
        {"rack, tE = 0", MechanismKind::RackPinion, 0.1, true},
        {"rack, tE < 0", MechanismKind::RackPinion, 0.05, false},
        {"roller, tE = 0", MechanismKind::Roller, 0.1, true},
        {"roller, tE < 0", MechanismKind::Roller, 0.05, false},
        {"conveyor, tE = 0", MechanismKind::Conveyor, 0.1, true},
        {"conveyor, tE < 0", MechanismKind::Conveyor, 0.05, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SizingInputs in = unevenInputs();
        in.V = 1;
        in.S = c.S;
        in.tA = 0.1;
        in.tD = 0.1;
        SizingResult r = untouchedResult();
        EXPECT_EQ(computeQuantities(c.kind, in, r), c.completes);
        EXPECT_NE(r.dS, kUntouched);
        EXPECT_NE(r.dP, kUntouched);
        EXPECT_NE(r.tR, kUntouched);
        if (c.completes) {
            EXPECT_EQ(r.tE, 0.0);
            EXPECT_NE(r.tM, kUntouched);
            EXPECT_NE(r.NV, kUntouched);
        } else {
            EXPECT_DOUBLE_EQ(r.tE, -0.05);
            SizingResult rest = untouchedResult();
            rest.dS = r.dS;
            rest.dP = r.dP;
            rest.tR = r.tR;
            rest.tE = r.tE;
            EXPECT_EQ(r, rest);
        }
    }
}

TEST(ComputeQuantities, ConstantSpeedTimeThatIsNotANumberGoesOn)
{
    SizingInputs in = unevenInputs();
    in.S = 0;
    in.V = 0;
    SizingResult r = untouchedResult();
    EXPECT_TRUE(computeQuantities(MechanismKind::BallScrew, in, r));
    EXPECT_TRUE(std::isnan(r.tE));
    EXPECT_TRUE(std::isnan(r.tM));
}

TEST(ComputeQuantities, KindNoneWritesNothing)
{
    SizingResult r = untouchedResult();
    EXPECT_TRUE(computeQuantities(MechanismKind::None, unevenInputs(), r));
    EXPECT_EQ(r, untouchedResult());
}

} // namespace
} // namespace servosel
