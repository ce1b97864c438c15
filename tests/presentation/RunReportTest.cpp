/*
 * Checks the run report: how runReportData gathers a finished run, that the report's tables equal
 * the window's own tables, and how reportCsv and reportHtml write them out. CSV cells are quoted
 * only when needed and marked when a spreadsheet would read them as formulas. HTML escapes every
 * text, expands tabs, stops at a stopped run's message and embeds pictures as data URIs sized to
 * the page.
 */
#include "sizing/CalculationRun.h"
#include "CsvReader.h"
#include "data/NumberText.h"
#include "SampleRuns.h"
#include "TestRuns.h"
#include "presentation/CsvText.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunReport.h"
#include "presentation/SuggestionMargins.h"

#include <gtest/gtest.h>

#include <string>

namespace servosel {
namespace {

using test::CsvRecords;
using test::readCsv;
using test::workedExampleMotor;

// A report with texts that need escaping and quoting, and one first-stage motor that is not
// suggested.
RunReportData sampleReport()
{
    // Only two of the three first-stage motors are suggested, so the calculation report lists a
    // motor that the suggestion table leaves out.
    RunReportData data;
    data.kind = MechanismKind::BallScrew;
    data.parameters = {{"V", 36, "m/min", "工作台移动速度"}, {"S", 300, "mm", "单一行程移动距离"}};
    data.result = test::workedExampleResult();
    // The model names carry <, >, & and quotes to exercise HTML escaping, and CR LF, a comma and
    // quotes to exercise CSV quoting.
    data.firstStage = {workedExampleMotor("SMQ<040>&\"L\"", "SVD2-04A"), workedExampleMotor("SMQ-1\r\n2", "SVD, \"B\""),
                       workedExampleMotor("SMQ-075L", "SVD2-08A")};
    data.suggested = {data.firstStage[0], data.firstStage[1]};
    data.countText = "建议选配组数:2";
    data.chartMotor = data.suggested[0];
    return data;
}

CsvRecords csvOf(const TableContent& table)
{
    // Shapes a table the way reportCsv is expected to write it: one record of column titles, then
    // one record per row.
    CsvRecords records;
    std::vector<std::string> titles;
    for (const ColumnSpec& column : table.columns)
        titles.push_back(column.title);
    records.push_back(titles);
    for (const TableRow& row : table.rows)
        records.push_back(row);
    return records;
}

TEST(RunReport, ChartMotorIsTheFirstSuggestionElseTheFirstCandidate)
{
    const MotorList candidates{workedExampleMotor("M1", "D1"), workedExampleMotor("M2", "D2")};
    // The first suggestion wins even when it is not the first candidate. With no suggestion the
    // first candidate is used, and with no candidates a default MotorRecord.
    EXPECT_EQ(defaultChartMotor(candidates, {candidates[1]}), candidates[1]);
    EXPECT_EQ(defaultChartMotor(candidates, {}), candidates[0]);
    EXPECT_EQ(defaultChartMotor({}, {}), MotorRecord{});
}

TEST(RunReport, DataOfARunTakesTheKindsResultAndLists)
{
    // An inertia ratio far above 15: first stage only for M1.
    const MotorList catalogue{workedExampleMotor("M1", "D1"), workedExampleMotor("M2", "D2").rotorInertia(1e-9)};
    const ParameterSet ballScrew = test::smallBallScrewSet(300);
    const test::HeadlessRun run = test::headlessRunOnCatalogue(catalogue, MechanismKind::BallScrew, ballScrew);
    const RunOutcome& outcome = run.outcome;
    const RunState& state = run.state;
    ASSERT_EQ(state.firstStageList.size(), 1u);

    // Only M1's drive is described: M2 gets no braking resistor.
    const RunReportData data =
        runReportData(MechanismKind::BallScrew, ballScrew, outcome, state, {DriveRecord{"D1", 310, 0, 0, 40, {}}},
                      MarginPolicy{});

    EXPECT_EQ(data.kind, MechanismKind::BallScrew);
    EXPECT_EQ(data.parameters, ballScrew);
    EXPECT_EQ(data.inputs, outcome.inputs);
    EXPECT_EQ(data.result, state.results[0]);
    EXPECT_EQ(data.firstStage, state.firstStageList);
    EXPECT_EQ(data.suggested, state.suggestedList);
    EXPECT_EQ(data.completed, outcome.completed);
    EXPECT_EQ(data.countText, "建议选配组数:" + std::to_string(state.suggestedList.size()));
    EXPECT_EQ(data.chartMotor, defaultChartMotor(state.firstStageList, state.suggestedList));
    EXPECT_EQ(data.chartMotor.motorModel, "M1");
    ASSERT_EQ(data.suggestedResistors.size(), state.suggestedList.size());
    for (std::size_t i = 0; i < state.suggestedList.size(); ++i)
        EXPECT_EQ(data.suggestedResistors[i].has_value(), state.suggestedList[i].driveModel == "D1") << i;
}

TEST(RunReport, TablesAreTheWindowsTables)
{
    const RunReportData data = sampleReport();
    EXPECT_EQ(reportParameterTable(data), parameterTable(data.kind, data.parameters));
    // sampleReport leaves completed at its default, and its results table equals the filled one.
    EXPECT_EQ(reportResultsTable(data), resultsTable(data.kind, data.result, true));
    EXPECT_EQ(reportLines(data), buildCalculationReport(data.kind, data.result, data.firstStage, data.suggested, true));
    EXPECT_EQ(reportSuggestions(data),
              suggestionTableWithMargins(data.suggested, data.result, data.suggestedMachines,
                                         data.suggestedResistors, data.policy));
}

TEST(RunReport, CsvReadsBackAsResultsBlankLineSuggestions)
{
    const RunReportData data = sampleReport();
    const std::string csv = reportCsv(data);
    EXPECT_NE(csv.substr(0, 3), "\xEF\xBB\xBF") << "no byte order mark";

    CsvRecords records;
    ASSERT_TRUE(readCsv(csv, records)) << csv;
    CsvRecords expected = csvOf(reportResultsTable(data));
    // The blank line between the two tables reads back as one record holding a single empty field.
    expected.push_back({""});
    const CsvRecords suggestions = csvOf(reportSuggestions(data));
    expected.insert(expected.end(), suggestions.begin(), suggestions.end());
    EXPECT_EQ(records, expected);
    // The CR LF inside a model name survives the round trip because its cell is quoted.
    EXPECT_EQ(records.back()[1], "SMQ-1\r\n2");
}

struct CsvCase {
    std::vector<std::string> fields;
    std::string text;
};

TEST(RunReport, CsvQuotesOnlyWhatNeedsIt)
{
    // Plain cells stay unquoted, even with spaces or Chinese text. A comma, a quote or a line
    // break forces quotes, and inner quotes are doubled. Every record ends with CR LF, so one
    // empty field gives a bare line end and two give a lone comma.
    const CsvCase cases[] = {
        {{"a", "b c", "电机"}, "a,b c,电机\r\n"},
        {{"a,b"}, "\"a,b\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
        {{""}, "\r\n"},
        {{"", ""}, ",\r\n"},
    };
    for (const CsvCase& c : cases) {
        // Each written record must also read back to the same fields.
        EXPECT_EQ(csvRecord(c.fields), c.text);
        CsvRecords records;
        ASSERT_TRUE(readCsv(c.text, records)) << c.text;
        EXPECT_EQ(records, CsvRecords{c.fields});
    }
}

// A spreadsheet takes a text that starts with =, +, -, @, a tab or a carriage return for a formula;
// OWASP's advice: a single quote in front, in a quoted cell. Numbers stay as they are.
TEST(RunReport, CsvMarksTextsThatLookLikeFormulasButNotNumbers)
{
    // A leading formula character adds the quote and forces quoting even when nothing else needs
    // it. Texts that read as numbers, such as -1.5, +2, -1e-05 and -inf, stay plain, while a lone
    // "-" is marked and an = inside a text is left alone.
    const CsvCase cases[] = {
        {{"=1+2", "+cmd", "-x", "@SUM(A1)"}, "\"'=1+2\",\"'+cmd\",\"'-x\",\"'@SUM(A1)\"\r\n"},
        {{"\tcalc", "\rcalc", "=a,b"}, "\"'\tcalc\",\"'\rcalc\",\"'=a,b\"\r\n"},
        {{"-1.5", "+2", "-1e-05", "-inf", "-", "a=b"}, "-1.5,+2,-1e-05,-inf,\"'-\",a=b\r\n"},
        // A quote that csvCellText would take away gets one more.
        {{"'=x", "''", "'plain"}, "\"''=x\",\"'''\",'plain\r\n"},
    };
    for (const CsvCase& c : cases) {
        EXPECT_EQ(csvRecord(c.fields), c.text);
        CsvRecords records;
        ASSERT_TRUE(readCsv(c.text, records)) << c.text;
        ASSERT_EQ(records.size(), 1u);
        std::vector<std::string> texts;
        for (const std::string& cell : records[0])
            texts.push_back(csvCellText(cell));
        EXPECT_EQ(texts, c.fields);
    }
}

// Counts non-overlapping occurrences: each search resumes just past the previous match.
std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(RunReport, HtmlHoldsTablesAndLinesEscaped)
{
    const RunReportData data = sampleReport();
    const std::string html = reportHtml(data, {});

    // rfind from position 0 can only match at the start, so this checks that the page opens with
    // the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<title>伺服系统选型报告 - 滚珠导螺</title>"), std::string::npos);
    EXPECT_NE(html.find("机构类型：滚珠导螺"), std::string::npos);
    // Every text reaches the page escaped, never as markup.
    EXPECT_EQ(html.find("SMQ<040>"), std::string::npos);
    EXPECT_NE(html.find("<td>SMQ&lt;040&gt;&amp;&quot;L&quot;</td>"), std::string::npos);
    // There is one table each for parameters, results and suggestions.
    EXPECT_EQ(count(html, "<table"), 3u);
    for (const TableContent& table : {reportParameterTable(data), reportResultsTable(data), reportSuggestions(data)}) {
        for (const ColumnSpec& column : table.columns) {
            // Only titled columns are looked for as header cells.
            if (!column.title.empty()) {
                EXPECT_NE(html.find("<th>" + column.title + "</th>"), std::string::npos) << column.title;
            }
        }
    }
    EXPECT_NE(html.find("<td>3000</td>"), std::string::npos);
    EXPECT_NE(html.find("<p>建议选配组数:2</p>"), std::string::npos);

    // Tabs become blanks to the next stop of eight characters.
    EXPECT_EQ(html.find('\t'), std::string::npos);
    // The report's own lines are escaped too, as the > in this comparison shows.
    EXPECT_NE(html.find("\n           Ttyp &gt; TL\n"), std::string::npos);
    EXPECT_NE(html.find("------------滚动导螺 传动装置   Calculation Result of Ball Screw"), std::string::npos);
    // The third first-stage motor is still listed in the calculation report, although it is not
    // suggested.
    EXPECT_NE(html.find("\n  (V)3 : SMQ-075L\n"), std::string::npos);
    EXPECT_NE(html.find("\n  NV = 60 * V / ΔS = 3000(rpm)\n"), std::string::npos);
    EXPECT_EQ(count(html, "<img"), 0u) << "no picture given, none shown";
}

TEST(RunReport, HtmlStopsWithTheNegativeTimeMessage)
{
    RunReportData data = sampleReport();
    // This is a stopped run with no lists and no count text, the state a run halted by a negative
    // constant-speed time leaves behind.
    data.completed = false;
    data.countText.clear();
    data.firstStage.clear();
    data.suggested.clear();
    const std::string html = reportHtml(data, {"", "chart", "chart"});
    EXPECT_NE(html.find("<p>电机定转速时间计算结果为负值，请确保输入值合理！</p>"), std::string::npos);
    // The calculation report stops where the run stopped: after tE comes the message, no formula
    // of a step the run never reached.
    const std::vector<std::string> lines = reportLines(data).lines;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "电机定转速时间计算结果为负值，请确保输入值合理！");
    EXPECT_EQ(lines[lines.size() - 2].rfind("  tE = ", 0), 0u);
    // In the page, the tE line and the message sit on consecutive lines, with tE printed by
    // formatNumber just as in the table.
    EXPECT_NE(html.find("\n  tE = S/V - (tA+tD)/2 = " + formatNumber(data.result.tE) + "(sec)\n电机定转速时间计算结果为负值"), std::string::npos);
    // Nothing past tE appears: neither the tM formula nor the first-stage count.
    EXPECT_EQ(html.find("  tM = "), std::string::npos);
    EXPECT_EQ(html.find("第一阶段筛选出组数"), std::string::npos);

    // The results the run did not reach are empty, in every format.
    const TableContent results = reportResultsTable(data);
    // at() makes a table that is too short fail the test instead of reading past its end.
    ASSERT_EQ(results.rows.at(2).at(0), "NV");
    EXPECT_EQ(results.rows[2][1], "");
    EXPECT_EQ(results.rows[0][1], formatNumber(data.result.dS));
    // The missing value reaches the HTML as an empty cell and the CSV as an empty field.
    EXPECT_NE(html.find("<td>NV</td><td></td>"), std::string::npos);
    const std::string csv = reportCsv(data);
    EXPECT_NE(csv.find("NV,,(rpm)"), std::string::npos);
}

// The PNG signature and an IHDR chunk start of a picture 1200 × 760 pixels.
const std::string kPngHeader("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x04\xb0\0\0\x02\xf8", 24);

// One set of pictures together with the fragments its page must contain.
struct PictureCase {
    const char* name;
    ReportImages images;
    std::vector<std::string> expected;
};

TEST(RunReport, PicturesAreDataUrisScaledToThePage)
{
    // One, two and three bytes cover base64 output with two, one and no padding characters. The
    // chart is scaled to 600 wide while keeping its ratio, 760 · 600 / 1200 = 380, and its caption
    // names the chart motor's drive followed by its escaped model.
    const PictureCase cases[] = {
        {"one byte", {"M", "", ""}, {"src=\"data:image/png;base64,TQ==\" alt=\"滚珠导螺\">"}},
        {"two bytes", {"Ma", "", ""}, {"src=\"data:image/png;base64,TWE=\""}},
        {"three bytes", {"Man", "", ""}, {"src=\"data:image/png;base64,TWFu\""}},
        {"a chart of 1200 × 760 pixels shown 600 wide",
         {"", kPngHeader, ""},
         {"src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAABLAAAAL4\" alt=\"运动曲线\" width=\"600\" height=\"380\">",
          "电机：SVD2-04A / SMQ&lt;040&gt;&amp;&quot;L&quot;"}},
    };
    const RunReportData data = sampleReport();
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html = reportHtml(data, c.images);
        // Each case supplies a single picture, so the page must hold exactly one img.
        EXPECT_EQ(count(html, "<img"), 1u);
        for (const std::string& part : c.expected)
            EXPECT_NE(html.find(part), std::string::npos) << part;
    }
}

} // namespace
} // namespace servosel
