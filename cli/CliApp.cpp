#include "CliApp.h"

#include "CliInput.h"
#include "Commands.h"
#include "SettingsDatabase.h"

#include <CLI/CLI.hpp>

namespace servosel::cli {

namespace {

struct Arguments {
    std::string databasePath;
    std::string format = "text";
    std::string kind;
    std::vector<std::string> assignments;
    std::vector<std::string> units;
    std::string shape;
    std::string masses;
    std::string inertias;
    bool massKnown = false;
};

void addKindOption(CLI::App& command, Arguments& arguments)
{
    command.add_option("--kind", arguments.kind, "1 to 4, or ball-screw, rack-pinion, roller, conveyor")->required();
}

} // namespace

int runCli(const std::vector<std::string>& args, const std::string& executableDir, std::ostream& out,
           std::ostream& err)
{
    Arguments arguments;
    CLI::App app{"Servo motor and drive sizing on the command line.", "servosel-cli"};
    app.set_version_flag("--version", std::string("servosel-cli " SERVOSEL_VERSION));
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--db", arguments.databasePath, "the settings database (default: Data/sysQVT.qvt)");
    app.add_option("--format", arguments.format, "text (default) or json")
        ->check(CLI::IsMember({"text", "json"}));

    auto* params = app.add_subcommand("params", "the default parameter set of a mechanism kind");
    addKindOption(*params, arguments);

    auto* size = app.add_subcommand("size", "one calculation on the defaults with the given rows changed");
    addKindOption(*size, arguments);
    size->add_option("--set", arguments.assignments, "NAME=VALUE: a row's value (NAME as shown, or its index)");
    size->add_option("--unit", arguments.units, "NAME=UNIT: a row's unit text");

    auto* catalogue = app.add_subcommand("catalogue", "the motor catalogue");
    auto* densities = app.add_subcommand("densities", "the density table");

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
        err << "servosel-cli: " << error.what() << '\n';
        return kExitUsageError;
    }

    const std::string databasePath = arguments.databasePath.empty()
                                         ? locateDataFile(kSettingsDatabaseFile, executableDir)
                                         : arguments.databasePath;
    const CommandContext context{databasePath, arguments.format == "json" ? OutputFormat::Json : OutputFormat::Text,
                                 out};
    try {
        if (params->parsed()) {
            paramsCommand(context, parseKind(arguments.kind));
        } else if (size->parsed()) {
            sizeCommand(context, {parseKind(arguments.kind), arguments.assignments, arguments.units});
        } else if (catalogue->parsed()) {
            catalogueCommand(context);
        } else if (densities->parsed()) {
            densitiesCommand(context);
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
    } catch (const UsageError& error) {
        err << "servosel-cli: " << error.what() << '\n';
        return kExitUsageError;
    } catch (const DataError& error) {
        err << "servosel-cli: " << error.what() << '\n';
        return kExitDataError;
    }
    return kExitOk;
}

} // namespace servosel::cli
