/*
 * Checks the text report buildCalculationReport makes from a mechanism kind, a SizingResult, the
 * first-stage candidates, the suggested candidates and a flag for whether the run finished. The
 * report is a header plus a vector of lines, and the tests pin lines by index, so every kind's
 * section layout and line count matter. After the formula sections come one "(V)n : model" line
 * per first-stage candidate and then ten closing lines ending with the count of suggested
 * candidates.
 */
#include "presentation/CalculationReport.h"
#include "MotorBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace servosel {
namespace {

// The divider between sections, 76 dashes.
const std::string kSeparator(76, '-');

// Each motor gets a drive named "D-" plus its model; the report lines show only the model.
MotorList motors(std::initializer_list<const char*> models)
{
    MotorList list;
    for (const char* model : models)
        list.push_back(test::MotorBuilder(model).drive(std::string("D-") + model));
    return list;
}

// Used where a line's index differs between kinds.
bool hasLine(const CalculationReport& report, const std::string& line)
{
    return std::find(report.lines.begin(), report.lines.end(), line) != report.lines.end();
}

// linesBeforeCandidates is also the index of the first candidate line: 27 for most kinds, 28 for
// the conveyor.
struct KindReport {
    MechanismKind kind;
    std::string header;
    std::size_t linesBeforeCandidates;
};

const KindReport kKindReports[] = {
    {MechanismKind::BallScrew, "------------滚动导螺 传动装置\tCalculation Result of Ball Screw------------", 27},
    {MechanismKind::RackPinion, "------------齿条传动装置\tCalculation Result of Rack and Pinion------------", 27},
    {MechanismKind::Roller, "------------滚筒装置\tCalculation Result of Roller------------", 27},
    {MechanismKind::Conveyor, "------------传送带运输装置\tCalculation Conveytor------------", 28},
};

// Lines = linesBeforeCandidates + one per first-stage motor + 10 closing lines: 27 + 2 + 10 = 39
// for the ball screw.
TEST(CalculationReport, HeaderAndLineCountsOfEachKind)
{
    const MotorList firstStage = motors({"A", "B"});
    for (const KindReport& expected : kKindReports) {
        SCOPED_TRACE(kindNumber(expected.kind));
        // An empty SizingResult and no suggested motors, so the last line counts 0.
        const CalculationReport report = buildCalculationReport(expected.kind, {}, firstStage, {}, true);
        EXPECT_EQ(report.header, expected.header);
        ASSERT_EQ(report.lines.size(), expected.linesBeforeCandidates + firstStage.size() + 10);
        EXPECT_EQ(report.lines[0], kSeparator);
        EXPECT_EQ(report.lines[1], kSeparator);
        // The third line carries the same title for every kind.
        EXPECT_EQ(report.lines[2], "1. 电机旋转一圈导螺  前进距离");
        EXPECT_EQ(report.lines[expected.linesBeforeCandidates - 1], "\t   JM > JL/m  (m=15:负载惯量比)");
        EXPECT_EQ(report.lines[expected.linesBeforeCandidates], "  (V)1 : A");
        EXPECT_EQ(report.lines.back(), "建议选配组数:0");
    }
}

// MechanismKind::None yields an empty report even when motors are given.
TEST(CalculationReport, NoKindGivesAnEmptyReport)
{
    EXPECT_EQ(buildCalculationReport(MechanismKind::None, {}, motors({"A"}), motors({"A"}), true), CalculationReport{});
}

TEST(CalculationReport, SmallPitchPrintsInExponentForm)
{
    SizingResult result;
    result.dP = 0.00001;
    const CalculationReport report = buildCalculationReport(MechanismKind::BallScrew, result, {}, {}, true);
    // 0.00001 shows as 1e-05 while 0.000125 further down stays plain, as the shown values bear
    // out.
    EXPECT_EQ(report.lines[4], "  ΔP = ΔS / 10000 = 1e-05(m/pulse)");
}

// The run wrote ΔS, ΔP, tR and tE before it stopped; tM and the rest are an earlier run's.
TEST(CalculationReport, AStoppedRunsReportEndsAtTEWithTheMessage)
{
    SizingResult result;
    result.dS = 0.2;
    result.dP = 0.5;
    result.tR = 0.1;
    result.tE = -0.25;
    result.tM = 9;
    result.NV = 3000;
    // With the last argument false, the lines stop after tE with the closing message; tM, NV and
    // candidate A are left out.
    const CalculationReport report = buildCalculationReport(MechanismKind::BallScrew, result, motors({"A"}), {}, false);
    EXPECT_EQ(report.header, kKindReports[0].header);
    EXPECT_EQ(report.lines, (std::vector<std::string>{kSeparator, kSeparator, "1. 电机旋转一圈导螺  前进距离",
                                                      "  ΔS = PB * 1/RN  = 0.2(m/rev)", "  ΔP = ΔS / 10000 = 0.5(m/pulse)",
                                                      kSeparator, "2. 加减速度时间计算", "  tR = 3.0 / KP = 0.1(sec)",
                                                      "  tE = S/V - (tA+tD)/2 = -0.25(sec)",
                                                      "电机定转速时间计算结果为负值，请确保输入值合理！"}));
}

// Only the conveyor's ΔS line has a space before "(m/rev)".
TEST(CalculationReport, OnlyTheConveyorPutsABlankBeforeTheTravelUnit)
{
    SizingResult result;
    result.dS = 0.2;
    EXPECT_EQ(buildCalculationReport(MechanismKind::Conveyor, result, {}, {}, true).lines[3],
              "  ΔS = π* DR * 1/RN  = 0.2 (m/rev)");
    EXPECT_EQ(buildCalculationReport(MechanismKind::Roller, result, {}, {}, true).lines[3], "  ΔS = π* DR * 1/RN  = 0.2(m/rev)");
    EXPECT_EQ(buildCalculationReport(MechanismKind::BallScrew, result, {}, {}, true).lines[3], "  ΔS = PB * 1/RN  = 0.2(m/rev)");
}

// Candidates are numbered from 1 in the order given, not sorted by model.
TEST(CalculationReport, CandidatesAreNumberedInListOrder)
{
    const CalculationReport report =
        buildCalculationReport(MechanismKind::Roller, {}, motors({"M-750", "M-400", "M-1000"}), motors({"M-400", "M-1000"}), true);
    // 27 lines before the candidates + 3 candidates + 10 closing lines = 40.
    ASSERT_EQ(report.lines.size(), 27u + 3 + 10);
    EXPECT_EQ(report.lines[27], "  (V)1 : M-750");
    EXPECT_EQ(report.lines[28], "  (V)2 : M-400");
    EXPECT_EQ(report.lines[29], "  (V)3 : M-1000");
    EXPECT_EQ(report.lines[30], "第一阶段筛选出组数:3");
    EXPECT_EQ(report.lines[31], kSeparator);
    EXPECT_EQ(report.lines.back(), "建议选配组数:2");
}

TEST(CalculationReport, EmptyCandidateListsCountZero)
{
    // With no candidates the closing block starts right at index 28: the first-stage count,
    // section 9's heading at 34, two dividers, then the suggested count at 37.
    const CalculationReport report = buildCalculationReport(MechanismKind::Conveyor, {}, {}, {}, true);
    ASSERT_EQ(report.lines.size(), 28u + 10);
    EXPECT_EQ(report.lines[28], "第一阶段筛选出组数:0");
    EXPECT_EQ(report.lines[37], "建议选配组数:0");
    EXPECT_EQ(report.lines[36], kSeparator);
    EXPECT_EQ(report.lines[35], kSeparator);
    EXPECT_EQ(report.lines[34], "9. 伺服回生能量计算");
}

TEST(CalculationReport, SpeedLineShowsTheRpmFactorForEveryKind)
{
    SizingResult result;
    result.NV = 3000;
    // The NV line's index differs by kind, so hasLine looks for it anywhere.
    for (const KindReport& kind : kKindReports) {
        SCOPED_TRACE(kindNumber(kind.kind));
        EXPECT_TRUE(hasLine(buildCalculationReport(kind.kind, result, {}, {}, true), "  NV = 60 * V / ΔS = 3000(rpm)"));
    }
}

TEST(CalculationReport, RackAndPinionLoadInertiaNamesTheReducer)
{
    SizingResult result;
    result.JL = 0.000125;
    result.JG = 2.5e-6;
    const CalculationReport report = buildCalculationReport(MechanismKind::RackPinion, result, {}, {}, true);
    // For the rack and pinion, JG sits at index 13 and JL at 15, whose formula brings JG through
    // the ratio RN.
    EXPECT_EQ(report.lines[13], "  JG = π* LG * ρ* DG^4 / 32 = 2.5e-06(kg*m^2)");
    EXPECT_EQ(report.lines[15], "  JL = JF + ( JS + JR + JC + JG * (1/RN)^2 ) = 0.000125(kg*m^2)");
}

TEST(CalculationReport, SectionsTakeTheKindsOwnQuantities)
{
    SizingResult result;
    result.TRO = 1.5;
    result.TL = 2.5;
    result.TF = 3.5;
    result.TW = 4.5;
    // The same SizingResult fields print under each kind's own formulas: the roller's TRO, TL and
    // TF lines start at 16 and the conveyor's TW at 17, with TL at 19 as TW + TF.
    const CalculationReport roller = buildCalculationReport(MechanismKind::Roller, result, {}, {}, true);
    EXPECT_EQ(roller.lines[15], "4. 外力与摩擦力换算成电机端等效力矩");
    EXPECT_EQ(roller.lines[16], "  TRO = ( JRO * 8/(DR^2) * g + FP ) * DS/2 * μ = 1.5(N.m)");
    EXPECT_EQ(roller.lines[17], "  TL  = ( F * DR/2 + TRO ) * 1/RN * 1/η = 2.5(N.m)");
    EXPECT_EQ(roller.lines[18], "  TF  = F * DR/2 * 1/RN * 1/η = 3.5(N.m)");

    const CalculationReport conveyor = buildCalculationReport(MechanismKind::Conveyor, result, {}, {}, true);
    EXPECT_EQ(conveyor.lines[17], "  TW = ( ML * g * sinθ ) * ΔS/2π* 1/η = 4.5(N.m)");
    EXPECT_EQ(conveyor.lines[19], "  TL = TW + TF = 2.5(N.m)");
}

} // namespace
} // namespace servosel
