#include "RunSetup.h"

#include "CliInput.h"
#include "DatabaseFailureText.h"
#include "NumberText.h"
#include "ProjectFile.h"
#include "ProjectFileText.h"

namespace servosel::cli {

namespace {

ParameterSet loadDefaults(const CommandContext& context, MechanismKind kind)
{
    return requireTable(context, loadParameterSet(context.databasePath, kind), "the parameter table");
}

PreparedSet fromProject(const SizeRequest& request)
{
    auto opened = openProjectFile(*request.projectPath);
    if (!opened)
        throw UsageError(projectErrorText(opened.error()));
    const MechanismKind kind = opened->kind;
    if (request.kind && *request.kind != kind) {
        throw UsageError("--kind " + std::to_string(kindNumber(*request.kind)) +
                         " contradicts the project file, which is of kind " + std::to_string(kindNumber(kind)) + " (" +
                         std::string(kindCaption(kind)) + ")");
    }
    return {kind, std::move(opened->parameters)};
}

// "the unit of S must be one of 'mm', 'cm', not 'm'"
std::string unitRefusal(MechanismKind kind, std::size_t row, std::string_view unit)
{
    const MechanismRow& described = kindRows(kind)[row];
    std::string accepted;
    for (const std::string_view text : acceptedUnits(described))
        accepted += (accepted.empty() ? "'" : ", '") + std::string(text) + "'";
    return "the unit of " + std::string(described.symbol) + " must be one of " + accepted + ", not '" +
           std::string(unit) + "'";
}

void applyAssignments(ParameterSet& set, MechanismKind kind, const SizeRequest& request)
{
    for (const auto& assignment : request.assignments) {
        const auto [name, text] = splitAssignment(assignment);
        const auto row = findRow(set, name);
        const auto value = parseWholeNumber(text);
        if (!value)
            throw UsageError("the value of " + name + " is not a number: '" + text + "'");
        set[row].value = *value;
    }
    for (const auto& assignment : request.units) {
        const auto [name, unit] = splitAssignment(assignment);
        const auto row = findRow(set, name);
        // The window offers only the row's units; any other text would be read by the byte rules
        // kept for old settings, so "m" as a length would silently mean millimetres.
        if (!rowTakesUnit(kind, row, unit))
            throw UsageError(unitRefusal(kind, row, unit));
        set[row].unit = cutToBytes(unit, kMaxUnitBytes);
    }
}

} // namespace

void failOnTable(const CommandContext& context, const DatabaseError& error, std::string_view what)
{
    printDatabaseFailure(error);
    throw DataError("cannot read " + std::string(what) + " of the settings database " + context.databasePath);
}

PreparedSet prepareSet(const CommandContext& context, const SizeRequest& request)
{
    PreparedSet prepared;
    if (request.projectPath)
        prepared = fromProject(request);
    else if (request.kind)
        prepared = {*request.kind, loadDefaults(context, *request.kind)};
    else
        throw UsageError("give the mechanism with --kind K or a project file with --params FILE");
    applyAssignments(prepared.set, prepared.kind, request);
    return prepared;
}

MotorList loadCatalogue(const CommandContext& context)
{
    return requireTable(context, loadMotorCatalogue(context.databasePath), "the motor catalogue");
}

} // namespace servosel::cli
