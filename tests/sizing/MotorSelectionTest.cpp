#include "sizing/MotorSelection.h"
#include "RecordPrinting.h"
#include "SampleRuns.h"
#include "SizingTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace servosel {
namespace {

using test::agreesToDigits;
using test::workedExampleInputs;
using test::workedExampleMotor;
using test::workedExampleResult;

struct Screening {
    MotorList catalogue;
    MotorList firstStage;
    MotorList suggested;
};

Screening screen(MotorList catalogue, const SizingResult& result = workedExampleResult(),
                 const SizingInputs& inputs = workedExampleInputs())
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
    const Screening s = screen({workedExampleMotor()});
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

// Each per-motor value evaluated once in IEEE doubles, in the grouping the engine documents, by
// expected_quantities.py beside this file; beside it the formula, with w = (JL + JM / 10000) ·
// 0.1047 · NV, and its exact value. Pr lies further from its exact value than the others: it
// subtracts EC from 0.9 ER of similar size.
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
    const Screening s = screen({workedExampleMotor().rotorInertia(0.87).capacitorEnergy(3.3)}, r, in);
    ASSERT_EQ(s.firstStage.size(), 1u);
    const MotorRecord& m = s.firstStage[0];
    EXPECT_EQ(m.TA, 0x1.6d56f3cb6327cp+0); // w / tA + TL; exact 1.4271080371428571
    EXPECT_EQ(m.TD, -0x1.35f8545d37f94p-2); // TL - w / tD; exact -0.30270511454545455
    EXPECT_EQ(m.Trms, 0x1.f941542543ac2p-2); // sqrt((TD^2 tD + TA^2 tA + TL^2 tE) / tP); exact 0.4934132716888762
    EXPECT_EQ(m.EA, 0x1.c6e734a7bcdcap+3); // 0.1047 NV TA tA / 2; exact 14.215723350155613
    EXPECT_EQ(m.ED, -0x1.2f4103e8ba08ep+2); // 0.1047 NV TD tD / 2; exact -4.738343217155613
    EXPECT_EQ(m.EE, 0x1.00f13af46a172p+6); // 0.1047 NV TL tE; exact 64.235576457
    EXPECT_EQ(m.ER, 0x1.2f4103e8ba08ep+2); // |ED|, the only energy below -1e-7; exact 4.738343217155613
    EXPECT_EQ(m.Pr, 0x1.fd1a029fc92a9p-1); // (0.9 ER - EC) / tP; exact 0.99433906746397082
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
        const MotorRecord motor =
            workedExampleMotor().rotorInertia(c.rotorInertia).maxSpeed(c.maxSpeed).ratedTorque(c.ratedTorque);
        SizingResult r = workedExampleResult();
        r.JL = c.JL;
        r.NV = c.NV;
        const Screening s = screen({motor}, r);
        EXPECT_EQ(s.firstStage.size(), c.passes ? 1u : 0u);
    }
}

// Each limit is set to exactly the value the motor reaches in the example run: strict tests fail.
TEST(MotorSelection, SecondScreeningIsStrict)
{
    const MotorRecord reached = screen({workedExampleMotor()}).firstStage.at(0);
    const MotorRecord ratedAtTrms = workedExampleMotor("rated = Trms").ratedTorque(reached.Trms);
    const MotorRecord maxAtTA = workedExampleMotor("max = |TA|").maxTorque(std::fabs(reached.TA));
    const MotorRecord justAbove = workedExampleMotor("just above")
                                      .ratedTorque(reached.Trms * 1.000001)
                                      .maxTorque(std::fabs(reached.TA) * 1.000001);

    const Screening s = screen({ratedAtTrms, maxAtTA, justAbove});
    EXPECT_EQ(s.firstStage.size(), 3u);
    EXPECT_EQ(motorModels(s.suggested), std::vector<std::string>{"just above"});

    // With a short deceleration |TD| exceeds |TA|, and the maximum torque must beat it too.
    SizingInputs quickStop = workedExampleInputs();
    quickStop.tD = 0.01;
    const MotorRecord braking = screen({workedExampleMotor()}, workedExampleResult(), quickStop).firstStage.at(0);
    ASSERT_GT(std::fabs(braking.TD), std::fabs(braking.TA));
    const MotorRecord maxAtTD = workedExampleMotor("max = |TD|").ratedTorque(100).maxTorque(std::fabs(braking.TD));
    EXPECT_TRUE(screen({maxAtTD}, workedExampleResult(), quickStop).suggested.empty());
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
        SizingResult r = workedExampleResult();
        r.NV = 1000;
        r.tE = 1;
        r.TL = c.constantSpeedEnergy / (1000 * 0.1047);
        const MotorRecord m = screen({workedExampleMotor()}, r).firstStage.at(0);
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
    SizingInputs in = workedExampleInputs();
    in.tA = 0;
    const Screening s = screen({workedExampleMotor()}, workedExampleResult(), in);
    ASSERT_EQ(s.firstStage.size(), 1u);
    const MotorRecord& m = s.firstStage[0];
    EXPECT_TRUE(std::isinf(m.TA));
    EXPECT_TRUE(std::isnan(m.EA));
    EXPECT_EQ(m.ER, std::fabs(m.ED));
    EXPECT_TRUE(s.suggested.empty());

    // tP = 0 leaves Trms infinite and Pr not finite: the motor is not suggested either.
    SizingResult noStroke = workedExampleResult();
    noStroke.tP = 0;
    EXPECT_TRUE(screen({workedExampleMotor()}, noStroke).suggested.empty());
}

TEST(MotorSelection, ListsKeepCatalogueOrder)
{
    // Strongest motor last: a sorted list would put it first.
    const MotorRecord small = workedExampleMotor("small").ratedTorque(0.6).maxTorque(1.5);
    const MotorRecord tooSlow = workedExampleMotor("too slow").maxSpeed(2000);
    const MotorRecord medium = workedExampleMotor("medium").ratedTorque(0.55); // passes stage 1, fails the RMS torque
    const MotorRecord large = workedExampleMotor("large").ratedTorque(10).maxTorque(30);

    const Screening s = screen({small, tooSlow, medium, large});
    EXPECT_EQ(motorModels(s.firstStage), (std::vector<std::string>{"small", "medium", "large"}));
    EXPECT_EQ(motorModels(s.suggested), (std::vector<std::string>{"small", "large"}));
}

TEST(MotorSelection, NoMotorPassingLeavesEverythingEmptyAndUnchanged)
{
    const MotorRecord weak = workedExampleMotor().ratedTorque(0.1).Trms(7); // Trms as the database holds it
    const Screening s = screen({weak, weak});
    EXPECT_TRUE(s.firstStage.empty());
    EXPECT_TRUE(s.suggested.empty());
    EXPECT_EQ(s.catalogue, (MotorList{weak, weak}));
}

// Two drives for one motor: each catalogue record receives the values computed for it, and
// the records not passing keep what the database holds.
TEST(MotorSelection, WritesBackIntoTheRecordEachCopyCameFrom)
{
    const MotorRecord smallDrive = workedExampleMotor("M1", "D-small").capacitorEnergy(10);
    const MotorRecord largeDrive = workedExampleMotor("M1", "D-large").capacitorEnergy(25);
    const MotorRecord failing = workedExampleMotor("M1", "D-weak").ratedTorque(0.1).Trms(7).Pr(8);

    const Screening s = screen({failing, smallDrive, largeDrive});
    ASSERT_EQ(s.firstStage.size(), 2u);
    EXPECT_EQ(s.catalogue[0], failing);
    EXPECT_EQ(s.catalogue[1], s.firstStage[0]);
    EXPECT_EQ(s.catalogue[2], s.firstStage[1]);
    EXPECT_NEAR(s.catalogue[1].Pr - s.catalogue[2].Pr, (25.0 - 10.0) / 1.31875, 1e-12);
}

TEST(MotorSelection, WriteBackCopiesOnlyThePerMotorValues)
{
    const MotorRecord computed =
        workedExampleMotor("other", "other drive").ratedTorque(99).Trms(1).TA(2).TD(3).Pr(4).EA(5).ED(6).EE(7).ER(8);
    const MotorRecord original = workedExampleMotor();
    MotorList catalogue{original, original};

    EXPECT_FALSE(writeBackMotorValues(computed, 2, catalogue));
    EXPECT_EQ(catalogue, (MotorList{original, original}));

    EXPECT_TRUE(writeBackMotorValues(computed, 1, catalogue));
    const MotorRecord expected = workedExampleMotor().Trms(1).TA(2).TD(3).Pr(4).EA(5).ED(6).EE(7).ER(8);
    EXPECT_EQ(catalogue, (MotorList{original, expected}));
}

} // namespace
} // namespace servosel
