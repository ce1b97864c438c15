/*
 * Runs the params, size, reducers, drives, densities and inertia commands, each from a
 * CommandContext naming the database, the output stream and the format. Each command first gets
 * its data: prepareSet supplies the parameter set and margin policy, loadCatalogue the motors, and
 * requireTable checks database tables. It then writes either JSON through writeJson or text tables
 * through printTable; any format but Json is written as text. The size command sizes on the
 * catalogue into a RunState and derives resistors and machine shares before choosing the output
 * form.
 */
#include "Commands.h"

#include "CliInput.h"
#include "cycle/BrakingResistor.h"
#include "cycle/StrokeMachineShares.h"
#include "data/DriveCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/ReducerCatalogue.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "inertia/InertiaCalculator.h"
#include "JsonValues.h"
#include "PrintableText.h"
#include "RunSetup.h"
#include "sizing/CalculationRun.h"
#include "TextTable.h"
#include "presentation/CalculationReport.h"
#include "presentation/CatalogueView.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/DriveTrainTables.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunTexts.h"
#include "presentation/SuggestionMargins.h"
#include "presentation/ValueRangeText.h"

#include <algorithm>

namespace servosel::cli {

namespace {

void printJson(const CommandContext& context, const nlohmann::json& value)
{
    writeJson(context.out, value);
}

// The braking resistor of each suggested motor over the stroke, in its order.
using StrokeResistors = std::vector<std::optional<BrakingResistor>>;
// The motor-and-drive checks of each suggested motor over the stroke, in its order.
using StrokeMachines = std::vector<std::optional<MachineShares>>;

void printSizeText(const CommandContext& context, MechanismKind kind, const ParameterSet& set,
                   const RunOutcome& outcome, const RunState& state, const StrokeMachines& machines,
                   const StrokeResistors& resistors, const MarginPolicy& policy)
{
    auto& out = context.out;
    // Results are kept per kind and indexed from kind number 1, so kind 1 reads results[0].
    const auto& result = state.results[kindNumber(kind) - 1];
    out << kindCaption(kind) << "\n\n";
    printTable(out, parameterTable(kind, set));
    out << '\n';
    printTable(out, resultsTable(kind, result, outcome.completed));
    out << '\n';
    // An unfinished run shows its stop reason in place of the count text.
    if (!outcome.completed)
        out << runStopText(kind, outcome.stop) << '\n';
    else
        out << runCountText(outcome, state) << '\n';
    // The suggestion table, with each motor's margins, is printed only when some motor was
    // suggested.
    if (!state.suggestedList.empty()) {
        out << '\n';
        printTable(out, suggestionTableWithMargins(state.suggestedList, result, machines, resistors, policy));
    }
    const auto report =
        buildCalculationReport(kind, result, state.firstStageList, state.suggestedList, outcome.completed);
    out << '\n' << report.header << '\n';
    // Each report line goes through printableText; the header is written as it is.
    for (const auto& line : report.lines)
        out << printableText(line) << '\n';
}

// The suggested motors, each with its braking resistor.
nlohmann::json suggestedJson(const MotorList& suggested, const StrokeResistors& resistors)
{
    nlohmann::json motors = toJson(suggested);
    // resistors can be shorter than the suggestion list. A motor past its end gets the JSON of an
    // empty optional, as a motor without a resistor does.
    for (std::size_t i = 0; i < suggested.size(); ++i)
        motors[i]["resistor"] = toJson(i < resistors.size() ? resistors[i] : std::nullopt);
    return motors;
}

// Per suggested motor, the shares of the policy's limits the stroke uses and the largest, and
// the motor-and-drive figures over the stroke (null each without them).
nlohmann::json strokeMarginsJson(const MotorList& suggested, const SizingResult& result,
                                 const StrokeMachines& machines, const MarginPolicy& policy)
{
    auto margins = nlohmann::json::array();
    for (std::size_t i = 0; i < suggested.size(); ++i) {
        // shares keeps every limit's share for this motor, while margin holds worstShare of them
        // as the single figure per motor.
        const LimitShares shares = strokeShares(result, suggested[i], policy);
        nlohmann::json margin = {
            {"motorModel", suggested[i].motorModel},
            {"shares", toJson(shares)},
            {"margin", jsonNumber(worstShare(shares))},
        };
        // Machine figures are merged into the motor's object by update only when the stroke gave
        // them for this motor.
        if (i < machines.size() && machines[i])
            margin.update(machineJson(*machines[i]));
        margins.push_back(std::move(margin));
    }
    return margins;
}

nlohmann::json sizeJson(MechanismKind kind, const ParameterSet& set, const RunOutcome& outcome, const RunState& state,
                        const StrokeMachines& machines, const StrokeResistors& resistors, const MarginPolicy& policy)
{
    const auto& result = state.results[kindNumber(kind) - 1];
    return {
        {"kind", kindNumber(kind)},
        {"caption", kindCaption(kind)},
        {"parameters", toJson(set)},
        {"inputs", toJson(outcome.inputs)},
        {"result", toJson(result, outcome.completed)},
        {"completed", outcome.completed},
        {"message", outcome.completed ? nlohmann::json(nullptr) : nlohmann::json(runStopText(kind, outcome.stop))},
        {"countText", runCountText(outcome, state)},
        {"firstStage", toJson(state.firstStageList)},
        {"suggested", suggestedJson(state.suggestedList, resistors)},
        {"policy", toJson(policy)},
        {"suggestedMargins", strokeMarginsJson(state.suggestedList, result, machines, policy)},
        {"resultsTable", resultsTableRowsJson(resultsTable(kind, result, outcome.completed))},
        {"report",
         toJson(buildCalculationReport(kind, result, state.firstStageList, state.suggestedList, outcome.completed))},
    };
}

void printTableCommand(const CommandContext& context, const TableContent& table)
{
    // Only Json changes the form; Text and Csv both print the text table.
    if (context.format == OutputFormat::Json)
        printJson(context, toJson(table));
    else
        printTable(context.out, table);
}

// Writes the given texts into the value cells of a list, by position.
void fillValues(ShapeList& list, const std::string& values, std::string_view listName)
{
    // Fewer values than rows are allowed. For example, "1,2" on a three-row list sets rows 0 and 1
    // and leaves row 2 as it was, while four values are refused.
    const auto texts = splitList(values);
    if (texts.size() > list.size()) {
        throw UsageError(fillIn(translate("CliUsage", "这个形状的%1表有 %2 行，给了 %3 个值"),
                                {listName, std::to_string(list.size()), std::to_string(texts.size())}));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A value must be a material name from materialList or a number. Only after that is the
        // row's own range checked by its symbol, so the refusal names the first check that failed.
        const bool material = std::find(materialList().begin(), materialList().end(), texts[i]) != materialList().end();
        if (!material && !parseWholeNumber(texts[i]))
            throw UsageError(fillIn(translate("CliUsage", "%1表的第 %2 个值%3：“%4”"),
                                    {listName, std::to_string(i + 1), numberRefusal(texts[i]), texts[i]}));
        const std::string& symbol = list[i].symbol;
        if (!shapeRowTakes(symbol, texts[i]))
            throw UsageError(givenValueOutOfRangeText(symbol, shapeRowRange(symbol), texts[i]));
        // The text is stored as given, not its parsed number.
        list[i].value = texts[i];
    }
}

void requireShapeTables(const CommandContext& context, InertiaShape shape)
{
    const auto& spec = shapeSpec(shape);
    // Both tables of the shape are checked before the calculator is built; requireTable's result
    // is dropped here and only its check matters.
    for (const auto table : {spec.massTable, spec.inertiaTable})
        requireTable(context, loadShapeTable(context.databasePath, table), table);
}

} // namespace

void paramsCommand(const CommandContext& context, MechanismKind kind)
{
    SizeRequest defaults;
    defaults.kind = kind;
    // A request holding only the kind has no project file and no changes, so prepareSet yields
    // that kind's default set.
    const auto set = prepareSet(context, defaults).set;
    if (context.format == OutputFormat::Json)
        printJson(context, {{"kind", kindNumber(kind)}, {"caption", kindCaption(kind)}, {"parameters", toJson(set)}});
    else
        printTable(context.out, parameterTable(kind, set));
}

void sizeCommand(const CommandContext& context, const SizeRequest& request)
{
    const auto [kind, set, cycle, policy] = prepareSet(context, request); // size runs the set alone
    const MotorList catalogue = loadCatalogue(context);
    RunState state;
    const auto outcome = runSizingOnCatalogue(catalogue, kind, set, state);
    const SizingResult& result = state.results[kindNumber(kind) - 1];
    // Resistors and machine shares are worked out for the suggested motors before the format is
    // chosen, so text and JSON report the same figures. The drive table is optional here.
    const StrokeResistors resistors = strokeBrakingResistors(kind, outcome.inputs, result, state.suggestedList,
                                                             loadDrivesIfAny(context), policy.resistorFactor);
    const StrokeMachines machines = strokeMachineShares(kind, outcome.inputs, result, state.suggestedList, policy);
    if (context.format == OutputFormat::Json)
        printJson(context, sizeJson(kind, set, outcome, state, machines, resistors, policy));
    else
        printSizeText(context, kind, set, outcome, state, machines, resistors, policy);
}

void reducersCommand(const CommandContext& context)
{
    const ReducerList reducers = requireTable(context, loadReducerCatalogue(context.databasePath), "the reducer table");
    printTableCommand(context, reducerTable(reducers));
}

void drivesCommand(const CommandContext& context)
{
    const DriveList drives = requireTable(context, loadDriveCatalogue(context.databasePath), "the drive table");
    printTableCommand(context, driveTable(drives));
}

void densitiesCommand(const CommandContext& context)
{
    DensityList densities = requireTable(context, loadDensityTable(context.databasePath), "the density table");
    // Material names are filled in on this copy of the rows, which is why the list is not const.
    applyMaterialNames(densities);
    printTableCommand(context, densityTable(densities));
}

void inertiaCommand(const CommandContext& context, const InertiaRequest& request)
{
    requireShapeTables(context, request.shape);
    // Failures from initialise and refreshShape are only warnings, since requireShapeTables has
    // already checked the two tables the shape needs.
    InertiaCalculator calculator(context.databasePath);
    // The opening shape's tables are read too, as the calculator's window reads them.
    for (const auto& failures : {calculator.initialise(), calculator.refreshShape(request.shape)}) {
        for (const DatabaseError& error : failures)
            context.warnings << "servosel-cli: " << databaseFailureText(error.failure) << '\n';
    }
    // toggleMassKnown flips the calculator's state, so it is called once, and only when the
    // request asks for a known mass.
    if (request.massKnown)
        calculator.toggleMassKnown();
    if (request.masses)
        fillValues(calculator.massList(), *request.masses, translate("CliUsage", "质量"));
    if (request.inertias)
        fillValues(calculator.inertiaList(), *request.inertias, translate("CliUsage", "惯量"));
    // A mass or inertia no body has (from a damaged table, or an inner radius above the outer) is
    // said in its box, as the window says it, and given as no number.
    calculator.computeInertiaFlow();

    // The masses are read from the cells of the inertia list that spec.massCells names, each
    // through readShapeValueCell.
    const auto& spec = shapeSpec(request.shape);
    std::vector<double> masses;
    for (const int row : spec.massCells)
        masses.push_back(readShapeValueCell(calculator.inertiaList()[static_cast<std::size_t>(row)].value));
    const auto& inertia = calculator.lastInertia();

    if (context.format == OutputFormat::Json) {
        // When the calculator holds an impossible-inertia text, every inertia figure is null.
        // Likewise, an impossible-mass text turns the whole masses array into null.
        const bool inertiaStands = calculator.impossibleInertia().empty();
        const auto number = [inertiaStands](double value) { return inertiaStands ? jsonNumber(value) : nullptr; };
        nlohmann::json result = {{"shape", static_cast<int>(request.shape)}, {"inertia", number(inertia.I)}};
        auto massArray = nlohmann::json::array();
        for (const double mass : masses)
            massArray.push_back(jsonNumber(mass));
        result["masses"] = calculator.impossibleMass().empty() ? massArray : nlohmann::json(nullptr);
        // I1 and I2 appear only for a shape with gear parts.
        if (inertia.hasGearParts) {
            result["I1"] = number(inertia.I1);
            result["I2"] = number(inertia.I2);
        }
        result["massText"] = calculatorMassText(calculator);
        result["inertiaText"] = calculatorInertiaText(calculator);
        printJson(context, result);
        return;
    }
    auto& out = context.out;
    // A shape with an empty mass list shows only its inertia table, and the mass text is printed
    // only when it is non-empty.
    if (!calculator.massList().empty()) {
        printTable(out, shapeListContent(calculator.massList()));
        out << '\n';
    }
    printTable(out, shapeListContent(calculator.inertiaList()));
    out << '\n';
    if (const std::string massText = calculatorMassText(calculator); !massText.empty())
        out << massText << "\n\n";
    out << calculatorInertiaText(calculator) << '\n';
}

} // namespace servosel::cli
