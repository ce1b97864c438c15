#include "CliApp.h"

#include "CliInput.h"
#include "CliLanguage.h"
#include "Commands.h"
#include "PrintableText.h"
#include "StandardOutput.h"
#include "catalogue/UserDataLocation.h"
#include "data/SettingsDatabase.h"
#include "i18n/Translate.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

namespace servosel::cli {

namespace {

struct Arguments {
    std::string databasePath;
    std::string userCataloguePath;
    std::string language;
    std::string format = "text";
    std::string kind;
    std::string projectPath;
    std::vector<std::string> assignments;
    std::vector<std::string> units;
    std::string policyPath;
    std::vector<std::string> margins;
    std::string reportType;
    std::string outputPath;
    std::string vary;
    std::string cyclePath;
    std::string motorModel;
    std::string shape;
    std::string masses;
    std::string inertias;
    bool massKnown = false;
    std::string catalogueFile;
    std::string driveModel;
    std::string objective = "power";
    std::string inertiaTarget;
    std::size_t top = 0;
    std::string scanMotor;
    std::string ratios;
};

void addKindOption(CLI::App& command, Arguments& arguments)
{
    command.add_option("--kind", arguments.kind, "1 to 4, or ball-screw, rack-pinion, roller, conveyor")->required();
}

// The options that say what a calculation runs on.
void addRunOptions(CLI::App& command, Arguments& arguments)
{
    command.add_option("--kind", arguments.kind,
                       "1 to 4, or ball-screw, rack-pinion, roller, conveyor (default: the kind of --params)");
    command.add_option("--params", arguments.projectPath, translate("CliApp", "a project file saved by the window (\"保存\")"));
    command.add_option("--set", arguments.assignments, "NAME=VALUE: a row's value (NAME as shown, or its index)");
    command.add_option("--unit", arguments.units, "NAME=UNIT: one of the units the window offers for the row");
}

// The options of the margin policy, for the commands that judge motors by it.
void addPolicyOptions(CLI::App& command, Arguments& arguments)
{
    command.add_option("--policy", arguments.policyPath,
                       "a margin policy file (JSON) (default: the policy of --params, else the defaults)");
    command.add_option("--margin", arguments.margins,
                       "NAME=VALUE: a policy value (rms, peak, speed in %, inertia, ambient in °C, resistorFactor)");
}

SizeRequest runRequest(const CLI::App& command, const Arguments& arguments)
{
    SizeRequest request;
    if (command.count("--kind") > 0)
        request.kind = parseKind(arguments.kind);
    if (command.count("--params") > 0)
        request.projectPath = arguments.projectPath;
    request.assignments = arguments.assignments;
    request.units = arguments.units;
    if (command.get_option_no_throw("--policy") != nullptr && command.count("--policy") > 0)
        request.policyPath = arguments.policyPath;
    if (command.get_option_no_throw("--margin") != nullptr)
        request.margins = arguments.margins;
    return request;
}

ReportType reportType(const std::string& text)
{
    return text == "html" ? ReportType::Html : text == "csv" ? ReportType::Csv : ReportType::Pdf;
}

OutputFormat outputFormat(const std::string& text)
{
    return text == "json" ? OutputFormat::Json : text == "csv" ? OutputFormat::Csv : OutputFormat::Text;
}

CatalogueRequest catalogueRequest(const CLI::App& catalogue, const Arguments& arguments)
{
    using Action = CatalogueRequest::Action;
    CatalogueRequest request;
    if (catalogue.get_subcommand("import")->parsed()) {
        request.action = Action::Import;
        request.file = arguments.catalogueFile;
    } else if (const auto* exportCommand = catalogue.get_subcommand("export"); exportCommand->parsed()) {
        request.action = Action::Export;
        if (exportCommand->count("FILE") > 0)
            request.file = arguments.catalogueFile;
    } else if (catalogue.get_subcommand("add")->parsed()) {
        request.action = Action::Add;
        request.assignments = arguments.assignments;
    } else if (catalogue.get_subcommand("remove")->parsed()) {
        request.action = Action::Remove;
        request.driveModel = arguments.driveModel;
        request.motorModel = arguments.motorModel;
    }
    return request;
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

OptimizeRequest optimizeRequest(const CLI::App& optimize, const Arguments& arguments)
{
    OptimizeRequest request;
    request.run = runRequest(optimize, arguments);
    if (optimize.count("--cycle") > 0)
        request.cyclePath = arguments.cyclePath;
    request.objective = objectiveNamed(arguments.objective).value_or(OptimiserObjective::Power);
    if (optimize.count("--inertia-target") > 0) {
        const auto target = parseWholeNumber(arguments.inertiaTarget);
        if (!target || !std::isfinite(*target) || *target < 0)
            throw UsageError("--inertia-target expects a number of 0 or more, got '" + arguments.inertiaTarget + "'");
        request.inertiaTarget = *target;
    }
    if (optimize.count("--top") > 0)
        request.top = arguments.top;
    if ((optimize.count("--scan") > 0) != (optimize.count("--ratios") > 0))
        throw UsageError("--scan MOTOR and --ratios FROM:TO go together");
    if (optimize.count("--scan") > 0) {
        const auto [from, to] = parseRatios(arguments.ratios);
        request.scan = OptimizeRequest::Scan{arguments.scanMotor, from, to};
    }
    return request;
}

// Runs `body`; a usage or data error is told on `err` and its exit status returned.
template <class Body>
int reportingFailures(std::ostream& err, Body&& body)
{
    try {
        body();
    } catch (const UsageError& error) {
        err << "servosel-cli: " << printableText(error.what(), LineBreaks::Kept) << '\n';
        return kExitUsageError;
    } catch (const DataError& error) {
        err << "servosel-cli: " << printableText(error.what(), LineBreaks::Kept) << '\n';
        return kExitDataError;
    }
    return kExitOk;
}

int runCommandLine(const std::vector<std::string>& args, const std::string& executableDir, std::ostream& out,
                   std::ostream& err, OutputLanguage& outputLanguage)
{
    Arguments arguments;
    CLI::App app{"Servo motor and drive sizing on the command line.", "servosel-cli"};
    app.set_version_flag("--version", std::string("servosel-cli " SERVOSEL_VERSION));
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--db", arguments.databasePath, "the settings database (default: Data/sysQVT.qvt)");
    app.add_option("--user-catalogue", arguments.userCataloguePath,
                   "the user's own motors (default: the file the window uses, in the user's data folder)");
    app.add_option("--format", arguments.format, "text (default) or json; sweep and cycle also csv")
        ->check(CLI::IsMember({"text", "json", "csv"}));
    app.add_option("--lang", arguments.language, "zh or en: the language of the tables and reports (default: "
                                                 "the locale's, zh* Chinese, else English)")
        ->check(CLI::IsMember({"zh", "en"}));

    auto* params = app.add_subcommand("params", "the default parameter set of a mechanism kind");
    addKindOption(*params, arguments);

    auto* size = app.add_subcommand("size", "one calculation on the defaults or a project file, rows changed");
    addRunOptions(*size, arguments);
    addPolicyOptions(*size, arguments);

    // Its own --format names the file type; the global --format before the command stays
    // what it is everywhere.
    auto* exportReport = app.add_subcommand("export", "the report of one calculation as PDF, HTML or CSV");
    addRunOptions(*exportReport, arguments);
    addPolicyOptions(*exportReport, arguments);
    exportReport->add_option("--format", arguments.reportType, "pdf, html or csv")
        ->required()
        ->check(CLI::IsMember({"pdf", "html", "csv"}));
    exportReport->add_option("--output", arguments.outputPath, "the file to write")->required();
    exportReport->add_option("--cycle", arguments.cyclePath,
                             "a cycle file (JSON): the report gains the duty cycle's section (default: the "
                             "cycle of --params)");

    auto* sweep = app.add_subcommand("sweep", "one calculation per value of a row: a table of the results");
    addRunOptions(*sweep, arguments);
    sweep->add_option("--vary", arguments.vary, "NAME=FROM:TO:STEPS: STEPS values from FROM to TO, both included")
        ->required();

    auto* cycle = app.add_subcommand("cycle", "every motor's verdict over a duty cycle of moves and dwells");
    addRunOptions(*cycle, arguments);
    addPolicyOptions(*cycle, arguments);
    cycle->add_option("--cycle", arguments.cyclePath, "the cycle file (JSON) (default: the cycle of --params)");
    cycle->add_option("--motor", arguments.motorModel, "MODEL: that motor's speed and torque over the cycle");

    auto* optimize =
        app.add_subcommand("optimize", "every motor with direct drive and each fitting reducer, ranked; a ratio scan");
    addRunOptions(*optimize, arguments);
    addPolicyOptions(*optimize, arguments);
    optimize->add_option("--cycle", arguments.cyclePath,
                         "the cycle file (JSON) (default: the cycle of --params, else the table's stroke)");
    optimize->add_option("--objective", arguments.objective, "power (default), margin or inertia")
        ->check(CLI::IsMember({"power", "margin", "inertia"}));
    optimize->add_option("--inertia-target", arguments.inertiaTarget,
                         "X: the inertia ratio the inertia objective aims at (default 5)");
    optimize->add_option("--top", arguments.top, "N: only the first N ranked trains")->check(CLI::PositiveNumber);
    optimize->add_option("--scan", arguments.scanMotor, "MOTOR: scan that motor's ratios (with --ratios)");
    optimize->add_option("--ratios", arguments.ratios, "FROM:TO: the bounds of the scan, both included");

    auto* catalogue = app.add_subcommand("catalogue", "the motor catalogue, the shipped motors and the user's");
    auto* catalogueImport =
        catalogue->add_subcommand("import", "add the motors of a CSV file to the user's, all or none");
    catalogueImport->add_option("FILE", arguments.catalogueFile, "the CSV file")->required();
    auto* catalogueExport = catalogue->add_subcommand("export", "the user's motors as CSV");
    catalogueExport->add_option("FILE", arguments.catalogueFile, "the file to write (default: standard output)");
    auto* catalogueAdd = catalogue->add_subcommand("add", "add one motor to the user's");
    catalogueAdd->add_option("--set", arguments.assignments, "FIELD=VALUE: a value of the motor (field as in CSV)")
        ->required();
    auto* catalogueRemove = catalogue->add_subcommand("remove", "remove one motor of the user's");
    catalogueRemove->add_option("--drive", arguments.driveModel, "the drive model")->required();
    catalogueRemove->add_option("--motor", arguments.motorModel, "the motor model")->required();
    auto* densities = app.add_subcommand("densities", "the density table");
    auto* reducers = app.add_subcommand("reducers", "the reducer table");
    auto* drives = app.add_subcommand("drives", "the drive table");

    auto* inertia = app.add_subcommand("inertia", "the inertia calculator");
    inertia->add_option("--shape", arguments.shape, "1 to 7")->required();
    inertia->add_option("--mass", arguments.masses, "V,V,...: the mass list's values by position");
    inertia->add_option("--inertia", arguments.inertias, "V,V,...: the inertia list's values by position");
    inertia->add_flag("--mass-known", arguments.massKnown, "the masses are typed into the inertia list");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kExitOk;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return kExitOk;
    } catch (const CLI::CallForVersion&) {
        out << app.version() << '\n';
        return kExitOk;
    } catch (const CLI::ParseError& error) {
        err << "servosel-cli: " << printableText(error.what(), LineBreaks::Kept) << '\n';
        return kExitUsageError;
    }

    const std::string databasePath = arguments.databasePath.empty()
                                         ? locateDataFile(kSettingsDatabaseFile, executableDir)
                                         : arguments.databasePath;
    const std::string userCataloguePath =
        app.count("--user-catalogue") > 0
            ? arguments.userCataloguePath
            : servosel::userCataloguePath(applicationDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    const CommandContext context{databasePath, outputFormat(arguments.format), out, executableDir, userCataloguePath,
                                 err};
    return reportingFailures(err, [&] {
        outputLanguage.readDatabaseTexts(databasePath);
        if (context.format == OutputFormat::Csv && !sweep->parsed() && !cycle->parsed() && !optimize->parsed())
            throw UsageError("--format csv is for sweep, cycle and optimize; other commands write text or json");
        if (params->parsed()) {
            paramsCommand(context, parseKind(arguments.kind));
        } else if (size->parsed()) {
            sizeCommand(context, runRequest(*size, arguments));
        } else if (exportReport->parsed()) {
            ExportRequest request{runRequest(*exportReport, arguments), reportType(arguments.reportType),
                                  arguments.outputPath, std::nullopt};
            if (exportReport->count("--cycle") > 0)
                request.cyclePath = arguments.cyclePath;
            exportCommand(context, request);
        } else if (sweep->parsed()) {
            sweepCommand(context, {runRequest(*sweep, arguments), arguments.vary});
        } else if (cycle->parsed()) {
            CycleRequest request{runRequest(*cycle, arguments), std::nullopt, std::nullopt};
            if (cycle->count("--cycle") > 0)
                request.cyclePath = arguments.cyclePath;
            if (cycle->count("--motor") > 0)
                request.motorModel = arguments.motorModel;
            cycleCommand(context, request);
        } else if (optimize->parsed()) {
            optimizeCommand(context, optimizeRequest(*optimize, arguments));
        } else if (catalogue->parsed()) {
            catalogueCommand(context, catalogueRequest(*catalogue, arguments));
        } else if (densities->parsed()) {
            densitiesCommand(context);
        } else if (reducers->parsed()) {
            reducersCommand(context);
        } else if (drives->parsed()) {
            drivesCommand(context);
        } else if (inertia->parsed()) {
            InertiaRequest request;
            request.shape = parseShape(arguments.shape);
            if (inertia->count("--mass") > 0)
                request.masses = arguments.masses;
            if (inertia->count("--inertia") > 0)
                request.inertias = arguments.inertias;
            request.massKnown = arguments.massKnown;
            inertiaCommand(context, request);
        }
    });
}

} // namespace

int runCli(const std::vector<std::string>& args, const std::string& executableDir, std::ostream& out,
           std::ostream& err, Language language, const std::function<bool()>& closeOutput)
{
    std::optional<OutputLanguage> outputLanguage;
    if (const int status = reportingFailures(err, [&] { outputLanguage.emplace(requestedLanguage(args, language)); });
        status != kExitOk)
        return status;
    const int status = runCommandLine(args, executableDir, out, err, *outputLanguage);
    return finishOutput(out, err, closeOutput, status);
}

} // namespace servosel::cli
