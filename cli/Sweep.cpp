/*
 * Runs the sweep command: parses --vary NAME=FROM:TO:STEPS, spreads the values evenly over that
 * range, and runs one sizing calculation per value on the prepared parameter set, all against one
 * motor catalogue. Each step records NV, TL and JL, the number of suggested motors and the
 * suggested motor of least power. sweepCommand checks both ends against the row's range before
 * loading the catalogue. It then writes the steps as a text table, as CSV with round-trip numbers,
 * or as JSON.
 */
#include "Sweep.h"

#include "CliInput.h"
#include "Commands.h"
#include "data/NumberText.h"
#include "JsonValues.h"
#include "RunSetup.h"
#include "presentation/ValueRangeText.h"
#include "sizing/CalculationRun.h"
#include "TextTable.h"
#include "i18n/Translate.h"

#include <charconv>
#include <cmath>

namespace servosel::cli {

namespace {

// Every --vary refusal quotes the whole argument as given, followed by the specific reason.
UsageError badVary(std::string_view text, const std::string& why)
{
    return UsageError(fillIn(translate("CliUsage", "--vary 应为 NAME=FROM:TO:STEPS，给的是“%1”：%2"), {text, why}));
}

// Strict less-than keeps the first of several motors of equal power; an empty list gives an empty
// name.
std::string smallestByPower(const MotorList& suggested)
{
    const MotorRecord* smallest = nullptr;
    for (const MotorRecord& motor : suggested) {
        if (!smallest || motor.power < smallest->power)
            smallest = &motor;
    }
    return smallest ? smallest->motorModel : std::string();
}

// The sweep as a table: the varied value, NV, TL, JL, the count and the motor; `number`
// writes the values.
TableContent sweepTable(const std::string& valueTitle, const std::vector<SweepStep>& steps,
                        std::string (*number)(double))
{
    TableContent table;
    table.columns = {{valueTitle, 0},      {"NV(rpm)", 0},      {"TL(N.m)", 0},
                     {"JL(kg*m^2)", 0},   {translate("Sweep", "建议选配组数"), 0},
                     {translate("Sweep", "功率最小的建议电机"), 0}};
    table.rows.reserve(steps.size());
    for (const SweepStep& step : steps) {
        // An incomplete step shows only its value, with blank cells in place of the zeros the step
        // still holds.
        if (step.completed) {
            table.rows.push_back({number(step.value), number(step.NV), number(step.TL), number(step.JL),
                                  std::to_string(step.suggestions), step.smallestMotor});
        } else {
            table.rows.push_back({number(step.value), "", "", "", "", ""});
        }
    }
    return table;
}

// The `vary` object repeats the parsed range with the row index and its unit.
nlohmann::json sweepJson(MechanismKind kind, const VaryRange& range, std::size_t row, const std::string& unit,
                         const std::vector<SweepStep>& steps)
{
    auto rows = nlohmann::json::array();
    for (const SweepStep& step : steps) {
        // Incomplete steps give null NV, TL and JL, but still carry their default suggestions (0)
        // and an empty motor name.
        const auto computed = [&](double value) { return step.completed ? jsonNumber(value) : nlohmann::json(); };
        rows.push_back({{"value", jsonNumber(step.value)},
                        {"completed", step.completed},
                        {"NV", computed(step.NV)},
                        {"TL", computed(step.TL)},
                        {"JL", computed(step.JL)},
                        {"suggestions", step.suggestions},
                        {"smallestMotor", step.smallestMotor}});
    }
    return {
        {"kind", kindNumber(kind)},
        {"caption", kindCaption(kind)},
        {"vary",
         {{"name", range.name},
          {"row", row},
          {"unit", unit},
          {"from", jsonNumber(range.from)},
          {"to", jsonNumber(range.to)},
          {"steps", range.steps}}},
        {"rows", std::move(rows)},
    };
}

} // namespace

VaryRange parseVary(std::string_view text)
{
    const auto equals = text.find('=');
    // An '=' in first place leaves NAME empty, so it is refused like a missing '='.
    if (equals == std::string_view::npos || equals == 0)
        throw badVary(text, translate("CliUsage", "缺少 NAME="));
    VaryRange range;
    range.name = std::string(text.substr(0, equals));

    std::vector<std::string> parts;
    // Each colon ends a part and the text after the last colon is the final part. For example,
    // "V=1:2:" gives "1", "2" and "", and the empty STEPS is refused below.
    for (std::string_view rest = text.substr(equals + 1);;) {
        const auto colon = rest.find(':');
        parts.emplace_back(rest.substr(0, colon));
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon + 1);
    }
    if (parts.size() != 3)
        throw badVary(text, translate("CliUsage", "要有 FROM:TO:STEPS 三部分"));
    const auto from = parseWholeNumber(parts[0]);
    const auto to = parseWholeNumber(parts[1]);
    if (!from)
        throw badVary(text, fillIn(translate("CliUsage", "FROM %1"), {numberRefusal(parts[0])}));
    if (!to)
        throw badVary(text, fillIn(translate("CliUsage", "TO %1"), {numberRefusal(parts[1])}));
    range.from = *from;
    range.to = *to;

    const std::string& stepsText = parts[2];
    std::size_t steps = 0;
    // from_chars into an unsigned type takes no sign or spaces. It stops at the first non-digit,
    // so "5x" leaves `end` short and is refused; a count too large for size_t gives an error code.
    const auto [end, error] = std::from_chars(stepsText.data(), stepsText.data() + stepsText.size(), steps);
    if (stepsText.empty() || error != std::errc() || end != stepsText.data() + stepsText.size() || steps < 1 ||
        steps > kMaxSweepSteps)
        throw badVary(text, fillIn(translate("CliUsage", "STEPS 应为 1 到 %1 的整数"), {std::to_string(kMaxSweepSteps)}));
    range.steps = steps;
    return range;
}

// The values are spaced evenly with both ends included. For example, from 0 to 10 in 3 steps gives
// last = 2 and fractions 0, 0.5 and 1, so the values are 0, 5 and 10.
std::vector<double> sweepValues(const VaryRange& range)
{
    std::vector<double> values;
    values.reserve(range.steps);
    // A single step would make `last` zero below, so FROM is returned alone.
    if (range.steps == 1) {
        values.push_back(range.from);
        return values;
    }
    // lerp gives both ends exactly and cannot overflow between two finite ends.
    const auto last = static_cast<double>(range.steps - 1);
    for (std::size_t i = 0; i < range.steps; ++i)
        values.push_back(std::lerp(range.from, range.to, static_cast<double>(i) / last));
    return values;
}

std::vector<SweepStep> runSweep(const MotorList& catalogue, MechanismKind kind, ParameterSet set, std::size_t row,
                                const std::vector<double>& values)
{
    std::vector<SweepStep> steps;
    steps.reserve(values.size());
    // One RunState is reused for every step; its results and suggested list are read right after
    // each run, so each step takes what that run left.
    RunState state;
    for (const double value : values) {
        // `set` is a copy, so the caller's parameter set keeps its value.
        set[row].value = value;
        const RunOutcome outcome = runSizingOnCatalogue(catalogue, kind, set, state);
        // Results are held per kind and indexed from zero, hence the subtraction from kindNumber.
        const SizingResult& result = state.results[kindNumber(kind) - 1];
        SweepStep& step = steps.emplace_back();
        step.value = value;
        step.completed = outcome.completed;
        if (outcome.completed) {
            step.NV = result.NV;
            step.TL = result.TL;
            step.JL = result.JL;
            step.suggestions = state.suggestedList.size();
            step.smallestMotor = smallestByPower(state.suggestedList);
        }
    }
    return steps;
}

void sweepCommand(const CommandContext& context, const SweepRequest& request)
{
    const VaryRange range = parseVary(request.vary);
    auto [kind, set, cycle, policy] = prepareSet(context, request.run); // a sweep varies the set alone
    const std::size_t row = findRow(set, range.name);
    // A row's range is one interval, so with both ends inside it every step between is too.
    for (const double end : {range.from, range.to}) {
        if (!rowTakesValue(kind, row, end))
            throw UsageError("--vary " + givenValueOutOfRangeText(kind, row, formatRoundTrip(end)));
    }
    // The catalogue is read once, after the arguments have been checked, and shared by every step.
    const MotorList catalogue = loadCatalogue(context);
    const auto steps = runSweep(catalogue, kind, set, row, sweepValues(range));

    const ParamRow& varied = set[row];
    std::string valueTitle = varied.name;
    // A unit that is empty or only spaces adds no parentheses; for example, row V with unit m/min
    // gives "V(m/min)".
    if (varied.unit.find_first_not_of(' ') != std::string::npos)
        valueTitle += "(" + varied.unit + ")";
    switch (context.format) {
    case OutputFormat::Text:
        printTable(context.out, sweepTable(valueTitle, steps, formatNumber));
        break;
    case OutputFormat::Csv:
        // Full precision: a spreadsheet or a plot reads these back.
        context.out << csvForScripts([&] { return sweepTable(valueTitle, steps, formatRoundTrip); });
        break;
    case OutputFormat::Json:
        writeJson(context.out, sweepJson(kind, range, row, varied.unit, steps));
        break;
    }
}

} // namespace servosel::cli
