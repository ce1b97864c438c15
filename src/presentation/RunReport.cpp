#include "presentation/RunReport.h"

#include "cycle/StrokeMachineShares.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/CsvText.h"
#include "presentation/CycleErrorText.h"
#include "presentation/CycleReport.h"
#include "presentation/CycleTables.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunTexts.h"
#include "presentation/SuggestionMargins.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace servosel {

namespace {

constexpr const char* kReportTitle = QT_TRANSLATE_NOOP("RunReport", "伺服系统选型报告");
// Section titles are the texts of the window's buttons that show the same content.
constexpr const char* kParametersTitle = QT_TRANSLATE_NOOP("RunReport", "使用者参数输入");
constexpr const char* kResultsTitle = QT_TRANSLATE_NOOP("RunReport", "计算结果");
constexpr const char* kReportLinesTitle = QT_TRANSLATE_NOOP("RunReport", "计算过程");
constexpr const char* kSuggestionsTitle = QT_TRANSLATE_NOOP("RunReport", "建议选项");
constexpr const char* kMotionTitle = QT_TRANSLATE_NOOP("RunReport", "运动曲线");
constexpr const char* kTorqueSpeedTitle = QT_TRANSLATE_NOOP("RunReport", "扭矩-转速特性");
constexpr const char* kCycleTitle = QT_TRANSLATE_NOOP("RunReport", "工作循环");
constexpr const char* kWindingTitle = QT_TRANSLATE_NOOP("RunReport", "绕组温度");
constexpr const char* kCycleFaultPrefix = QT_TRANSLATE_NOOP("RunReport", "工作循环无法计算：");

// Widths in CSS pixels the pictures are shown at, at most: a chart spans an A4 page's text
// width; the mechanism sketch takes less.
constexpr int kChartDisplayWidth = 600;
constexpr int kMechanismDisplayWidth = 400;
constexpr std::size_t kTabStop = 8;

// Latin text takes a Latin face: a PDF viewer reads back digits that the CJK faces set with
// their own glyph forms only as gaps. Lines of a fixed least height keep the cells of a table
// row level whatever face a cell needs, so that a page break moves a row as a whole.
constexpr std::string_view kStyle = R"(body {
  font-family: "DejaVu Sans", "Segoe UI", Arial, "Noto Sans CJK SC", "Microsoft YaHei", sans-serif;
  font-size: 9pt;
}
h1 { font-size: 16pt; }
h2 { font-size: 12pt; margin-top: 14pt; }
table { border-collapse: collapse; }
th, td {
  border: 1px solid #888888; padding: 2px 4px; text-align: left; vertical-align: top; line-height: 18px;
}
th { background-color: #e8e8e8; }
table.wide th, table.wide td {
  font-family: "DejaVu Sans Condensed", "Arial Narrow", "Noto Sans CJK SC", "Microsoft YaHei", sans-serif;
  font-size: 7.5pt; line-height: 15px; padding: 2px 3px;
}
table.wider th, table.wider td { font-size: 6.5pt; line-height: 13px; padding: 1px 2px; }
table.widest th, table.widest td { font-size: 5pt; line-height: 11px; padding: 1px 1px; }
pre { font-family: "DejaVu Sans Mono", Consolas, "Noto Sans Mono CJK SC", monospace; font-size: 8pt; }
)";

std::string reportText(const char* source)
{
    return translate("RunReport", source);
}

// "电机：<drive> / <motor>", the line above a chart that names the motor it shows.
std::string motorLine(const MotorRecord& motor)
{
    return fillIn(translate("RunReport", "电机：%1 / %2"), {motor.driveModel, motor.motorModel});
}

std::string escapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Tabs become blanks up to the next tab stop, counted in characters, so that a report line
// looks the same in every viewer.
std::string expandTabs(std::string_view line)
{
    std::string expanded;
    std::size_t column = 0;
    for (const char c : line) {
        if (c == '\t') {
            const std::size_t blanks = kTabStop - column % kTabStop;
            expanded.append(blanks, ' ');
            column += blanks;
            continue;
        }
        expanded += c;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // count a UTF-8 character once
            ++column;
    }
    return expanded;
}

std::string base64(std::string_view bytes)
{
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            encoded += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return encoded;
}

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The size a PNG file states in its header; zero when the bytes are not a PNG.
PixelSize pngSize(std::string_view png)
{
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    if (png.size() < 24 || png.substr(0, kSignature.size()) != kSignature)
        return {};
    const auto readBigEndian = [&png](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k)
            value = (value << 8) | static_cast<unsigned char>(png[at + k]);
        return value;
    };
    const std::uint32_t width = readBigEndian(16);
    const std::uint32_t height = readBigEndian(20);
    if (width == 0 || height == 0 || width > 100000 || height > 100000)
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

void appendImage(std::string& html, std::string_view png, std::string_view alt, int maxWidth)
{
    if (png.empty())
        return;
    html += "<p><img src=\"data:image/png;base64,";
    html += base64(png);
    html += "\" alt=\"";
    html += escapeHtml(alt);
    html += '"';
    // Larger pictures are scaled down to fit the page; a sharper picture prints better.
    const PixelSize size = pngSize(png);
    if (size.width > 0) {
        const int width = std::min(size.width, maxWidth);
        const auto height = static_cast<int>(static_cast<long long>(size.height) * width / size.width);
        html += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + '"';
    }
    html += "></p>\n";
}

void appendHeading(std::string& html, std::string_view title)
{
    html += "<h2>";
    html += escapeHtml(title);
    html += "</h2>\n";
}

void appendParagraph(std::string& html, std::string_view text)
{
    html += "<p>";
    html += escapeHtml(text);
    html += "</p>\n";
}

void appendTable(std::string& html, const TableContent& table)
{
    // The attributes serve renderers that know little CSS; a table of many columns takes a
    // smaller type to fit the page, one of very many a smaller one still, and the suggestions and
    // the verdicts, with their margins, the motor's and drive's checks and the braking resistor,
    // the smallest.
    constexpr std::size_t kWideColumns = 8;
    constexpr std::size_t kWiderColumns = 14;
    constexpr std::size_t kWidestColumns = 22;
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"";
    if (table.columns.size() > kWidestColumns)
        html += " class=\"wide wider widest\">\n<tr>";
    else if (table.columns.size() > kWiderColumns)
        html += " class=\"wide wider\">\n<tr>";
    else
        html += table.columns.size() > kWideColumns ? " class=\"wide\">\n<tr>" : ">\n<tr>";
    for (const ColumnSpec& column : table.columns)
        html += "<th>" + escapeHtml(column.title) + "</th>";
    html += "</tr>\n";
    for (const TableRow& row : table.rows) {
        html += "<tr>";
        for (const std::string& cell : row)
            html += "<td>" + escapeHtml(cell) + "</td>";
        html += "</tr>\n";
    }
    html += "</table>\n";
}

void appendReportLines(std::string& html, const CalculationReport& report)
{
    html += "<pre>";
    html += escapeHtml(expandTabs(report.header));
    for (const std::string& line : report.lines) {
        html += '\n';
        html += escapeHtml(expandTabs(line));
    }
    html += "</pre>\n";
}

const CycleEvaluation* cycleEvaluation(const RunReportData& data)
{
    return data.cycle && data.cycle->evaluated ? &*data.cycle->evaluated : nullptr;
}

// The section of the duty cycle: its figures, segments and verdicts, and the chart of its motor;
// or why the cycle could not be laid out on the run.
void appendCycleSection(std::string& html, const RunReportData& data, const ReportImages& images)
{
    html += "<h2 style=\"page-break-before: always\">" + escapeHtml(reportText(kCycleTitle)) + "</h2>\n";
    const CycleEvaluation* evaluation = cycleEvaluation(data);
    if (evaluation == nullptr) {
        appendParagraph(html, reportText(kCycleFaultPrefix) + cycleErrorText(data.cycle->evaluated.error()));
        return;
    }
    const MotorVerdict* motor = cycleChartVerdict(evaluation->motors, data.cycle->chartMotorIndex);
    appendParagraph(html, cycleSummary(evaluation->plan, motor));
    appendTable(html, reportCycleSegments(data));
    appendTable(html, reportCycleVerdicts(data));
    const bool hasMotor = motor != nullptr && !data.cycle->chartMotor.motorModel.empty();
    appendReportLines(html, cycleCalculationReport(data.kind, evaluation->plan, hasMotor ? motor : nullptr,
                                                   hasMotor ? &data.cycle->chartMotor : nullptr, data.policy));
    if (!images.cycleChartPng.empty()) {
        appendParagraph(html, motorLine(data.cycle->chartMotor));
        appendImage(html, images.cycleChartPng, reportText(kCycleTitle), kChartDisplayWidth);
        appendImage(html, images.cycleTorqueSpeedChartPng, reportText(kTorqueSpeedTitle), kChartDisplayWidth);
        appendImage(html, images.windingChartPng, reportText(kWindingTitle), kChartDisplayWidth);
    }
}

} // namespace

MotorRecord defaultChartMotor(const MotorList& firstStage, const MotorList& suggested)
{
    if (!suggested.empty())
        return suggested.front();
    if (!firstStage.empty())
        return firstStage.front();
    return {};
}

RunReportData runReportData(MechanismKind kind, const ParameterSet& parameters, const RunOutcome& outcome,
                            const RunState& state, const DriveList& drives,
                            const MarginPolicy& policy)
{
    RunReportData data;
    data.kind = kind;
    data.parameters = parameters;
    data.inputs = outcome.inputs;
    if (isMechanism(kind))
        data.result = state.results[kindNumber(kind) - 1];
    data.firstStage = state.firstStageList;
    data.suggested = state.suggestedList;
    data.suggestedMachines = strokeMachineShares(kind, outcome.inputs, data.result, data.suggested, policy);
    data.suggestedResistors = strokeBrakingResistors(kind, outcome.inputs, data.result, data.suggested, drives,
                                                     policy.resistorFactor);
    data.policy = policy;
    data.completed = outcome.completed;
    data.stop = outcome.stop;
    data.countText = runCountText(outcome, state);
    data.chartMotor = defaultChartMotor(state.firstStageList, state.suggestedList);
    return data;
}

TableContent reportParameterTable(const RunReportData& data)
{
    return parameterTable(data.kind, data.parameters);
}

TableContent reportResultsTable(const RunReportData& data)
{
    return resultsTable(data.kind, data.result, data.completed);
}

CalculationReport reportLines(const RunReportData& data)
{
    return buildCalculationReport(data.kind, data.result, data.firstStage, data.suggested, data.completed);
}

TableContent reportSuggestions(const RunReportData& data)
{
    return suggestionTableWithMargins(data.suggested, data.result, data.suggestedMachines, data.suggestedResistors,
                                      data.policy);
}

TableContent reportCycleSegments(const RunReportData& data)
{
    const CycleEvaluation* evaluation = cycleEvaluation(data);
    return evaluation != nullptr ? cycleSegmentTable(evaluation->plan, formatNumber) : TableContent{};
}

TableContent reportCycleVerdicts(const RunReportData& data)
{
    const CycleEvaluation* evaluation = cycleEvaluation(data);
    if (evaluation == nullptr)
        return {};
    return cycleVerdictTable(passingFirst(evaluation->motors), data.cycle->resistors, formatNumber);
}

std::string reportTitle()
{
    return reportText(kReportTitle);
}

std::string reportHtml(const RunReportData& data, const ReportImages& images)
{
    const std::string caption(kindCaption(data.kind));
    // The page names the language it is written in, for screen readers and hyphenation: the tag
    // is translated with the texts.
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + translate("RunReport", "zh-CN") +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    html += escapeHtml(reportTitle() + (caption.empty() ? "" : " - " + caption));
    html += "</title>\n<style>\n";
    html += kStyle;
    html += "</style>\n</head>\n<body>\n<h1>";
    html += escapeHtml(reportTitle());
    html += "</h1>\n";
    appendParagraph(html, translate("RunReport", "机构类型：") + caption);
    appendImage(html, images.mechanismPng, caption, kMechanismDisplayWidth);

    appendHeading(html, reportText(kParametersTitle));
    appendTable(html, reportParameterTable(data));

    appendHeading(html, reportText(kResultsTitle));
    appendTable(html, reportResultsTable(data));
    appendParagraph(html, data.completed ? data.countText : runStopText(data.kind, data.stop));

    appendHeading(html, reportText(kReportLinesTitle));
    appendReportLines(html, reportLines(data));

    appendHeading(html, reportText(kSuggestionsTitle));
    appendTable(html, reportSuggestions(data));

    if (!images.motionChartPng.empty() || !images.torqueSpeedChartPng.empty()) {
        const std::string motor = motorLine(data.chartMotor);
        // The charts start a page of their own rather than leave their heading behind.
        html += "<h2 style=\"page-break-before: always\">" + escapeHtml(reportText(kMotionTitle)) + "</h2>\n";
        appendParagraph(html, motor);
        appendImage(html, images.motionChartPng, reportText(kMotionTitle), kChartDisplayWidth);
        appendHeading(html, reportText(kTorqueSpeedTitle));
        appendParagraph(html, motor);
        appendImage(html, images.torqueSpeedChartPng, reportText(kTorqueSpeedTitle), kChartDisplayWidth);
    }
    if (data.cycle)
        appendCycleSection(html, data, images);
    html += "</body>\n</html>\n";
    return html;
}

std::string reportCsv(const RunReportData& data)
{
    std::string csv = csvTable(reportResultsTable(data)) + "\r\n" + csvTable(reportSuggestions(data));
    if (!data.cycle)
        return csv;
    if (cycleEvaluation(data) == nullptr) {
        const std::string fault = reportText(kCycleFaultPrefix) + cycleErrorText(data.cycle->evaluated.error());
        return csv + "\r\n" + csvRecord({reportText(kCycleTitle)}) + csvRecord({fault});
    }
    return csv + "\r\n" + csvTable(reportCycleSegments(data)) + "\r\n" + csvTable(reportCycleVerdicts(data));
}

} // namespace servosel
