#include "CliApp.h"

#include "CliInput.h"
#include "CliLanguage.h"
#include "CliCommand.h"
#include "Commands.h"
#include "catalogue/UserDataLocation.h"
#include "data/SettingsDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include <CLI/CLI.hpp>

namespace servosel::cli {

namespace {

OutputFormat outputFormat(const std::string& text)
{
    return text == "json" ? OutputFormat::Json : text == "csv" ? OutputFormat::Csv : OutputFormat::Text;
}

// Runs `body`; a usage or data error is told on `err` and its exit status returned.
template <class Body>
int reportingFailures(std::ostream& err, Body&& body)
{
    try {
        body();
    } catch (const UsageError& error) {
        err << "servosel-cli: " << error.what() << '\n';
        return kExitUsageError;
    } catch (const DataError& error) {
        err << "servosel-cli: " << error.what() << '\n';
        return kExitDataError;
    }
    return kExitOk;
}

} // namespace

int runCli(const std::vector<std::string>& args, const std::string& executableDir, std::ostream& out,
           std::ostream& err, Language language)
{
    std::optional<OutputLanguage> outputLanguage;
    if (const int status = reportingFailures(err, [&] { outputLanguage.emplace(requestedLanguage(args, language)); });
        status != kExitOk)
        return status;
    OptionValues values;
    CLI::App app{"Servo motor and drive sizing on the command line.", "servosel-cli"};
    app.set_version_flag("--version", std::string("servosel-cli " SERVOSEL_VERSION));
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--db", values.databasePath, "the settings database (default: Data/sysQVT.qvt)");
    app.add_option("--user-catalogue", values.userCataloguePath,
                   "the user's own motors (default: the file the window uses, in the user's data folder)");
    app.add_option("--format", values.format, "text (default) or json; sweep and cycle also csv")
        ->check(CLI::IsMember({"text", "json", "csv"}));
    app.add_option("--lang", values.language, "zh or en: the language of the tables and reports (default: "
                                              "the locale's, zh* Chinese, else English)")
        ->check(CLI::IsMember({"zh", "en"}));

    std::vector<std::pair<const CliCommand*, CLI::App*>> registered;
    for (const CliCommand& command : cliCommands()) {
        CLI::App* parsedAs = app.add_subcommand(command.name, command.help);
        command.addOptions(*parsedAs, values);
        registered.emplace_back(&command, parsedAs);
    }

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

    const std::string databasePath = values.databasePath.empty()
                                         ? locateDataFile(kSettingsDatabaseFile, executableDir)
                                         : values.databasePath;
    const std::string userCataloguePath =
        app.count("--user-catalogue") > 0
            ? values.userCataloguePath
            : servosel::userCataloguePath(applicationDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    const CommandContext context{databasePath, outputFormat(values.format), out, executableDir, userCataloguePath,
                                 err};
    return reportingFailures(err, [&] {
        outputLanguage->readDatabaseTexts(databasePath);
        // CLI11 lets exactly one command through.
        const auto chosen = std::find_if(registered.begin(), registered.end(),
                                         [](const auto& entry) { return entry.second->parsed(); });
        const auto& [command, parsedAs] = *chosen;
        if (context.format == OutputFormat::Csv && !command->writesCsv)
            throw UsageError("--format csv is for sweep, cycle and optimize; other commands write text or json");
        command->run(context, *parsedAs, values);
    });
}

} // namespace servosel::cli
