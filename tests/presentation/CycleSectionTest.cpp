// The duty cycle as the cycle window and the filed report show it: the chart of one motor, the
// choice of that motor, the section of the report.
#include "EnglishTexts.h"
#include "presentation/ChartDescription.h"
#include "CsvReader.h"
#include "cycle/CycleFile.h"
#include "cycle/CycleProfile.h"
#include "data/NumberText.h"
#include "SampleRuns.h"
#include "sizing/ExtractInputs.h"
#include "presentation/CycleErrorText.h"
#include "presentation/CycleSection.h"
#include "presentation/CycleTables.h"
#include "presentation/RunReport.h"

#include <gtest/gtest.h>

#include <string>

namespace servosel {
namespace {

using test::MotorBuilder;

DutyCycle cycleOf(std::string_view json, MechanismKind kind = MechanismKind::BallScrew)
{
    auto read = cycleFromJson(json, kind);
    EXPECT_TRUE(read) << cycleErrorText(read.error());
    return read ? *read : DutyCycle{};
}

// On smallBallScrewSet (V = 0.5 m/s, tA = tD = 0.1 s, PB = 10 mm) a move of 500 mm takes its
// ramps' 50 mm in 0.2 s and cruises 450 mm in 0.9 s at 3000 rpm: 1.1 s. With the dwells the
// segments end at 1.1, 1.4, 1.4 and 2.5 s.
constexpr std::string_view kOutAndBack =
    R"({"segments": [{"move": 500}, {"dwell": 0.3}, {"dwell": 0}, {"move": -500}]})";

CyclePlan outAndBackPlan()
{
    auto plan = planCycle(MechanismKind::BallScrew, extractInputs(MechanismKind::BallScrew, test::smallBallScrewSet()),
                          cycleOf(kOutAndBack));
    EXPECT_TRUE(plan) << cycleErrorText(plan.error());
    return plan ? *plan : CyclePlan{};
}

std::vector<std::string> labelsOf(const ChartAxis& axis)
{
    std::vector<std::string> labels;
    for (const AxisTick& tick : axis.ticks)
        labels.push_back(tick.label);
    return labels;
}

// The chart is built from the planned out-and-back cycle and the first catalogue motor, and its
// title carries that motor's model.
TEST(CycleChartDescription, SpeedAndTorqueOverTheCycleWithTheSegmentsNumbered)
{
    const CyclePlan plan = outAndBackPlan();
    const MotorRecord motor = test::smallCatalogue().front();
    const ChartDescription chart = cycleChartDescription(plan, motor);

    EXPECT_EQ(chart.title, "工作循环的运动曲线 — 电机 MA");
    // 2.5 s with headroom is 2.6 s: 4 steps of 1 end at 4, 5 at 5, 6 steps of 0.5 at 3, 7 at
    // 3.5 and 8 at 4; the closest is 3.
    EXPECT_EQ(labelsOf(chart.x), (std::vector<std::string>{"0", "0.5", "1", "1.5", "2", "2.5", "3"}));
    // Bands are labelled by each segment's position in the cycle. The zero-length dwell (segment
    // 3) gets no band, so the labels run 1, 2, 4, not 1, 2, 3. Their ends are the summed segment
    // times, compared within 1e-12 because the sums are doubles.
    ASSERT_EQ(chart.bands.size(), 3u) << "the dwell of no length takes no band";
    EXPECT_EQ(chart.bands[0].label, "1");
    EXPECT_EQ(chart.bands[1].label, "2");
    EXPECT_EQ(chart.bands[2].label, "4");
    EXPECT_NEAR(chart.bands[0].end, 1.1, 1e-12);
    EXPECT_NEAR(chart.bands[1].end, 1.4, 1e-12);
    EXPECT_NEAR(chart.bands[2].end, 2.5, 1e-12);

    // Four lines are expected: speed on the left axis, torque on the right, then the motor's rated
    // and maximum torque.
    ASSERT_EQ(chart.lines.size(), 4u);
    const ChartLine& speed = chart.lines[0];
    const ChartLine& torque = chart.lines[1];
    EXPECT_EQ(speed.id, "speedSeries");
    EXPECT_FALSE(speed.onRightAxis);
    EXPECT_EQ(torque.id, "torqueSeries");
    EXPECT_TRUE(torque.onRightAxis);
    // The lines are the motor's sampled profile, forward at 3000 rpm and back at -3000 rpm.
    const std::vector<ProfileSample> profile = cycleProfile(plan, motor);
    ASSERT_EQ(speed.points.size(), profile.size());
    // Both extremes start at zero, so the loop finds the largest forward speed and the most
    // negative return speed.
    double fastest = 0.0;
    double slowest = 0.0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        EXPECT_EQ(speed.points[i], (CurvePoint{profile[i].time, profile[i].speed}));
        EXPECT_EQ(torque.points[i], (CurvePoint{profile[i].time, profile[i].torque}));
        fastest = std::max(fastest, profile[i].speed);
        slowest = std::min(slowest, profile[i].speed);
    }
    EXPECT_NEAR(fastest, 3000, 1e-9);
    EXPECT_NEAR(slowest, -3000, 1e-9);
    // The motor's rated 1.27 and maximum 3.8 N·m across the whole time axis.
    EXPECT_EQ(chart.lines[2].points, (std::vector<CurvePoint>{{0, 1.27}, {3, 1.27}}));
    EXPECT_EQ(chart.lines[3].points, (std::vector<CurvePoint>{{0, 3.8}, {3, 3.8}}));
}

// One move plus 24 dwells of 0.1 s makes 25 segments, and the chart then drops every band.
// Removing one dwell leaves 24 segments, and each gets its own band.
TEST(CycleChartDescription, ACycleOfManySegmentsNamesNone)
{
    std::string json = R"({"segments": [{"move": 10})";
    for (int i = 0; i < 24; ++i)
        json += R"(, {"dwell": 0.1})";
    json += "]}";
    const SizingInputs inputs = extractInputs(MechanismKind::BallScrew, test::smallBallScrewSet());
    const auto plan = planCycle(MechanismKind::BallScrew, inputs, cycleOf(json));
    ASSERT_TRUE(plan);
    EXPECT_TRUE(cycleChartDescription(*plan, test::smallCatalogue().front()).bands.empty()) << "25 segments";

    DutyCycle fewer = cycleOf(json);
    fewer.segments.pop_back();
    const auto planOfFewer = planCycle(MechanismKind::BallScrew, inputs, fewer);
    ASSERT_TRUE(planOfFewer);
    EXPECT_EQ(cycleChartDescription(*planOfFewer, test::smallCatalogue().front()).bands.size(), 24u);
}

// This builds a verdict whose model is "M" followed by its catalogue index. A failing verdict
// carries a single Rms failure; a passing one has no failures.
MotorVerdict verdict(std::size_t catalogueIndex, bool passes)
{
    MotorVerdict result;
    result.catalogueIndex = catalogueIndex;
    result.motorModel = "M" + std::to_string(catalogueIndex);
    if (!passes)
        result.failures = {CycleCheck::Rms};
    return result;
}

// The expected order 1, 3, 0, 2 keeps catalogue order within each group: passing motors first,
// then failing ones.
TEST(CycleSection, PassingMotorsComeFirstInCatalogueOrder)
{
    const std::vector<MotorVerdict> verdicts{verdict(0, false), verdict(1, true), verdict(2, false), verdict(3, true)};
    std::vector<std::size_t> order;
    for (const MotorVerdict& each : passingFirst(verdicts))
        order.push_back(each.catalogueIndex);
    EXPECT_EQ(order, (std::vector<std::size_t>{1, 3, 0, 2}));
}

// The verdicts come passing first; each row takes the resistor of its own catalogue record,
// and a record without one shows empty cells.
TEST(CycleSection, EachVerdictShowsItsOwnMotorsResistorBeforeTheResult)
{
    BrakingResistor resistor;
    resistor.averagePower = 12.5;
    resistor.peakPower = 400;
    resistor.need = ResistorNeed::External;
    resistor.minPower = 25;
    resistor.minResistance = 40;
    resistor.maxResistance = 240.25;
    // The resistors are matched by catalogue index, not by position in the verdict list. Verdict
    // 1, which passes and comes first, gets the empty optional, and verdict 0 gets the filled
    // resistor.
    const TableContent table =
        cycleVerdictTable({verdict(1, true), verdict(0, false)}, {resistor, std::nullopt}, formatNumber);
    const std::vector<std::string> titles{"制动电阻", "平均功率(W)", "峰值功率(W)", "外接电阻功率(W)", "电阻范围(Ω)", "结果"};
    // The models, nine figures (the last the largest share of every check), the six of the motor
    // and drive, then the resistor.
    ASSERT_EQ(table.columns.size(), 23u);
    EXPECT_EQ(table.columns[10].title, "限值占比");
    EXPECT_EQ(table.columns[11].title, "包络占比(%)");
    EXPECT_EQ(table.columns[16].title, "判定依据");
    for (std::size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(table.columns[17 + i].title, titles[i]);
    ASSERT_EQ(table.rows.size(), 2u);
    // Columns 17 to 22 hold the five resistor cells and the result. A motor without a resistor
    // shows five empty strings before "通过".
    EXPECT_EQ(TableRow(table.rows[0].begin() + 17, table.rows[0].end()),
              (TableRow{"", "", "", "", "", "通过"}));
    // The last cell, the result, is left out. The range cell joins the minimum and maximum
    // resistance with "~", and 240.25 goes through formatNumber unchanged.
    EXPECT_EQ(TableRow(table.rows[1].begin() + 17, table.rows[1].end() - 1),
              (TableRow{"需外接", "12.5", "400", "25", "40~240.25"}));
}

TEST(CycleSection, TheChartShowsThePickedMotorElseTheFirstPassingElseTheFirst)
{
    const std::vector<MotorVerdict> mixed{verdict(0, false), verdict(1, false), verdict(2, true), verdict(3, true)};
    const std::vector<MotorVerdict> failing{verdict(0, false), verdict(1, false)};
    struct Case {
        const char* name;
        const std::vector<MotorVerdict>& verdicts;
        std::optional<std::size_t> picked;
        std::optional<std::size_t> shown;
    };
    // A picked index is honoured even when that motor fails (case 1). An index not in the list, or
    // no pick at all, falls back to the first passing motor, which is 2. With none passing it
    // falls back to the first verdict, and an empty list yields null.
    const Case cases[] = {
        {"picked", mixed, 1, 1},
        {"nothing picked", mixed, std::nullopt, 2},
        {"picked one not in the list", mixed, 9, 2},
        {"none passes", failing, std::nullopt, 0},
        {"no motors", {}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MotorVerdict* shown = cycleChartVerdict(c.verdicts, c.picked);
        // Nullness is checked first, so the index is read only when a verdict was returned.
        ASSERT_EQ(shown != nullptr, c.shown.has_value());
        if (shown != nullptr) {
            EXPECT_EQ(shown->catalogueIndex, *c.shown);
        }
    }
}

TEST(CycleSection, ACycleIsRefusedAsTheFileReaderRefusesIt)
{
    const test::EnglishTexts english;
    struct Case {
        const char* name;
        DutyCycle cycle;
        MechanismKind kind;
        std::string fault; // empty: none
    };
    CycleMove back;
    back.distance = -5;
    DutyCycle backward;
    backward.segments = {back};
    DutyCycle dwellsOnly;
    dwellsOnly.segments = {CycleDwell{1}, CycleDwell{2}};
    // An empty string means cycleProblem returned no error. A backward move is refused on the
    // roller but accepted on the ball screw.
    const Case cases[] = {
        {"empty", {}, MechanismKind::BallScrew, "segments: must hold at least one move"},
        {"dwells only", dwellsOnly, MechanismKind::BallScrew, "segments: must hold at least one move"},
        {"backwards on the roller", backward, MechanismKind::Roller,
         "segments[0].move: must be greater than 0: the roller and the conveyor move forward only"},
        {"backwards on the ball screw", backward, MechanismKind::BallScrew, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CycleError> fault = cycleProblem(c.cycle, c.kind);
        EXPECT_EQ(fault ? cycleErrorText(*fault) : std::string(), c.fault);
    }
}

// The final argument 2 asks for catalogue motor 2 on the chart, and the section records both that
// index and the motor itself. The cycle time of 2.5 s matches the last segment end above.
TEST(CycleSection, LaysTheCycleOutOnTheSetWithItsChartMotor)
{
    const test::EnglishTexts english;
    const MotorList catalogue = test::smallCatalogue();
    const CycleSection section =
        cycleSection(MechanismKind::BallScrew, test::smallBallScrewSet(), cycleOf(kOutAndBack), catalogue, {}, {}, 2);
    ASSERT_TRUE(section.evaluated) << cycleErrorText(section.evaluated.error());
    EXPECT_NEAR(section.evaluated->plan.cycleTime, 2.5, 1e-12);
    EXPECT_EQ(section.evaluated->motors.size(), 3u);
    EXPECT_EQ(section.chartMotorIndex, 2u);
    EXPECT_EQ(section.chartMotor, catalogue[2]);

    // The table's ramp is the cycle's when a move leaves it out.
    ParameterSet noRamp = test::smallBallScrewSet();
    // Zeroing this parameter leaves the first move with no acceleration time. The whole section is
    // then refused, and its chart motor stays default-constructed with an empty model.
    noRamp[7].value = 0;
    const CycleSection refused = cycleSection(MechanismKind::BallScrew, noRamp, cycleOf(kOutAndBack), catalogue, {}, {});
    ASSERT_FALSE(refused.evaluated);
    EXPECT_EQ(cycleErrorText(refused.evaluated.error()),
              "segments[0].accel: must be greater than 0 (taken from the table's tA)");
    EXPECT_EQ(refused.chartMotor.motorModel, "");
}

TEST(CycleSection, SummaryGivesTheCyclesAndTheMotorsFigures)
{
    CyclePlan plan;
    plan.cycleTime = 2.5;
    plan.topSpeed = 3000;
    MotorVerdict motor = verdict(0, true);
    motor.motorModel = "MA";
    motor.Trms = 0.5;
    motor.peakTorque = 1.25;
    motor.regenEnergy = 3;
    // Without a motor the summary gives only the cycle's time and top speed. With one, the motor's
    // Trms, peak torque and regenerative energy follow after "；".
    EXPECT_EQ(cycleSummary(plan, nullptr), "循环时间 2.5 s，最高转速 3000 rpm");
    EXPECT_EQ(cycleSummary(plan, &motor),
              "循环时间 2.5 s，最高转速 3000 rpm；电机 MA：Trms 0.5 N·m，峰值扭矩 1.25 N·m，再生能量 3 J");
}

// A report of the small ball screw's run, with or without the cycle.
RunReportData smallReport(const std::optional<DutyCycle>& cycle, ParameterSet set = test::smallBallScrewSet())
{
    // The first catalogue motor is both the only suggestion and the chart motor. The cycle section
    // is built from the same set as the run, so a broken set reaches the section too.
    RunReportData data;
    data.kind = MechanismKind::BallScrew;
    data.parameters = set;
    data.firstStage = test::smallCatalogue();
    data.suggested = {data.firstStage.front()};
    data.chartMotor = data.suggested.front();
    data.countText = "建议选配组数:1";
    if (cycle)
        data.cycle = cycleSection(data.kind, set, *cycle, test::smallCatalogue(), {}, {});
    return data;
}

// The page's closing tags are stripped from the report without a cycle, so the section can be
// checked as text inserted just before them.
constexpr std::string_view kPageEnd = "</body>\n</html>\n";

std::size_t count(const std::string& text, const std::string& part)
{
    // The search resumes one character after each hit, so overlapping occurrences are counted as
    // well.
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(CycleReport, ACycleAddsItsSectionAfterTheRunsReport)
{
    const std::string without = reportHtml(smallReport(std::nullopt), {});
    const RunReportData data = smallReport(cycleOf(kOutAndBack));
    // Only the fourth picture is non-empty. The section below contains exactly one image, and
    // passing no pictures removes it.
    const std::string with = reportHtml(data, {"", "", "", "cycle chart"});

    EXPECT_EQ(without.find("工作循环"), std::string::npos);
    const std::string runReport = without.substr(0, without.size() - kPageEnd.size());
    // The report without a cycle, minus its closing tags, must be an exact prefix. Everything
    // after it is the cycle section, which opens on a new printed page.
    ASSERT_EQ(with.rfind(runReport, 0), 0u) << "the run's report as it was, then the section";
    const std::string section = with.substr(runReport.size());
    EXPECT_EQ(section.rfind("<h2 style=\"page-break-before: always\">工作循环</h2>\n", 0), 0u) << section;
    EXPECT_EQ(section.substr(section.size() - kPageEnd.size()), kPageEnd);

    const CycleEvaluation& evaluation = *data.cycle->evaluated;
    const MotorVerdict* shown = cycleChartVerdict(evaluation.motors, data.cycle->chartMotorIndex);
    EXPECT_NE(section.find("<p>" + cycleSummary(evaluation.plan, shown) + "</p>"), std::string::npos);
    EXPECT_EQ(count(section, "<table"), 2u);
    EXPECT_NE(section.find("<th>峰值转速(rpm)</th>"), std::string::npos);
    EXPECT_NE(section.find("<th>制动电阻功率(W)</th>"), std::string::npos);
    // The return move's -3000 rpm must appear as a table cell.
    EXPECT_NE(section.find("<td>-3000</td>"), std::string::npos) << "the way back";
    EXPECT_NE(section.find("电机：" + data.cycle->chartMotor.driveModel + " / " + data.cycle->chartMotor.motorModel),
              std::string::npos);
    EXPECT_EQ(count(section, "<img"), 1u);

    // Without a picture of the chart, the tables alone.
    EXPECT_EQ(count(reportHtml(data, {}), "<img"), 0u);
}

TEST(CycleReport, CsvGainsTheSegmentsAndTheVerdictsPassingFirst)
{
    const std::string without = reportCsv(smallReport(std::nullopt));
    const RunReportData data = smallReport(cycleOf(kOutAndBack));
    const std::string with = reportCsv(data);
    // The cycle rows are appended after the run's CSV unchanged. The remainder goes through the
    // strict reader, so a bare LF or a malformed quote fails the test.
    ASSERT_EQ(with.rfind(without, 0), 0u);

    test::CsvRecords records;
    ASSERT_TRUE(test::readCsv(with.substr(without.size()), records));
    // A blank line, the four segments under their titles, a blank line, the three motors.
    ASSERT_EQ(records.size(), 1u + 5u + 1u + 4u);
    EXPECT_EQ(records[0], std::vector<std::string>{""});
    EXPECT_EQ(records[1].front(), "段");
    EXPECT_EQ(records[2][1], "移动");
    EXPECT_EQ(records[3][1], "停留");
    EXPECT_EQ(records[6], std::vector<std::string>{""});
    EXPECT_EQ(records[7].back(), "结果");
    bool failedBefore = false;
    // Once a failing row is seen, a passing row after it breaks the passing-first order.
    for (std::size_t row = 8; row < records.size(); ++row) {
        const bool passes = records[row].back() == "通过";
        EXPECT_FALSE(passes && failedBefore) << "a passing motor after a failing one";
        failedBefore = failedBefore || !passes;
    }
    // The first motor row must match the first row of reportCycleVerdicts, so the CSV takes its
    // rows from that table.
    EXPECT_EQ(records[8], reportCycleVerdicts(data).rows.front());
}

TEST(CycleReport, ACycleTheRunCannotTakeIsFiledWithItsFault)
{
    ParameterSet noRamp = test::smallBallScrewSet();
    noRamp[7].value = 0;
    const RunReportData data = smallReport(cycleOf(kOutAndBack), noRamp);
    const std::string fault =
        "工作循环无法计算：segments[0].accel：必须大于 0（取自参数表的 tA）";
    const std::string html = reportHtml(data, {});
    // The fault holds no markup characters, so the text expected in the HTML reads the same as
    // fault. It must sit in the section's only paragraph, right before </body>.
    const std::string escaped = "工作循环无法计算：segments[0].accel：必须大于 0（取自参数表的 tA）";
    EXPECT_NE(html.find("<h2 style=\"page-break-before: always\">工作循环</h2>\n<p>" + escaped + "</p>\n</body>"),
              std::string::npos);
    // A refused cycle yields empty segment and verdict tables, so the fault is the only thing
    // filed.
    EXPECT_TRUE(reportCycleSegments(data).rows.empty());
    EXPECT_TRUE(reportCycleVerdicts(data).rows.empty());
    const std::string csv = reportCsv(data);
    const std::string end = "\r\n工作循环\r\n" + fault + "\r\n";
    // This guard keeps the subtraction below from wrapping around. If the CSV were shorter than
    // the expected ending, substr would throw instead of comparing.
    ASSERT_GT(csv.size(), end.size());
    EXPECT_EQ(csv.substr(csv.size() - end.size()), end);
}

} // namespace
} // namespace servosel
