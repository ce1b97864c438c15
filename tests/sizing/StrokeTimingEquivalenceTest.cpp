// The stroke's timing is written once for the four kinds, where each kind used to write it out
// in full with its terms in its own order. This compares the formulas as they were, kept here
// as the only copy, with the library over random inputs: every quantity must come out with the
// same bits.
#include "sizing/ComputeQuantities.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace servosel {
namespace {

namespace before {

constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;
constexpr double kGravity = 9.8;
constexpr double kSolidCylinderFactor = 0.03125;
constexpr double kPulsesPerRevolution = 10000;
constexpr double kSecondsPerMinute = 60;
constexpr double kDegreesPerPi = 180;
constexpr double kSettlingTime = 0.01875;
constexpr double kRollerSettlingTime = 0.04285714285714286;

double constantSpeedTime(const SizingInputs& in)
{
    return in.S / in.V - (in.tD + in.tA) * 0.5;
}

double solidCylinderInertia(double diameter, double length, double rho)
{
    return (((diameter * diameter) * diameter) * diameter) * ((length * kPi) * rho) * kSolidCylinderFactor;
}

bool computeBallScrew(const SizingInputs& in, SizingResult& out)
{
    out.dS = in.PB * in.invRN;
    out.dP = out.dS / kPulsesPerRevolution;
    out.tR = kSettlingTime;
    out.tE = constantSpeedTime(in);
    if (out.tE < 0)
        return false;
    out.NV = (in.V * kSecondsPerMinute) / out.dS;
    out.tM = ((out.tE + in.tA) + in.tD) + kSettlingTime;
    out.tP = out.tM + in.tS;
    out.JB = solidCylinderInertia(in.DB, in.LB, in.rho);
    const double r = out.dS / kTwoPi;
    out.JF = (r * (in.MT + in.ML)) * r;
    out.JL = (((in.JS + in.JR) + in.JC) + (out.JB * in.invRN) * in.invRN) + out.JF;
    out.TL = (((in.MT + in.ML) * in.mu) * kGravity + in.F) * r * (1.0 / in.eta);
    return true;
}

bool computeRackPinion(const SizingInputs& in, SizingResult& out)
{
    out.tR = kSettlingTime;
    out.dS = (in.DG * kPi) * in.invRN;
    out.dP = out.dS / kPulsesPerRevolution;
    out.tE = constantSpeedTime(in);
    if (out.tE < 0)
        return false;
    out.tM = ((out.tE + in.tA) + in.tD) + kSettlingTime;
    out.NV = (in.V / out.dS) * kSecondsPerMinute;
    out.tP = out.tM + in.tS;
    out.JG = solidCylinderInertia(in.DG, in.LG, in.rho);
    const double r = out.dS / kTwoPi;
    out.JF = (r * (in.MT + in.ML)) * r;
    out.JL = (((in.JS + in.JR) + in.JC) + (out.JG * in.invRN) * in.invRN) + out.JF;
    out.TL = (((in.MT + in.ML) * in.mu) * kGravity + in.F) * r * (1.0 / in.eta);
    return true;
}

bool computeRoller(const SizingInputs& in, SizingResult& out)
{
    out.tR = kRollerSettlingTime;
    out.dS = (in.DR * kPi) * in.invRN;
    out.dP = out.dS / kPulsesPerRevolution;
    out.tE = constantSpeedTime(in);
    if (out.tE < 0)
        return false;
    out.NV = (in.V * kSecondsPerMinute) / out.dS;
    out.tM = ((out.tE + in.tA) + in.tD) + kRollerSettlingTime;
    out.tP = in.tS + out.tM;
    out.JL = (in.invRN * in.invRN) * (in.JRO * 2.0) + ((in.JS + in.JR) + in.JC);
    out.TF = (((in.DR * 0.5) * in.F) * in.invRN) * (1.0 / in.eta);
    out.TRO = ((((((in.JRO * 8.0) / (in.DR * in.DR)) * kGravity) + in.FP) * in.DS) * 0.5) * in.mu;
    out.TL = ((((in.F * in.DR) * 0.5) + out.TRO) * in.invRN) * (1.0 / in.eta);
    return true;
}

bool computeConveyor(const SizingInputs& in, SizingResult& out)
{
    out.tR = kSettlingTime;
    out.dS = (in.DR * kPi) * in.invRN;
    out.dP = out.dS / kPulsesPerRevolution;
    out.tE = constantSpeedTime(in);
    if (out.tE < 0)
        return false;
    out.tM = ((in.tA + out.tE) + in.tD) + kSettlingTime;
    out.tP = in.tS + out.tM;
    const double r = out.dS / kTwoPi;
    out.JF = (r * (in.MB + in.ML)) * r;
    out.JL = ((((in.WRN * in.JRO) * in.invRN) * in.invRN) + ((in.JS + in.JR) + in.JC)) + out.JF;
    const double angle = (in.theta * kPi) / kDegreesPerPi;
    out.TW = (((in.ML * kGravity) * std::sin(angle)) * r) * (1.0 / in.eta);
    out.TF = ((std::cos(angle) * ((in.mu * (in.MB + in.ML)) * kGravity)) * r) * (1.0 / in.eta);
    out.TL = out.TF + out.TW;
    out.NV = (in.V * kSecondsPerMinute) / out.dS;
    return true;
}

} // namespace before

constexpr std::size_t kInputCount = sizeof(SizingInputs) / sizeof(double);
constexpr std::size_t kResultCount = sizeof(SizingResult) / sizeof(double);
static_assert(sizeof(SizingInputs) == kInputCount * sizeof(double), "inputs are doubles only");
static_assert(sizeof(SizingResult) == kResultCount * sizeof(double), "results are doubles only");

// Under a sanitizer every operation costs tens of times more: a tenth of the inputs.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kInputsPerKind = 1'000'000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kInputsPerKind = 1'000'000;
#else
constexpr long kInputsPerKind = 10'000'000;
#endif
#else
constexpr long kInputsPerKind = 10'000'000;
#endif

// Values of every sort: mostly of sizes a machine has, of either sign, and now and then zero,
// an infinity, a NaN, the extremes of the range or any bit pattern at all. They are drawn once
// into a pool, from which each input takes its fields by random index: drawing each value
// afresh would cost more than the runs compared.
class InputSource {
public:
    explicit InputSource(std::uint64_t seed) : engine_(seed)
    {
        for (double& v : pool_)
            v = freshValue();
    }

    double value()
    {
        if (bitsLeft_ == 0) {
            bits_ = engine_();
            bitsLeft_ = 64;
        }
        const double v = pool_[bits_ & (kPoolSize - 1)];
        bits_ >>= kIndexBits;
        bitsLeft_ -= kIndexBits;
        return v;
    }

    template <class Record>
    Record record()
    {
        std::array<double, sizeof(Record) / sizeof(double)> values;
        for (double& v : values)
            v = value();
        return std::bit_cast<Record>(values);
    }

private:
    static constexpr int kIndexBits = 16;
    static constexpr std::size_t kPoolSize = std::size_t{1} << kIndexBits;

    double freshValue()
    {
        constexpr double kSpecial[] = {0.0,
                                       -0.0,
                                       1.0,
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<double>::max()};
        const std::uint64_t choice = engine_() % 32;
        if (choice == 0)
            return kSpecial[engine_() % std::size(kSpecial)];
        if (choice == 1)
            return std::bit_cast<double>(engine_());
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-6.0, 6.0)(engine_));
        return choice < 6 ? -magnitude : magnitude;
    }

    std::mt19937_64 engine_;
    std::vector<double> pool_ = std::vector<double>(kPoolSize);
    std::uint64_t bits_ = 0;
    int bitsLeft_ = 0;
};

// The same bits, or a NaN on both sides: which NaN's payload a sum of two NaNs keeps depends on
// the operands' order, which the compiler is free to choose for either version.
bool sameValue(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

TEST(StrokeTimingEquivalence, EveryKindGivesTheBitsItGaveBefore)
{
    using Compute = bool (*)(const SizingInputs&, SizingResult&);
    const struct {
        MechanismKind kind;
        Compute old;
    } kinds[] = {
        {MechanismKind::BallScrew, before::computeBallScrew},
        {MechanismKind::RackPinion, before::computeRackPinion},
        {MechanismKind::Roller, before::computeRoller},
        {MechanismKind::Conveyor, before::computeConveyor},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kindNumber(kind.kind));
        InputSource source(0x5e7'0000 + static_cast<std::uint64_t>(kindNumber(kind.kind)));
        long stopped = 0;
        long differing = 0;
        for (long i = 0; i < kInputsPerKind; ++i) {
            const SizingInputs in = source.record<SizingInputs>();
            // The fields a run leaves alone keep what was there, on both sides alike.
            SizingResult expected = source.record<SizingResult>();
            SizingResult actual = expected;
            const bool expectedDone = kind.old(in, expected);
            const bool actualDone = computeQuantities(kind.kind, in, actual);
            stopped += expectedDone ? 0 : 1;
            const auto expectedValues = std::bit_cast<std::array<double, kResultCount>>(expected);
            const auto actualValues = std::bit_cast<std::array<double, kResultCount>>(actual);
            bool same = expectedDone == actualDone;
            for (std::size_t field = 0; field < kResultCount; ++field)
                same = same && sameValue(expectedValues[field], actualValues[field]);
            if (!same && ++differing <= 3)
                ADD_FAILURE() << "input " << i << " differs";
        }
        EXPECT_EQ(differing, 0);
        // Both ways through the function were taken often.
        EXPECT_GT(stopped, kInputsPerKind / 10);
        EXPECT_LT(stopped, kInputsPerKind * 9 / 10);
    }
}

} // namespace
} // namespace servosel
