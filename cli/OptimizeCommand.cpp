/*
 * Runs the optimize command: prepares the parameter set and policy, picks a cycle, finds every
 * motor-and-reducer train that can run it, ranks them and prints them as text, CSV or JSON. The
 * cycle comes from a file, the project or the parameter table's single stroke, and OptimiserCycle
 * keeps which, so a refusal names the right source. The best train per motor is taken from the
 * whole ranking before --top cuts it. An optional ratio scan for one named motor is added to each
 * output form.
 */
#include "Commands.h"

#include "CliInput.h"
#include "CycleCommon.h"
#include "data/NumberText.h"
#include "JsonValues.h"
#include "optimiser/RatioScan.h"
#include "PrintableText.h"
#include "RunSetup.h"
#include "sizing/ExtractInputs.h"
#include "TextTable.h"
#include "i18n/Translate.h"
#include "presentation/CycleErrorText.h"
#include "presentation/OptimiserTables.h"

#include <algorithm>

namespace servosel::cli {

namespace {

nlohmann::json sharesJson(const std::optional<ReducerShares>& shares)
{
    // Null when the candidate carries no reducer shares.
    if (!shares)
        return nullptr;
    return {{"rms", jsonNumber(shares->rms)}, {"peak", jsonNumber(shares->peak)}, {"speed", jsonNumber(shares->speed)}};
}

nlohmann::json candidatesJson(const std::vector<DriveTrainCandidate>& candidates, const ReducerList& reducers)
{
    auto list = nlohmann::json::array();
    for (const DriveTrainCandidate& candidate : candidates) {
        // The motor's own shares stay under "shares"; margin, pass and failures are the train's.
        nlohmann::json entry = verdictJson(candidate.verdict);
        auto failures = nlohmann::json::array();
        for (const std::string_view name : failureNames(candidate))
            failures.push_back(name);
        // at() throws std::out_of_range for an index outside the reducer list rather than reading
        // past it.
        entry["reducer"] = candidate.reducerIndex ? nlohmann::json(reducers.at(*candidate.reducerIndex).model)
                                                  : nlohmann::json(nullptr);
        entry["ratio"] = jsonNumber(candidate.ratio);
        entry["motorPower"] = jsonNumber(candidate.motorPower);
        entry["reducerShares"] = sharesJson(candidate.reducerShares);
        entry["margin"] = jsonNumber(candidate.margin);
        entry["pass"] = candidate.passes();
        entry["failures"] = std::move(failures);
        list.push_back(std::move(entry));
    }
    return list;
}

nlohmann::json scanJson(const RatioScan& scan)
{
    auto ratios = nlohmann::json::array();
    auto margins = nlohmann::json::array();
    auto feasible = nlohmann::json::array();
    // ratios and margins are parallel: the loop runs over ratios' size and reads margins at the
    // same index, so margins must be at least as long.
    for (std::size_t i = 0; i < scan.ratios.size(); ++i) {
        ratios.push_back(jsonNumber(scan.ratios[i]));
        margins.push_back(jsonNumber(scan.margins[i]));
    }
    for (const auto& [from, to] : scan.feasible)
        feasible.push_back({jsonNumber(from), jsonNumber(to)});
    return {
        {"ratios", std::move(ratios)},
        {"margins", std::move(margins)},
        {"feasible", std::move(feasible)},
        {"bestRatio", scan.bestRatio ? jsonNumber(*scan.bestRatio) : nlohmann::json(nullptr)},
    };
}

void printScanText(std::ostream& out, const std::string& motorModel, const RatioScan& scan)
{
    // The model goes through printableText, so control characters in it cannot act on the
    // terminal.
    out << "\n" << translate("OptimizeCommand", "减速比扫描：") << printableText(motorModel) << "\n";
    if (scan.feasible.empty())
        out << translate("OptimizeCommand", "可行范围：无") << "\n";
    for (const auto& [from, to] : scan.feasible)
        out << translate("OptimizeCommand", "可行范围：") << formatNumber(from) << " - " << formatNumber(to) << "\n";
    out << translate("OptimizeCommand", "建议减速比：") << (scan.bestRatio ? formatNumber(*scan.bestRatio) : std::string("-")) << "\n";
}

// The cycle the trains run: the given one, else the table's single stroke.
struct OptimiserCycle {
    // Read by both the train search and the ratio scan; filled from `input` when there is one,
    // else from the table's stroke.
    DutyCycle cycle;
    std::optional<CycleInput> input; // none for the table's stroke
};

UsageError refusal(const OptimiserCycle& cycle, const CycleError& error)
{
    // A file or project cycle goes through cycleRefusal so the message names its file; the table's
    // stroke has no file and is named as such.
    if (cycle.input)
        return cycleRefusal(*cycle.input, error);
    return UsageError(fillIn(translate("OptimizeCommand", "参数表的行程：%1"), {cycleErrorText(error)}));
}

} // namespace

void optimizeCommand(const CommandContext& context, const OptimizeRequest& request)
{
    const PreparedSet prepared = prepareSet(context, request.run);
    const MechanismKind kind = prepared.kind;
    const ReducerList reducers = requireTable(context, loadReducerCatalogue(context.databasePath), "the reducer table");
    const SizingInputs inputs = extractInputs(kind, prepared.set);
    OptimiserCycle cycle;
    cycle.input = chooseCycle(request.cyclePath, request.run, prepared);
    cycle.cycle = cycle.input ? cycle.input->cycle : tableStrokeCycle(kind, inputs);
    const MotorList catalogue = loadCatalogue(context);
    // The scan motor is looked up before the search, so an unknown model is refused before any
    // train is sized.
    const MotorRecord* scanMotor = request.scan ? &findMotor(catalogue, request.scan->motorModel) : nullptr;

    auto found = driveTrainCandidates(kind, inputs, cycle.cycle, catalogue, reducers, prepared.policy);
    // The search fails when the cycle cannot be laid out on this mechanism; that is a usage error,
    // not a data one.
    if (!found)
        throw refusal(cycle, found.error());
    std::vector<DriveTrainCandidate> ranked =
        rankCandidates(std::move(*found), request.objective, request.inertiaTarget);
    // Taken from the full ranking, so with 40 trains and --top 10 the best train of a motor ranked
    // only 25th still appears here.
    const std::vector<DriveTrainCandidate> best = bestPerMotor(ranked);
    // Without --top, or when it is not smaller than the ranking, every train is kept.
    if (request.top && ranked.size() > *request.top)
        ranked.resize(*request.top);

    std::optional<RatioScan> scan;
    if (scanMotor) {
        // The scan runs the named motor over ratios from `from` to `to`, on the same cycle and
        // policy as the search.
        auto scanned = scanRatios(kind, inputs, cycle.cycle, *scanMotor, prepared.policy, request.scan->from,
                                  request.scan->to);
        if (!scanned)
            throw refusal(cycle, scanned.error());
        scan = std::move(*scanned);
    }

    switch (context.format) {
    case OutputFormat::Text:
        context.out << kindCaption(kind) << "\n\n" << translate("OptimizeCommand", "优化目标：") << objectiveName(request.objective) << "\n\n";
        printTable(context.out, optimiserCandidateTable(ranked, reducers, formatNumber));
        context.out << "\n" << translate("OptimizeCommand", "每台电机的最佳组合") << "\n\n";
        printTable(context.out, optimiserCandidateTable(best, reducers, formatNumber));
        if (scan)
            printScanText(context.out, scanMotor->motorModel, *scan);
        break;
    case OutputFormat::Csv:
        // Full precision: the ranked trains, or the one motor's scan.
        context.out << csvForScripts([&] {
            // Only one table fits a CSV, so a scan, when asked for, replaces the ranked trains in
            // the output.
            return scan ? ratioScanTable(*scan, formatRoundTrip)
                        : optimiserCandidateTable(ranked, reducers, formatRoundTrip);
        });
        break;
    case OutputFormat::Json: {
        // JSON holds both lists, the policy actually used and, below, the scan when there is one.
        nlohmann::json document = {
            {"kind", kindNumber(kind)},
            {"policy", toJson(prepared.policy)},
            {"objective", objectiveName(request.objective)},
            {"inertiaTarget", jsonNumber(request.inertiaTarget)},
            {"candidates", candidatesJson(ranked, reducers)},
            {"bestPerMotor", candidatesJson(best, reducers)},
        };
        if (scan)
            document["scan"] = scanJson(*scan);
        writeJson(context.out, document);
        break;
    }
    }
}

} // namespace servosel::cli
