#include "Commands.h"

#include "CalculationReport.h"
#include "CalculationRun.h"
#include "CatalogueView.h"
#include "CliInput.h"
#include "ComputeQuantities.h"
#include "InertiaCalculator.h"
#include "JsonValues.h"
#include "MotorCatalogue.h"
#include "NumberText.h"
#include "ParameterTable.h"
#include "ResultsTable.h"
#include "SuggestionTable.h"
#include "TextTable.h"

#include <algorithm>

namespace servosel::cli {

namespace {

void printJson(const CommandContext& context, const nlohmann::json& value)
{
    context.out << value.dump(2) << '\n';
}

ParameterSet loadDefaults(const CommandContext& context, MechanismKind kind)
{
    ParameterSet set;
    if (loadParameterSet(context.databasePath, kind, set) != 0)
        throw DataError("cannot read the parameter table of the settings database " + context.databasePath);
    return set;
}

void applyRequest(ParameterSet& set, const SizeRequest& request)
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
        set[findRow(set, name)].unit = cutToBytes(unit, kMaxUnitBytes);
    }
}

void printSizeText(const CommandContext& context, MechanismKind kind, const ParameterSet& set,
                   const RunOutcome& outcome, const RunState& state)
{
    auto& out = context.out;
    const auto& result = state.results[kindNumber(kind) - 1];
    out << kindCaption(kind) << "\n\n";
    printTable(out, parameterTable(kind, set));
    out << '\n';
    printTable(out, resultsTable(kind, result));
    out << '\n';
    if (!outcome.completed)
        out << kNegativeTimeMessage << '\n';
    else
        out << outcome.countText << '\n';
    if (!state.suggestedList.empty()) {
        out << '\n';
        printTable(out, suggestionTable(state.suggestedList));
    }
    const auto report = buildCalculationReport(kind, result, state.firstStageList, state.suggestedList);
    out << '\n' << report.header << '\n';
    for (const auto& line : report.lines)
        out << line << '\n';
}

nlohmann::json sizeJson(MechanismKind kind, const ParameterSet& set, const RunOutcome& outcome, const RunState& state)
{
    const auto& result = state.results[kindNumber(kind) - 1];
    return {
        {"kind", kindNumber(kind)},
        {"caption", kindCaption(kind)},
        {"parameters", toJson(set)},
        {"inputs", toJson(outcome.inputs)},
        {"result", toJson(result)},
        {"completed", outcome.completed},
        {"message", outcome.completed ? nlohmann::json(nullptr) : nlohmann::json(kNegativeTimeMessage)},
        {"countText", outcome.countText},
        {"firstStage", toJson(state.firstStageList)},
        {"suggested", toJson(state.suggestedList)},
        {"resultsTable", resultsTable(kind, result).rows},
        {"report", toJson(buildCalculationReport(kind, result, state.firstStageList, state.suggestedList))},
    };
}

void printTableCommand(const CommandContext& context, const TableContent& table)
{
    if (context.format == OutputFormat::Json)
        printJson(context, toJson(table));
    else
        printTable(context.out, table);
}

// Writes the given texts into the value cells of a list, by position.
void fillValues(ShapeList& list, const std::string& values, std::string_view listName)
{
    const auto texts = splitList(values);
    if (texts.size() > list.size()) {
        throw UsageError("the " + std::string(listName) + " list of this shape has " + std::to_string(list.size()) +
                         " rows, " + std::to_string(texts.size()) + " values given");
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool material = std::find(materialList().begin(), materialList().end(), texts[i]) != materialList().end();
        if (!material && !parseWholeNumber(texts[i]))
            throw UsageError("value " + std::to_string(i + 1) + " of the " + std::string(listName) +
                             " list is not a number: '" + texts[i] + "'");
        list[i].value = texts[i];
    }
}

TableContent shapeListTable(const ShapeList& list)
{
    TableContent table;
    for (const auto& column : shapeListColumns())
        table.columns.push_back({std::string(column.title), column.width});
    for (const auto& row : list)
        table.rows.push_back({row.symbol, row.value, row.unit, row.description, row.extra});
    return table;
}

void requireShapeTables(const CommandContext& context, InertiaShape shape)
{
    const auto& spec = shapeSpec(shape);
    for (const auto table : {spec.massTable, spec.inertiaTable}) {
        std::vector<ShapeTableRow> rows;
        if (loadShapeTable(context.databasePath, table, rows) != 0)
            throw DataError("cannot read " + std::string(table) + " of the settings database " + context.databasePath);
    }
}

} // namespace

void paramsCommand(const CommandContext& context, MechanismKind kind)
{
    const auto set = loadDefaults(context, kind);
    if (context.format == OutputFormat::Json)
        printJson(context, {{"kind", kindNumber(kind)}, {"caption", kindCaption(kind)}, {"parameters", toJson(set)}});
    else
        printTable(context.out, parameterTable(kind, set));
}

void sizeCommand(const CommandContext& context, const SizeRequest& request)
{
    auto set = loadDefaults(context, request.kind);
    applyRequest(set, request);
    RunState state;
    const auto outcome = runSizing(context.databasePath, request.kind, set, state);
    if (context.format == OutputFormat::Json)
        printJson(context, sizeJson(request.kind, set, outcome, state));
    else
        printSizeText(context, request.kind, set, outcome, state);
}

void catalogueCommand(const CommandContext& context)
{
    MotorList catalogue;
    if (loadMotorCatalogue(context.databasePath, catalogue) != 0)
        throw DataError("cannot read the motor catalogue of the settings database " + context.databasePath);
    printTableCommand(context, catalogueTable(catalogue));
}

void densitiesCommand(const CommandContext& context)
{
    DensityList densities;
    if (loadDensityTable(context.databasePath, densities) != 0)
        throw DataError("cannot read the density table of the settings database " + context.databasePath);
    applyMaterialNames(densities);
    printTableCommand(context, densityTable(densities));
}

void inertiaCommand(const CommandContext& context, const InertiaRequest& request)
{
    requireShapeTables(context, request.shape);
    InertiaCalculator calculator(context.databasePath);
    calculator.initialise();
    calculator.refreshShape(request.shape);
    if (request.massKnown)
        calculator.toggleMassKnown();
    if (request.masses)
        fillValues(calculator.massList(), *request.masses, "mass");
    if (request.inertias)
        fillValues(calculator.inertiaList(), *request.inertias, "inertia");
    calculator.computeInertiaFlow();

    const auto& spec = shapeSpec(request.shape);
    std::vector<double> masses;
    for (const int row : spec.massCells)
        masses.push_back(readValueCell(calculator.inertiaList()[static_cast<std::size_t>(row)].value));
    const auto& inertia = calculator.lastInertia();

    if (context.format == OutputFormat::Json) {
        nlohmann::json result = {{"shape", static_cast<int>(request.shape)}, {"inertia", jsonNumber(inertia.I)}};
        auto massArray = nlohmann::json::array();
        for (const double mass : masses)
            massArray.push_back(jsonNumber(mass));
        result["masses"] = massArray;
        if (inertia.hasGearParts) {
            result["I1"] = jsonNumber(inertia.I1);
            result["I2"] = jsonNumber(inertia.I2);
        }
        result["massText"] = calculator.massText();
        result["inertiaText"] = calculator.inertiaText();
        printJson(context, result);
        return;
    }
    auto& out = context.out;
    if (!calculator.massList().empty()) {
        printTable(out, shapeListTable(calculator.massList()));
        out << '\n';
    }
    printTable(out, shapeListTable(calculator.inertiaList()));
    out << '\n';
    if (!calculator.massText().empty())
        out << calculator.massText() << "\n\n";
    out << calculator.inertiaText() << '\n';
}

} // namespace servosel::cli
