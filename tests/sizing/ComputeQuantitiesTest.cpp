#include "sizing/ComputeQuantities.h"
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

// Inputs with no round numbers, so that a changed constant shows in the last bits, and so does
// many a changed grouping; expected_quantities.py holds them as UNEVEN.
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

// The expected numbers are each field's formula evaluated once in IEEE doubles, in the
// grouping the engine documents, by expected_quantities.py beside this file; beside each is the
// formula and its exact value for these inputs (π = 3.1415926, 2π = 6.2831852, g = 9.8, RN = 7.3),
// from which the double lies a few units in the last place at most.

TEST(ComputeQuantitiesBits, BallScrew)
{
    SizingResult e = untouchedResult();
    e.dS = 0x1.aeebf0d9b4885p-10; // PB / RN; exact 0.0016438356164383562
    e.dP = 0x1.6102d197b858cp-23; // ΔS / 10000; exact 1.6438356164383562e-7
    e.tR = 0x1.3333333333333p-6; // 3 / 160; exact 0.01875
    e.tE = 0x1.14e5279382e7ep+1; // S / V - (tA + tD) / 2; exact 2.1632432432432432
    e.NV = 0x1.a608000000000p+13; // 60 V / ΔS; exact 13505
    e.tM = 0x1.2bc66f419762bp+1; // tE + tA + tD + tR; exact 2.3419932432432432
    e.tP = 0x1.537483bc78aa6p+1; // tM + tS; exact 2.6519932432432432
    e.JB = 0x1.e620a5855fcefp-13; // π LB ρ DB^4 / 32; exact 0.00023180366785522461
    e.JF = 0x1.0f0323ebf554cp-19; // (MT + ML) (ΔS / 2π)^2; exact 2.0191987370835937e-6
    e.JL = 0x1.eb5014b8c0ba7p-15; // JS + JR + JC + JB / RN^2 + JF; exact 5.85690517649542e-5
    e.TL = 0x1.ed839a6299259p-7; // ((MT + ML) μ g + F) (ΔS / 2π) / η; exact 0.015060854323743532

    SizingResult actual = untouchedResult();
    ASSERT_TRUE(computeQuantities(MechanismKind::BallScrew, unevenInputs(), actual));
    expectSameBits(actual, e);
}

TEST(ComputeQuantitiesBits, RackPinion)
{
    SizingResult e = untouchedResult();
    e.tR = 0x1.3333333333333p-6; // 3 / 160; exact 0.01875
    e.dS = 0x1.2116a74d939b8p-6; // π DG / RN; exact 0.017644561178082192
    e.dP = 0x1.d9a4804aac354p-20; // ΔS / 10000; exact 1.7644561178082192e-6
    e.tE = 0x1.14e5279382e7ep+1; // S / V - (tA + tD) / 2; exact 2.1632432432432432
    e.tM = 0x1.2bc66f419762bp+1; // tE + tA + tD + tR; exact 2.3419932432432432
    e.NV = 0x1.3a8b65909504cp+10; // 60 V / ΔS; exact 1258.1780740218411
    e.tP = 0x1.537483bc78aa6p+1; // tM + tS; exact 2.6519932432432432
    e.JG = 0x1.7312722f97087p-9; // π LG ρ DG^4 / 32; exact 0.0028310551058848301
    e.JF = 0x1.e7e18acc2a633p-13; // (MT + ML) (ΔS / 2π)^2; exact 0.00023263980108838431
    e.JL = 0x1.6261db0c8e738p-12; // JS + JR + JC + JG / RN^2 + JF; exact 0.0003379652487499499
    e.TL = 0x1.4b144d64d1cffp-3; // ((MT + ML) μ g + F) (ΔS / 2π) / η; exact 0.16165981735159817

    SizingResult actual = untouchedResult();
    ASSERT_TRUE(computeQuantities(MechanismKind::RackPinion, unevenInputs(), actual));
    expectSameBits(actual, e);
}

TEST(ComputeQuantitiesBits, Roller)
{
    SizingResult e = untouchedResult();
    e.tR = 0x1.5f15f15f15f16p-5; // 3 / 70; exact 0.042857142857142857
    e.dS = 0x1.d869b3bd35e53p-6; // π DR / RN; exact 0.028833795095890411
    e.dP = 0x1.83002a6279f9ap-19; // ΔS / 10000; exact 2.8833795095890411e-6
    e.tE = 0x1.14e5279382e7ep+1; // S / V - (tA + tD) / 2; exact 2.1632432432432432
    e.NV = 0x1.80f705dafb283p+9; // 60 V / ΔS; exact 769.92986619246994
    e.tM = 0x1.2edc60a0ad541p+1; // tE + tA + tD + tR; exact 2.3661003861003861
    e.tP = 0x1.568a751b8e9bcp+1; // tS + tM; exact 2.6761003861003861
    e.JL = 0x1.fe4bc11921e36p-15; // 2 JRO / RN^2 + JS + JR + JC; exact 6.0832013510977669e-5
    e.TF = 0x1.0e11552c0eac2p-4; // F DR / 2 / RN / η; exact 0.065934498504172571
    e.TRO = 0x1.798a345ee74dap-5; // (8 JRO g / DR^2 + FP) DS μ / 2; exact 0.046086408888393852
    e.TL = 0x1.2bca63026ed6dp-4; // (F DR / 2 + TRO) / RN / η; exact 0.07319105792605792

    SizingResult actual = untouchedResult();
    ASSERT_TRUE(computeQuantities(MechanismKind::Roller, unevenInputs(), actual));
    expectSameBits(actual, e);
}

TEST(ComputeQuantitiesBits, Conveyor)
{
    SizingResult e = untouchedResult();
    e.tR = 0x1.3333333333333p-6; // 3 / 160; exact 0.01875
    e.dS = 0x1.d869b3bd35e53p-6; // π DR / RN; exact 0.028833795095890411
    e.dP = 0x1.83002a6279f9ap-19; // ΔS / 10000; exact 2.8833795095890411e-6
    e.tE = 0x1.14e5279382e7ep+1; // S / V - (tA + tD) / 2; exact 2.1632432432432432
    e.tM = 0x1.2bc66f419762bp+1; // tA + tE + tD + tR; exact 2.3419932432432432
    e.tP = 0x1.537483bc78aa6p+1; // tS + tM; exact 2.6519932432432432
    e.JF = 0x1.2261c4f5cb948p-11; // (MB + ML) (ΔS / 2π)^2; exact 0.00055385954212797898
    e.JL = 0x1.4489c9e445927p-11; // WRN JRO / RN^2 + JS + JR + JC + JF; exact 0.00061900756239444549
    e.TW = 0x1.74773d800a3ddp-2; // ML g sin θ (ΔS / 2π) / η; exact 0.36373611539835148
    e.TF = 0x1.593487cb35addp-3; // μ (MB + ML) g cos θ (ΔS / 2π) / η; exact 0.16855722512146702
    e.TL = 0x1.1088c0b2d28a6p-1; // TF + TW; exact 0.5322933405198185
    e.NV = 0x1.80f705dafb283p+9; // 60 V / ΔS; exact 769.92986619246994

    SizingResult actual = untouchedResult();
    ASSERT_TRUE(computeQuantities(MechanismKind::Conveyor, unevenInputs(), actual));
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
