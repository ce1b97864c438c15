/*
 * Builds what a sizing run needs from the command line: the mechanism kind and parameter set, from
 * a project file or the database defaults, then --set values and --unit texts on top, then the
 * margin policy. It also chooses the cycle and loads the motor and drive catalogues. A bad input
 * becomes a UsageError and an unreadable settings database a DataError, each worded to name the
 * file or option at fault. chooseCycle reads the kind and the project's cycle from prepareSet's
 * result, so prepareSet comes first.
 */
#include "RunSetup.h"

#include "catalogue/CombinedCatalogue.h"
#include "CliInput.h"
#include "PrintableText.h"
#include "cycle/CycleFile.h"
#include "cycle/ProjectCycle.h"
#include "data/NumberText.h"
#include "data/ProjectFile.h"
#include "data/StorageFailure.h"
#include "i18n/Translate.h"
#include "policy/PolicyFile.h"
#include "presentation/CycleErrorText.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/FileErrorText.h"
#include "presentation/PolicyErrorText.h"
#include "presentation/ProjectFileText.h"
#include "presentation/UserCatalogueText.h"
#include "presentation/ValueRangeText.h"

namespace servosel::cli {

namespace {

ParameterSet loadDefaults(const CommandContext& context, MechanismKind kind)
{
    // requireTable turns a failed read into a DataError through failOnTable, naming the parameter
    // table.
    return requireTable(context, loadParameterSet(context.databasePath, kind), "the parameter table");
}

PreparedSet fromProject(const SizeRequest& request)
{
    auto opened = openProjectFile(*request.projectPath);
    if (!opened)
        throw UsageError(projectErrorText(opened.error()));
    const MechanismKind kind = opened->kind;
    // The project decides the kind; --kind is allowed only when it agrees, and a mismatch names
    // both numbers and the project's caption.
    if (request.kind && *request.kind != kind) {
        throw UsageError(fillIn(translate("CliUsage", "--kind %1 与项目文件不符，项目文件的机构类型是 %2（%3）"),
                                {std::to_string(kindNumber(*request.kind)), std::to_string(kindNumber(kind)),
                                 kindCaption(kind)}));
    }
    // No cycle yet; it and the policy are filled below only when the project holds them, else the
    // policy keeps its default.
    PreparedSet prepared{kind, std::move(opened->parameters), std::nullopt};
    if (opened->cycle) {
        auto cycle = projectCycle(*opened->cycle, kind);
        if (!cycle)
            throw UsageError(*request.projectPath + ": " + cycleErrorText(cycle.error()));
        prepared.cycle = std::move(*cycle);
    }
    if (opened->policy) {
        auto policy = projectPolicy(*opened->policy);
        if (!policy)
            throw UsageError(*request.projectPath + ": " + policyErrorText(policy.error()));
        prepared.policy = *policy;
    }
    return prepared;
}

// --policy FILE in place of what the run had, then each --margin on top, then --supply.
void applyPolicy(MarginPolicy& policy, const SizeRequest& request)
{
    // A policy file replaces the whole policy the project or default gave, not just the keys it
    // holds.
    if (request.policyPath) {
        auto read = openPolicyFile(*request.policyPath);
        if (!read) {
            // A file that cannot be read is named by the error itself.
            const PolicyFault fault = read.error().fault;
            // Read and size errors already name the file, so the path is added only for faults in
            // its content.
            const bool aboutTheFile = fault == PolicyFault::CannotRead || fault == PolicyFault::TooLarge;
            throw UsageError((aboutTheFile ? "" : *request.policyPath + ": ") + policyErrorText(read.error()));
        }
        policy = *read;
    }
    // Applied in order, so a later --margin for the same key overrides an earlier one and the
    // file.
    for (const std::string& margin : request.margins) {
        if (auto problem = assignPolicyValue(policy, margin))
            throw UsageError("--margin " + policyErrorText(*problem));
    }
    if (request.supply) {
        if (auto problem = assignPolicyValue(policy, "supply=" + *request.supply)) {
            // Set so the message names --supply, which the user typed, rather than the "supply="
            // assignment built here.
            problem->place = "--supply";
            throw UsageError(policyErrorText(*problem));
        }
    }
}

// "the unit of S must be one of 'mm', 'cm', not 'm'"
std::string unitRefusal(MechanismKind kind, std::size_t row, std::string_view unit)
{
    const MechanismRow& described = kindRows(kind)[row];
    std::string accepted;
    for (const std::string_view text : acceptedUnits(described))
        accepted += (accepted.empty() ? "'" : ", '") + std::string(text) + "'";
    return fillIn(translate("CliUsage", "%1 的单位应为 %2 之一，不能是“%3”"), {described.symbol, accepted, unit});
}

void applyAssignments(ParameterSet& set, MechanismKind kind, const SizeRequest& request)
{
    // Values go in before units, each assignment in turn, so the last --set of a row wins.
    for (const auto& assignment : request.assignments) {
        const auto [name, text] = splitAssignment(assignment);
        const auto row = findRow(set, name);
        const auto value = parseWholeNumber(text);
        if (!value)
            throw UsageError(valueRefusal(name, text));
        // A number that parses but lies outside the row's range is refused with the row's range
        // text.
        if (!rowTakesValue(kind, row, *value))
            throw UsageError("--set " + givenValueOutOfRangeText(kind, row, text));
        set[row].value = *value;
    }
    for (const auto& assignment : request.units) {
        const auto [name, unit] = splitAssignment(assignment);
        const auto row = findRow(set, name);
        // The window offers only the row's units; any other text would be read by the byte rules
        // kept for old settings, so "m" as a length would silently mean millimetres.
        if (!rowTakesUnit(kind, row, unit))
            throw UsageError(unitRefusal(kind, row, unit));
        // The accepted unit is cut to kMaxUnitBytes before being stored.
        set[row].unit = cutToBytes(unit, kMaxUnitBytes);
    }
}

} // namespace

// Always throws: a missing table gets its own message, any other failure the database path and,
// where known, the storage fault.
void failOnTable(const CommandContext& context, const DatabaseError& error, std::string_view what)
{
    if (isMissingTable(error)) {
        throw DataError("cannot read " + std::string(what) + ": the settings database " + context.databasePath +
                        " has no table " + error.table + " (a file made before the table was added)");
    }
    // A file the user may not read is said as such, not as a damaged one.
    const auto storage = storageFailure(error.sqliteCode, error.systemErrno);
    throw DataError("cannot read " + std::string(what) + " of the settings database " + context.databasePath +
                    (storage ? " (" + fileErrorText(*storage) + ")" : std::string()));
}

PreparedSet prepareSet(const CommandContext& context, const SizeRequest& request)
{
    PreparedSet prepared;
    // A project file wins over --kind, which fromProject checks against the project's kind.
    if (request.projectPath)
        prepared = fromProject(request);
    else if (request.kind)
        prepared = {*request.kind, loadDefaults(context, *request.kind)};
    else
        throw UsageError(translate("CliUsage", "请用 --kind K 给出机构类型，或用 --params FILE 给出项目文件"));
    // Assignments and policy come after the base set in both cases, so the command line always has
    // the last word.
    applyAssignments(prepared.set, prepared.kind, request);
    applyPolicy(prepared.policy, request);
    return prepared;
}

std::optional<CycleInput> chooseCycle(const std::optional<std::string>& cyclePath, const SizeRequest& run,
                                      const PreparedSet& prepared)
{
    // A --cycle file takes precedence over a cycle held in the project.
    if (cyclePath) {
        auto cycle = openCycleFile(*cyclePath, prepared.kind);
        if (!cycle) {
            // A file that cannot be read is named by the error itself.
            const bool aboutTheFile =
                cycle.error().fault == CycleFault::CannotRead || cycle.error().fault == CycleFault::TooLarge;
            if (aboutTheFile)
                throw UsageError(cycleErrorText(cycle.error()));
            // fromProject is false, so the error is worded for a standalone cycle file named by
            // the path.
            throw cycleRefusal({{}, *cyclePath, false}, cycle.error());
        }
        return CycleInput{std::move(*cycle), *cyclePath, false};
    }
    if (prepared.cycle)
        return CycleInput{*prepared.cycle, run.projectPath.value_or(std::string()), true};
    return std::nullopt;
}

UsageError cycleRefusal(const CycleInput& input, const CycleError& error)
{
    // "cycle.json: segments[2].accel: must be greater than 0"
    return UsageError(input.file + ": " + cycleErrorText(input.fromProject ? inProject(error) : error));
}

MotorList loadCatalogue(const CommandContext& context)
{
    CombinedCatalogue catalogue = loadCombinedCatalogue(context.databasePath, context.userCataloguePath);
    // Only the shipped catalogue's failure stops the run; user catalogue problems and machine data
    // faults are warnings and the run goes on.
    if (catalogue.shippedError)
        failOnTable(context, *catalogue.shippedError, "the motor catalogue");
    const std::string warning = userCatalogueWarningText(catalogue);
    if (!warning.empty())
        context.warnings << "servosel-cli: " << printableText(warning, LineBreaks::Kept) << '\n';
    for (const std::string& line : machineDataFaultLines(machineDataFaults(context.databasePath)))
        context.warnings << "servosel-cli: " << printableText(line, LineBreaks::Kept) << '\n';
    return std::move(catalogue.motors);
}

DriveList loadDrivesIfAny(const CommandContext& context)
{
    auto loaded = loadDriveCatalogue(context.databasePath);
    // A database without a drive table yields an empty list, not an error; any other failure still
    // goes through requireTable.
    if (!loaded && isMissingTable(loaded.error()))
        return {};
    return requireTable(context, std::move(loaded), "the drive table");
}

} // namespace servosel::cli
