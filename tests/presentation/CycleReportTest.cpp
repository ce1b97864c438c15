#include "presentation/CycleReport.h"

#include "../cycle/CycleFixtures.h"
#include "cycle/CyclePlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace servosel {
namespace {

using test::cycleOf;
using test::workedBallScrew;

bool hasLine(const CalculationReport& report, const std::string& line)
{
    return std::find(report.lines.begin(), report.lines.end(), line) != report.lines.end();
}

// The lines from the one starting with `first` up to the next segment's or section's heading.
std::vector<std::string> block(const CalculationReport& report, const std::string& first)
{
    auto begin = std::find(report.lines.begin(), report.lines.end(), first);
    EXPECT_NE(begin, report.lines.end()) << first;
    std::vector<std::string> lines;
    for (auto it = begin; it != report.lines.end(); ++it) {
        if (it != begin && (it->rfind("  段", 0) == 0 || it->rfind("--", 0) == 0))
            break;
        lines.push_back(*it);
    }
    return lines;
}

CyclePlan planned(MechanismKind kind, const SizingInputs& inputs, std::string_view json)
{
    auto plan = planCycle(kind, inputs, cycleOf(json, kind));
    EXPECT_TRUE(plan);
    return plan ? *plan : CyclePlan{};
}

// The worked ball screw (30 kg, 10 mm pitch, μ 0.1, η 0.9, F 10 N, 0.5 m/s, 0.1 s ramps) on an
// axis inclined 30° with a 5 kg counterweight. By hand, with r = 0.01/2π = 1.59154943e-3 m:
// lifting 300 mm with a 2 kg payload and no force, M = 32 kg, G = 27·9.8·½ = 132.3 N,
// Ff = 0.1·32·9.8·cos 30° = 27.1585567 N, F = 159.458557 N, Ts = F·r/0.9 = 0.281984639 N·m,
// J = 7.59908903e-5 + 7·r² = 9.37220975e-5 kg·m²; tE = 0.3/0.5 − 0.1 = 0.5 s, ω = 100π rad/s,
// α = ω/0.1 = 3141.59265 rad/s². Standing, Th = 25·9.8·½·r = 0.194964805 N·m. Lowering 100 mm
// at smoothing 0.5 with the table's 10 N: G = 122.5 N, Ff = 25.4611469 N, F = 122.5 − 35.4611469
// = 87.0388531 N with the motion, so Ts = F·r·0.9 = 0.124673973 N·m, α = ω/(0.1·0.75) = 4188.79020.
// A 20 mm move cannot reach 0.5 m/s: vp = √(2·0.02·0.5/0.2) = 0.316227766 m/s, tA' = 0.1·vp/0.5 =
// 0.0632455532 s, 1897.36660 rpm, and its acceleration stays 3141.59265 rad/s².
constexpr std::string_view kInclinedCycle = R"({"axis": {"angle": 30, "counterweight": 5},
    "segments": [{"move": 300, "payload": 2, "force": 0}, {"dwell": 0.5}, {"move": -100, "smoothing": 0.5},
                 {"move": 20}]})";

TEST(CycleReport, WritesEachSegmentsFormulasWithTheirValues)
{
    const auto report = cycleCalculationReport(MechanismKind::BallScrew,
                                               planned(MechanismKind::BallScrew, workedBallScrew(), kInclinedCycle),
                                               nullptr, nullptr, {});
    EXPECT_EQ(report.header, "------------工作循环\tDuty Cycle------------");
    EXPECT_TRUE(hasLine(report, "  r = ΔS / 2π = 0.00159155(m/rad)"));
    EXPECT_TRUE(hasLine(report, "  JL = 7.59909e-05(kg*m^2)"));
    EXPECT_TRUE(hasLine(report, "  循环时间 = Σ 各段时间 = 1.62649(sec)"));

    const std::vector<std::string> lift{
        "  段1：移动 300(mm)，s = +1，平滑 0",
        "  M = ML + MT + 载荷 = 32(kg)",
        "  J = JL + ( 载荷 + 配重 ) * r^2 = 9.37221e-05(kg*m^2)",
        "  G = ( M - 配重 ) * g * sin(倾角) = 132.3(N)",
        "  Ff = μ * M * g * cos(倾角) = 27.1586(N)",
        "  F负载 = G + s * ( Ff + F ) = 159.459(N)",
        "  Ts = F负载 * r / η = 0.281985(N.m)",
        "  vp = V = 0.5(m/s)",
        "  tE = d / V - ( tA + tD ) / 2 = 0.5(sec)",
        "  ωp = vp / r = 314.159(rad/s)",
        "  N = ωp * 30/π = 3000(rpm)",
        "  αA = ωp / ( tA * ( 1 - 平滑/2 ) ) = 3141.59(rad/s^2)",
        "  αD = ωp / ( tD * ( 1 - 平滑/2 ) ) = 3141.59(rad/s^2)",
    };
    EXPECT_EQ(block(report, lift.front()), lift);

    const std::vector<std::string> stand{"  段2：停留 0.5(sec)",
                                         "  Th = ( ML + MT - 配重 ) * g * sin(倾角) * r = 0.194965(N.m)"};
    EXPECT_EQ(block(report, stand.front()), stand);

    const auto lower = block(report, "  段3：移动 -100(mm)，s = -1，平滑 0.5");
    EXPECT_TRUE(hasLine(report, "  F负载 = G + s * ( Ff + F ) = 87.0389(N)"));
    EXPECT_NE(std::find(lower.begin(), lower.end(), "  Ts = F负载 * r * η = 0.124674(N.m)（负载驱动电机）"), lower.end());
    EXPECT_NE(std::find(lower.begin(), lower.end(), "  αA = ωp / ( tA * ( 1 - 平滑/2 ) ) = 4188.79(rad/s^2)"),
              lower.end());

    const auto shortMove = block(report, "  段4：移动 20(mm)，s = +1，平滑 0");
    for (const std::string line : {"  vp = √( 2 * d * V / ( tA + tD ) ) = 0.316228(m/s)（行程过短，速度曲线为三角形）",
                                   "  tA' = tA * vp / V = 0.0632456(sec)", "  N = ωp * 30/π = 1897.37(rpm)",
                                   "  αA = ωp / ( tA' * ( 1 - 平滑/2 ) ) = 3141.59(rad/s^2)"})
        EXPECT_NE(std::find(shortMove.begin(), shortMove.end(), line), shortMove.end()) << line;
    EXPECT_EQ(std::count_if(shortMove.begin(), shortMove.end(), [](const std::string& l) { return l.find("tE") != l.npos; }),
              0);
    EXPECT_FALSE(hasLine(report, "3. 电机 M1 在整个循环中的扭矩"));
}

TEST(CycleReport, TheMotorsTorquesFollowItsVerdict)
{
    MotorVerdict verdict;
    verdict.Trms = 1.25;
    verdict.peakTorque = 3.5;
    verdict.peakTorqueSpeed = 2800;
    verdict.maxSpeed = 3000;
    verdict.inertiaRatio = 0.75;
    verdict.regenEnergy = 6;
    verdict.resistorEnergy = 1.4;
    verdict.regenPower = 0.7;
    const MotorRecord motor = test::workedMotor();
    const auto report = cycleCalculationReport(
        MechanismKind::BallScrew, planned(MechanismKind::BallScrew, workedBallScrew(), kInclinedCycle), &verdict, &motor, {});
    const std::vector<std::string> expected{
        "3. 电机 M1 在整个循环中的扭矩",
        "  JM = 0.0001(kg*m^2)",
        "  T = ( J + JM ) * α + Ts",
        "  Trms = √( ∫T^2 dt / 循环时间 ) = 1.25(N.m)",
        "  Tpeak = max|T| = 3.5(N.m)，转速 2800(rpm)",
        "  Nmax = max|N| = 3000(rpm)",
        "  JL/JM = max(J) / JM = 0.75",
        "  E = Σ ∫|T * ω| dt  (T * ω < 0) = 6(J)",
        "  ER = Σ max( 0, 0.9 * E - EC ) = 1.4(J)",
        "  PR = ER / 循环时间 = 0.7(W)",
    };
    EXPECT_EQ(block(report, expected.front()), expected);
    // Its checks as a machine follow, from the verdict's shares: a motor without data is judged
    // on its ratings, and says so.
    EXPECT_TRUE(hasLine(report, "4. 电机与驱动器的检查（扭矩–转速范围、电流、绕组温度）"));
    EXPECT_TRUE(hasLine(report, "电机 M1 与驱动器 " + motor.driveModel + "（电源 220 V）"));
    EXPECT_TRUE(hasLine(report, "  按额定值判定（无曲线数据）"));
}

TEST(CycleReport, RollerAndConveyorTakeTheRunsTorqueAndABrakeHoldsTheDwell)
{
    SizingInputs roller;
    roller.invRN = 1;
    roller.DR = 0.1;
    roller.V = 0.5;
    roller.tA = 0.1;
    roller.tD = 0.1;
    roller.eta = 0.9;
    const auto report = cycleCalculationReport(
        MechanismKind::Roller,
        planned(MechanismKind::Roller, roller, R"({"axis": {"brakeInDwell": true}, "segments": [{"move": 100}, {"dwell": 1}]})"),
        nullptr, nullptr, {});
    EXPECT_NE(std::find_if(report.lines.begin(), report.lines.end(),
                           [](const std::string& l) { return l.rfind("  J = JL = ", 0) == 0; }),
              report.lines.end());
    EXPECT_NE(std::find_if(report.lines.begin(), report.lines.end(),
                           [](const std::string& l) { return l.rfind("  Ts = TL = ", 0) == 0; }),
              report.lines.end());
    EXPECT_TRUE(hasLine(report, "  Th = 0(N.m)（制动器保持负载）"));
    EXPECT_FALSE(hasLine(report, "  M = ML + MT + 载荷 = 0(kg)"));
}

} // namespace
} // namespace servosel
