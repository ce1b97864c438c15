// Five candidates of three motors, their figures set by hand:
//   name  motor  power kW  RMS share  margin  inertia ratio  passes
//   A     0      0.4       0.5        0.9     8              yes
//   B     1      0.2       0.7        0.7     2              yes
//   C     0      0.2       0.3        0.95    5.5            yes
//   D     1      0.1       0.2        1.2     20             no
//   E     2      0.1       0.2        1.1     20             no
// Feasible first by the objective, then the near misses by margin (E 1.1 before D 1.2):
//   power: C, B (0.2 kW each, RMS 0.3 before 0.7), A; E, D
//   margin: B 0.7, A 0.9, C 0.95; E, D
//   inertia, target 5: C (0.5 away), then A and B (3 away each, in the given order); E, D
//   inertia, target 8: A (0), C (2.5), B (6); E, D

#include "optimiser/Ranking.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace servosel {
namespace {

DriveTrainCandidate candidate(const char* name, std::size_t motor, double power, double rms, double margin,
                              double inertiaRatio, bool passes)
{
    DriveTrainCandidate c;
    c.verdict.motorModel = name;
    c.verdict.catalogueIndex = motor;
    c.motorPower = power;
    c.verdict.shares.rms = rms;
    c.margin = margin;
    c.verdict.inertiaRatio = inertiaRatio;
    if (!passes)
        c.verdict.failures = {CycleCheck::Inertia};
    return c;
}

std::vector<DriveTrainCandidate> fixture()
{
    return {
        candidate("A", 0, 0.4, 0.5, 0.9, 8, true),    candidate("B", 1, 0.2, 0.7, 0.7, 2, true),
        candidate("C", 0, 0.2, 0.3, 0.95, 5.5, true), candidate("D", 1, 0.1, 0.2, 1.2, 20, false),
        candidate("E", 2, 0.1, 0.2, 1.1, 20, false),
    };
}

std::string names(const std::vector<DriveTrainCandidate>& candidates)
{
    std::string text;
    for (const auto& c : candidates)
        text += c.verdict.motorModel;
    return text;
}

TEST(Ranking, EachObjective)
{
    struct Case {
        OptimiserObjective objective;
        double target;
        const char* expected;
    };
    for (const Case& c : {Case{OptimiserObjective::Power, 5, "CBAED"}, Case{OptimiserObjective::Margin, 5, "BACED"},
                          Case{OptimiserObjective::Inertia, 5, "CABED"},
                          Case{OptimiserObjective::Inertia, 8, "ACBED"}}) {
        EXPECT_EQ(names(rankCandidates(fixture(), c.objective, c.target)), c.expected)
            << objectiveName(c.objective) << " " << c.target;
    }
}

TEST(Ranking, NotANumberRanksLast)
{
    auto candidates = fixture();
    candidates[1].margin = std::numeric_limits<double>::quiet_NaN(); // B
    EXPECT_EQ(names(rankCandidates(candidates, OptimiserObjective::Margin)), "ACBED");
}

TEST(Ranking, BestOfEachMotor)
{
    EXPECT_EQ(names(bestPerMotor(rankCandidates(fixture(), OptimiserObjective::Power))), "CBE");
    EXPECT_EQ(names(bestPerMotor(rankCandidates(fixture(), OptimiserObjective::Margin))), "BAE");
}

TEST(Ranking, ObjectiveNames)
{
    for (auto objective : {OptimiserObjective::Power, OptimiserObjective::Margin, OptimiserObjective::Inertia})
        EXPECT_EQ(objectiveNamed(objectiveName(objective)), objective);
    EXPECT_FALSE(objectiveNamed("speed"));
    EXPECT_FALSE(objectiveNamed(""));
}

} // namespace
} // namespace servosel
