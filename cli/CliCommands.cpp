#include "CliCommand.h"

#include "CliInput.h"
#include "i18n/Translate.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

namespace servosel::cli {

namespace {

using Values = OptionValues;

void addKindOption(CLI::App& command, Values& values)
{
    command.add_option("--kind", values.kind, "1 to 4, or ball-screw, rack-pinion, roller, conveyor")->required();
}

// The options that say what a calculation runs on.
void addRunOptions(CLI::App& command, Values& values)
{
    command.add_option("--kind", values.kind,
                       "1 to 4, or ball-screw, rack-pinion, roller, conveyor (default: the kind of --params)");
    command.add_option("--params", values.projectPath, translate("CliApp", "a project file saved by the window (\"保存\")"));
    command.add_option("--set", values.assignments, "NAME=VALUE: a row's value (NAME as shown, or its index)");
    command.add_option("--unit", values.units, "NAME=UNIT: one of the units the window offers for the row");
}

// The options of the margin policy, for the commands that judge motors by it.
void addPolicyOptions(CLI::App& command, Values& values)
{
    command.add_option("--policy", values.policyPath,
                       "a margin policy file (JSON) (default: the policy of --params, else the defaults)");
    command.add_option("--margin", values.margins,
                       "NAME=VALUE: a policy value (rms, peak, speed in %, inertia, ambient in °C, resistorFactor)");
}

void addRunAndPolicyOptions(CLI::App& command, Values& values)
{
    addRunOptions(command, values);
    addPolicyOptions(command, values);
}

SizeRequest runRequest(const CLI::App& command, const Values& values)
{
    SizeRequest request;
    if (command.count("--kind") > 0)
        request.kind = parseKind(values.kind);
    if (command.count("--params") > 0)
        request.projectPath = values.projectPath;
    request.assignments = values.assignments;
    request.units = values.units;
    if (command.get_option_no_throw("--policy") != nullptr && command.count("--policy") > 0)
        request.policyPath = values.policyPath;
    if (command.get_option_no_throw("--margin") != nullptr)
        request.margins = values.margins;
    return request;
}

std::optional<std::string> givenText(const CLI::App& command, const char* option, const std::string& value)
{
    return command.count(option) > 0 ? std::optional<std::string>(value) : std::nullopt;
}

// Its own --format names the file type; the global --format before the command stays what it is
// everywhere.
void addExportOptions(CLI::App& command, Values& values)
{
    addRunAndPolicyOptions(command, values);
    command.add_option("--format", values.reportType, "pdf, html or csv")
        ->required()
        ->check(CLI::IsMember({"pdf", "html", "csv"}));
    command.add_option("--output", values.outputPath, "the file to write")->required();
    command.add_option("--cycle", values.cyclePath,
                       "a cycle file (JSON): the report gains the duty cycle's section (default: the "
                       "cycle of --params)");
}

ReportType reportType(const std::string& text)
{
    return text == "html" ? ReportType::Html : text == "csv" ? ReportType::Csv : ReportType::Pdf;
}

void runExport(const CommandContext& context, const CLI::App& command, const Values& values)
{
    exportCommand(context, {runRequest(command, values), reportType(values.reportType), values.outputPath,
                            givenText(command, "--cycle", values.cyclePath)});
}

void addSweepOptions(CLI::App& command, Values& values)
{
    addRunOptions(command, values);
    command.add_option("--vary", values.vary, "NAME=FROM:TO:STEPS: STEPS values from FROM to TO, both included")
        ->required();
}

void addCycleOptions(CLI::App& command, Values& values)
{
    addRunAndPolicyOptions(command, values);
    command.add_option("--cycle", values.cyclePath, "the cycle file (JSON) (default: the cycle of --params)");
    command.add_option("--motor", values.motorModel, "MODEL: that motor's speed and torque over the cycle");
}

void runCycle(const CommandContext& context, const CLI::App& command, const Values& values)
{
    cycleCommand(context, {runRequest(command, values), givenText(command, "--cycle", values.cyclePath),
                           givenText(command, "--motor", values.motorModel)});
}

void addOptimizeOptions(CLI::App& command, Values& values)
{
    addRunAndPolicyOptions(command, values);
    command.add_option("--cycle", values.cyclePath,
                       "the cycle file (JSON) (default: the cycle of --params, else the table's stroke)");
    command.add_option("--objective", values.objective, "power (default), margin or inertia")
        ->check(CLI::IsMember({"power", "margin", "inertia"}));
    command.add_option("--inertia-target", values.inertiaTarget,
                       "X: the inertia ratio the inertia objective aims at (default 5)");
    command.add_option("--top", values.top, "N: only the first N ranked trains")->check(CLI::PositiveNumber);
    command.add_option("--scan", values.scanMotor, "MOTOR: scan that motor's ratios (with --ratios)");
    command.add_option("--ratios", values.ratios, "FROM:TO: the bounds of the scan, both included");
}

// --ratios FROM:TO, two numbers with 0 < FROM ≤ TO.
std::pair<double, double> parseRatios(std::string_view text)
{
    const auto colon = text.find(':');
    const auto from = colon == std::string_view::npos ? std::nullopt : parseWholeNumber(text.substr(0, colon));
    const auto to = colon == std::string_view::npos ? std::nullopt : parseWholeNumber(text.substr(colon + 1));
    if (!from || !to || !std::isfinite(*from) || !std::isfinite(*to) || *from <= 0 || *to < *from)
        throw UsageError("--ratios expects FROM:TO, two numbers with 0 < FROM <= TO, got '" + std::string(text) + "'");
    return {*from, *to};
}

void runOptimize(const CommandContext& context, const CLI::App& command, const Values& values)
{
    OptimizeRequest request;
    request.run = runRequest(command, values);
    request.cyclePath = givenText(command, "--cycle", values.cyclePath);
    request.objective = objectiveNamed(values.objective).value_or(OptimiserObjective::Power);
    if (command.count("--inertia-target") > 0) {
        const auto target = parseWholeNumber(values.inertiaTarget);
        if (!target || !std::isfinite(*target) || *target < 0)
            throw UsageError("--inertia-target expects a number of 0 or more, got '" + values.inertiaTarget + "'");
        request.inertiaTarget = *target;
    }
    if (command.count("--top") > 0)
        request.top = values.top;
    if ((command.count("--scan") > 0) != (command.count("--ratios") > 0))
        throw UsageError("--scan MOTOR and --ratios FROM:TO go together");
    if (command.count("--scan") > 0) {
        const auto [from, to] = parseRatios(values.ratios);
        request.scan = OptimizeRequest::Scan{values.scanMotor, from, to};
    }
    optimizeCommand(context, request);
}

void addCatalogueOptions(CLI::App& command, Values& values)
{
    auto* import = command.add_subcommand("import", "add the motors of a CSV file to the user's, all or none");
    import->add_option("FILE", values.catalogueFile, "the CSV file")->required();
    auto* exportMotors = command.add_subcommand("export", "the user's motors as CSV");
    exportMotors->add_option("FILE", values.catalogueFile, "the file to write (default: standard output)");
    auto* add = command.add_subcommand("add", "add one motor to the user's");
    add->add_option("--set", values.assignments, "FIELD=VALUE: a value of the motor (field as in CSV)")->required();
    auto* remove = command.add_subcommand("remove", "remove one motor of the user's");
    remove->add_option("--drive", values.driveModel, "the drive model")->required();
    remove->add_option("--motor", values.motorModel, "the motor model")->required();
}

void runCatalogue(const CommandContext& context, const CLI::App& command, const Values& values)
{
    using Action = CatalogueRequest::Action;
    CatalogueRequest request;
    if (command.get_subcommand("import")->parsed()) {
        request.action = Action::Import;
        request.file = values.catalogueFile;
    } else if (const auto* exportMotors = command.get_subcommand("export"); exportMotors->parsed()) {
        request.action = Action::Export;
        request.file = givenText(*exportMotors, "FILE", values.catalogueFile);
    } else if (command.get_subcommand("add")->parsed()) {
        request.action = Action::Add;
        request.assignments = values.assignments;
    } else if (command.get_subcommand("remove")->parsed()) {
        request.action = Action::Remove;
        request.driveModel = values.driveModel;
        request.motorModel = values.motorModel;
    }
    catalogueCommand(context, request);
}

void addInertiaOptions(CLI::App& command, Values& values)
{
    command.add_option("--shape", values.shape, "1 to 7")->required();
    command.add_option("--mass", values.masses, "V,V,...: the mass list's values by position");
    command.add_option("--inertia", values.inertias, "V,V,...: the inertia list's values by position");
    command.add_flag("--mass-known", values.massKnown, "the masses are typed into the inertia list");
}

void runInertia(const CommandContext& context, const CLI::App& command, const Values& values)
{
    InertiaRequest request;
    request.shape = parseShape(values.shape);
    request.masses = givenText(command, "--mass", values.masses);
    request.inertias = givenText(command, "--inertia", values.inertias);
    request.massKnown = values.massKnown;
    inertiaCommand(context, request);
}

void noOptions(CLI::App&, Values&) {}

const CliCommand kCommands[] = {
    {"params", "the default parameter set of a mechanism kind", false, addKindOption,
     [](const CommandContext& context, const CLI::App&, const Values& values) {
         paramsCommand(context, parseKind(values.kind));
     }},
    {"size", "one calculation on the defaults or a project file, rows changed", false, addRunAndPolicyOptions,
     [](const CommandContext& context, const CLI::App& command, const Values& values) {
         sizeCommand(context, runRequest(command, values));
     }},
    {"export", "the report of one calculation as PDF, HTML or CSV", false, addExportOptions, runExport},
    {"sweep", "one calculation per value of a row: a table of the results", true, addSweepOptions,
     [](const CommandContext& context, const CLI::App& command, const Values& values) {
         sweepCommand(context, {runRequest(command, values), values.vary});
     }},
    {"cycle", "every motor's verdict over a duty cycle of moves and dwells", true, addCycleOptions, runCycle},
    {"optimize", "every motor with direct drive and each fitting reducer, ranked; a ratio scan", true,
     addOptimizeOptions, runOptimize},
    {"catalogue", "the motor catalogue, the shipped motors and the user's", false, addCatalogueOptions, runCatalogue},
    {"densities", "the density table", false, noOptions,
     [](const CommandContext& context, const CLI::App&, const Values&) { densitiesCommand(context); }},
    {"reducers", "the reducer table", false, noOptions,
     [](const CommandContext& context, const CLI::App&, const Values&) { reducersCommand(context); }},
    {"drives", "the drive table", false, noOptions,
     [](const CommandContext& context, const CLI::App&, const Values&) { drivesCommand(context); }},
    {"inertia", "the inertia calculator", false, addInertiaOptions, runInertia},
};

} // namespace

std::span<const CliCommand> cliCommands()
{
    return kCommands;
}

} // namespace servosel::cli
