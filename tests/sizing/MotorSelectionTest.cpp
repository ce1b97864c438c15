#include "MotorSelection.h"
#include "SizingTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace servosel {
namespace {

using test::agreesToDigits;

// The ball-screw run of the worked example: JL 0.0002 kg·m², TL 0.5 N·m, NV 3000 rpm,
// tA = tD = 0.1 s, tE 0.9 s, tP 1.31875 s.
SizingResult exampleResult()
{
    SizingResult r;
    r.JL = 0.0002;
    r.TL = 0.5;
    r.NV = 3000;
    r.tE = 0.9;
    r.tP = 1.31875;
    return r;
}

SizingInputs exampleInputs()
{
    SizingInputs in;
    in.tA = 0.1;
    in.tD = 0.1;
    return in;
}

// A motor that passes every stage of the example run: JM 1e-4 kg·m² (ratio 2), EC 10 J.
MotorRecord exampleMotor(const std::string& motorModel = "M1", const std::string& driveModel = "D1")
{
    MotorRecord m;
    m.driveModel = driveModel;
    m.motorModel = motorModel;
    m.ratedTorque = 2;
    m.maxTorque = 5;
    m.maxSpeed = 5000;
    m.rotorInertia = 1;
    m.capacitorEnergy = 10;
    return m;
}

struct Screening {
    MotorList catalogue;
    MotorList firstStage;
    MotorList suggested;
};

Screening screen(MotorList catalogue, const SizingResult& result = exampleResult(),
                 const SizingInputs& inputs = exampleInputs())
{
    Screening s{std::move(catalogue), {}, {}};
    screenMotors(result, inputs, s.catalogue, s.firstStage, s.suggested);
    return s;
}

std::vector<std::string> motorModels(const MotorList& list)
{
    std::vector<std::string> models;
    for (const auto& m : list)
        models.push_back(m.motorModel);
    return models;
}

TEST(MotorSelection, WorkedExample)
{
    const Screening s = screen({exampleMotor()});
    ASSERT_EQ(s.firstStage.size(), 1u);
    const MotorRecord& m = s.firstStage[0];
    EXPECT_TRUE(agreesToDigits(m.TA, 1.4423));
    EXPECT_TRUE(agreesToDigits(m.TD, -0.4423));
    EXPECT_TRUE(agreesToDigits(m.Trms, 0.58583, 5));
    EXPECT_TRUE(agreesToDigits(m.EA, 22.6513));
    EXPECT_TRUE(agreesToDigits(m.ED, -6.94632));
    EXPECT_TRUE(agreesToDigits(m.EE, 141.345));
    EXPECT_EQ(m.ER, -m.ED); // only the deceleration phase brakes
    EXPECT_TRUE(agreesToDigits(m.Pr, -2.84232));
    EXPECT_EQ(s.suggested, s.firstStage);
    EXPECT_EQ(s.catalogue, s.firstStage);
}

// The per-motor values written out step by step: w = (JL + JM/10000) · 0.1047 · NV.
TEST(MotorSelection, PerMotorValuesKeepTheirGrouping)
{
    SizingResult r;
    r.JL = 0.000173;
    r.TL = 0.37;
    r.NV = 2718.3;
    r.tE = 0.61;
    r.tP = 0.97;
    SizingInputs in;
    in.tA = 0.07;
    in.tD = 0.11;
    MotorRecord motor = exampleMotor();
    motor.rotorInertia = 0.87;
    motor.capacitorEnergy = 3.3;

    const Screening s = screen({motor}, r, in);
    ASSERT_EQ(s.firstStage.size(), 1u);
    const MotorRecord& m = s.firstStage[0];

    const double w = ((r.JL + 0.87 / 10000) * 0.1047) * r.NV;
    const double TA = (w / in.tA) + r.TL;
    const double TD = r.TL - (w / in.tD);
    EXPECT_EQ(m.TA, TA);
    EXPECT_EQ(m.TD, TD);
    EXPECT_EQ(m.Trms, std::sqrt((((TD * TD) * in.tD) + (((TA * TA) * in.tA) + ((r.TL * r.TL) * r.tE))) / r.tP));
    EXPECT_EQ(m.EA, (((r.NV * 0.1047) * 0.5) * TA) * in.tA);
    const double ED = (((r.NV * 0.1047) * 0.5) * TD) * in.tD;
    EXPECT_EQ(m.ED, ED);
    EXPECT_EQ(m.EE, ((r.NV * 0.1047) * r.TL) * r.tE);
    EXPECT_EQ(m.ER, std::fabs(ED));
    EXPECT_EQ(m.Pr, ((std::fabs(ED) * 0.9) - 3.3) / r.tP);
}

struct FirstStageCase {
    const char* what;
    double rotorInertia;
    double maxSpeed;
    double ratedTorque;
    double JL;
    double NV;
    bool passes;
};

TEST(MotorSelection, FirstStageBoundaries)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const FirstStageCase cases[] = {
        {"example motor", 1, 5000, 2, 0.0002, 3000, true},
        {"maximum speed equal to NV", 1, 3000, 2, 0.0002, 3000, true},
        {"maximum speed just below NV", 1, 2999.99, 2, 0.0002, 3000, false},
        {"rated torque equal to TL", 1, 5000, 0.5, 0.0002, 3000, false},
        {"rated torque just above TL", 1, 5000, 0.5000001, 0.0002, 3000, true},
        {"inertia ratio exactly 15", 10000, 5000, 2, 15, 3000, false},
        {"inertia ratio just below 15", 10000, 5000, 2, 14.999, 3000, true},
        {"rotor inertia 0", 0, 5000, 2, 0.0002, 3000, false},
        {"rotor inertia 0 and no load inertia", 0, 5000, 2, 0, 3000, false},
        {"NV not a number", 1, 5000, 2, 0.0002, nan, false},
        {"JL not a number", 1, 5000, 2, nan, 3000, false},
    };
    ASSERT_EQ(15.0 / (10000 * 0.0001), 15.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MotorRecord motor = exampleMotor();
        motor.rotorInertia = c.rotorInertia;
        motor.maxSpeed = c.maxSpeed;
        motor.ratedTorque = c.ratedTorque;
        SizingResult r = exampleResult();
        r.JL = c.JL;
        r.NV = c.NV;
        const Screening s = screen({motor}, r);
        EXPECT_EQ(s.firstStage.size(), c.passes ? 1u : 0u);
    }
}

// Each limit is set to exactly the value the motor reaches in the example run: strict tests fail.
TEST(MotorSelection, SecondScreeningIsStrict)
{
    const MotorRecord reached = screen({exampleMotor()}).firstStage.at(0);
    MotorRecord ratedAtTrms = exampleMotor("rated = Trms");
    ratedAtTrms.ratedTorque = reached.Trms;
    MotorRecord maxAtTA = exampleMotor("max = |TA|");
    maxAtTA.maxTorque = std::fabs(reached.TA);
    MotorRecord justAbove = exampleMotor("just above");
    justAbove.ratedTorque = reached.Trms * 1.000001;
    justAbove.maxTorque = std::fabs(reached.TA) * 1.000001;

    const Screening s = screen({ratedAtTrms, maxAtTA, justAbove});
    EXPECT_EQ(s.firstStage.size(), 3u);
    EXPECT_EQ(motorModels(s.suggested), std::vector<std::string>{"just above"});

    // With a short deceleration |TD| exceeds |TA|, and the maximum torque must beat it too.
    SizingInputs quickStop = exampleInputs();
    quickStop.tD = 0.01;
    const MotorRecord braking = screen({exampleMotor()}, exampleResult(), quickStop).firstStage.at(0);
    ASSERT_GT(std::fabs(braking.TD), std::fabs(braking.TA));
    MotorRecord maxAtTD = exampleMotor("max = |TD|");
    maxAtTD.ratedTorque = 100;
    maxAtTD.maxTorque = std::fabs(braking.TD);
    EXPECT_TRUE(screen({maxAtTD}, exampleResult(), quickStop).suggested.empty());
}

// A constant-speed phase driven by a slightly negative load torque: EE is a small negative energy.
TEST(MotorSelection, RegenerationThreshold)
{
    struct Case {
        double constantSpeedEnergy;
        bool counts;
    };
    for (const Case c : {Case{-1e-8, false}, Case{-1e-6, true}}) {
        SCOPED_TRACE(c.constantSpeedEnergy);
        SizingResult r = exampleResult();
        r.NV = 1000;
        r.tE = 1;
        r.TL = c.constantSpeedEnergy / (1000 * 0.1047);
        const MotorRecord m = screen({exampleMotor()}, r).firstStage.at(0);
        ASSERT_NEAR(m.EE, c.constantSpeedEnergy, 1e-12);
        ASSERT_GT(m.EA, 0);
        ASSERT_LT(m.ED, -1e-7);
        EXPECT_EQ(m.ER, c.counts ? std::fabs(m.EE) + std::fabs(m.ED) : std::fabs(m.ED));
    }
}

// tA = 0 makes TA infinite and EA = ∞ · 0 not a number: EA adds nothing to ER, and the
// infinite torque keeps the motor from the suggestions.
TEST(MotorSelection, NotANumberDropsOut)
{
    SizingInputs in = exampleInputs();
    in.tA = 0;
    const Screening s = screen({exampleMotor()}, exampleResult(), in);
    ASSERT_EQ(s.firstStage.size(), 1u);
    const MotorRecord& m = s.firstStage[0];
    EXPECT_TRUE(std::isinf(m.TA));
    EXPECT_TRUE(std::isnan(m.EA));
    EXPECT_EQ(m.ER, std::fabs(m.ED));
    EXPECT_TRUE(s.suggested.empty());

    // tP = 0 leaves Trms infinite and Pr not finite: the motor is not suggested either.
    SizingResult noStroke = exampleResult();
    noStroke.tP = 0;
    EXPECT_TRUE(screen({exampleMotor()}, noStroke).suggested.empty());
}

TEST(MotorSelection, ListsKeepCatalogueOrder)
{
    // Strongest motor last: a sorted list would put it first.
    MotorRecord small = exampleMotor("small");
    small.ratedTorque = 0.6;
    small.maxTorque = 1.5;
    MotorRecord tooSlow = exampleMotor("too slow");
    tooSlow.maxSpeed = 2000;
    MotorRecord medium = exampleMotor("medium");
    medium.ratedTorque = 0.55; // passes stage 1, fails the RMS torque
    MotorRecord large = exampleMotor("large");
    large.ratedTorque = 10;
    large.maxTorque = 30;

    const Screening s = screen({small, tooSlow, medium, large});
    EXPECT_EQ(motorModels(s.firstStage), (std::vector<std::string>{"small", "medium", "large"}));
    EXPECT_EQ(motorModels(s.suggested), (std::vector<std::string>{"small", "large"}));
}

TEST(MotorSelection, NoMotorPassingLeavesEverythingEmptyAndUnchanged)
{
    MotorRecord weak = exampleMotor();
    weak.ratedTorque = 0.1;
    weak.Trms = 7; // a value the database holds
    const Screening s = screen({weak, weak});
    EXPECT_TRUE(s.firstStage.empty());
    EXPECT_TRUE(s.suggested.empty());
    EXPECT_EQ(s.catalogue, (MotorList{weak, weak}));
}

// Two drives for one motor: each catalogue record receives the values computed for it, and
// the records not passing keep what the database holds.
TEST(MotorSelection, WritesBackIntoTheRecordEachCopyCameFrom)
{
    MotorRecord smallDrive = exampleMotor("M1", "D-small");
    smallDrive.capacitorEnergy = 10;
    MotorRecord largeDrive = exampleMotor("M1", "D-large");
    largeDrive.capacitorEnergy = 25;
    MotorRecord failing = exampleMotor("M1", "D-weak");
    failing.ratedTorque = 0.1;
    failing.Trms = 7;
    failing.Pr = 8;

    const Screening s = screen({failing, smallDrive, largeDrive});
    ASSERT_EQ(s.firstStage.size(), 2u);
    EXPECT_EQ(s.catalogue[0], failing);
    EXPECT_EQ(s.catalogue[1], s.firstStage[0]);
    EXPECT_EQ(s.catalogue[2], s.firstStage[1]);
    EXPECT_NEAR(s.catalogue[1].Pr - s.catalogue[2].Pr, (25.0 - 10.0) / 1.31875, 1e-12);
}

TEST(MotorSelection, WriteBackCopiesOnlyThePerMotorValues)
{
    MotorRecord computed = exampleMotor("other", "other drive");
    computed.ratedTorque = 99;
    computed.Trms = 1;
    computed.TA = 2;
    computed.TD = 3;
    computed.Pr = 4;
    computed.EA = 5;
    computed.ED = 6;
    computed.EE = 7;
    computed.ER = 8;
    const MotorRecord original = exampleMotor();
    MotorList catalogue{original, original};

    EXPECT_FALSE(writeBackMotorValues(computed, 2, catalogue));
    EXPECT_EQ(catalogue, (MotorList{original, original}));

    EXPECT_TRUE(writeBackMotorValues(computed, 1, catalogue));
    MotorRecord expected = original;
    expected.Trms = 1;
    expected.TA = 2;
    expected.TD = 3;
    expected.Pr = 4;
    expected.EA = 5;
    expected.ED = 6;
    expected.EE = 7;
    expected.ER = 8;
    EXPECT_EQ(catalogue, (MotorList{original, expected}));
}

} // namespace
} // namespace servosel
