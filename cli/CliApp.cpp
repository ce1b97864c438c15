/*
 * Runs one servosel-cli command line in two stages. runCli first builds the OutputLanguage from
 * the raw arguments. runCommandLine then sets up a CLI11 app with the global options and one
 * subcommand per cliCommands entry, parses the arguments, fills in the default database and user
 * catalogue paths, and runs the single command chosen. Usage and data errors from either stage
 * become exit statuses through reportingFailures, and finishOutput flushes and closes the output
 * with the status the command line ended with.
 */
#include "CliApp.h"

#include "CliInput.h"
#include "CliLanguage.h"
#include "CliCommand.h"
#include "Commands.h"
#include "ParseErrorText.h"
#include "PrintableText.h"
#include "StandardOutput.h"
#include "catalogue/UserDataLocation.h"
#include "data/SettingsDatabase.h"
#include "i18n/Translate.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include <CLI/CLI.hpp>

namespace servosel::cli {

namespace {

OutputFormat outputFormat(const std::string& text)
{
    // --format is checked against text, json and csv, so only those values arrive here.
    return text == "json" ? OutputFormat::Json : text == "csv" ? OutputFormat::Csv : OutputFormat::Text;
}

// CLI11 words the frame of the help in English: its headings, the line of the help option and
// the groups its options and commands are listed under. Ours go through the translation hook
// like every other sentence; it runs once every option and command is in place.
void wordHelpFrame(CLI::App& app)
{
    const auto formatter = app.get_formatter();
    formatter->label("Usage", translate("CliHelp", "用法"));
    formatter->label("OPTIONS", translate("CliHelp", "选项"));
    formatter->label("SUBCOMMAND", translate("CliHelp", "命令"));
    formatter->label("REQUIRED", translate("CliHelp", "必填"));
    formatter->label("Positionals", translate("CliHelp", "位置参数"));
    const std::string optionsGroup = translate("CliHelp", "可用选项");
    const std::string commandsGroup = translate("CliHelp", "可用命令");
    const std::string helpLine = translate("CliHelp", "显示此帮助并退出");
    // The lambda takes itself as its first argument so that it can recurse, walking every
    // subcommand depth first. Nested commands such as catalogue import therefore get the same help
    // line and group names as the top level.
    const auto wordGroups = [&](const auto& self, CLI::App& command) -> void {
        command.get_help_ptr()->description(helpLine);
        // The always-true filter returns every option, help and version flags included, so all of
        // them land in the one translated group.
        for (CLI::Option* option : command.get_options([](CLI::Option*) { return true; }))
            option->group(optionsGroup);
        for (CLI::App* subcommand : command.get_subcommands([](CLI::App*) { return true; })) {
            subcommand->group(commandsGroup);
            self(self, *subcommand);
        }
    };
    wordGroups(wordGroups, app);
}

// Runs `body`; a usage or data error is told on `err` and its exit status returned.
template <class Body>
int reportingFailures(std::ostream& err, Body&& body)
{
    // Only these two exceptions are turned into statuses; anything else thrown by body leaves this
    // function.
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
    OptionValues values;
    CLI::App app{translate("CliHelp", "命令行上的伺服电机与驱动器选型。"), "servosel-cli"};
    app.set_version_flag("--version", std::string("servosel-cli " SERVOSEL_VERSION),
                         translate("CliHelp", "显示程序版本并退出"));
    // Exactly one command must be named. fallthrough lets options the command does not know, such
    // as --db, be given after it and still reach the top level.
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--db", values.databasePath, translate("CliHelp", "设置数据库（默认：Data/sysQVT.qvt）"));
    app.add_option("--user-catalogue", values.userCataloguePath,
                   translate("CliHelp", "用户自己的电机（默认：窗口所用的文件，在用户的数据文件夹中）"));
    app.add_option("--format", values.format, translate("CliHelp", "text（默认）或 json；sweep 与 cycle 还可用 csv"))
        ->check(CLI::IsMember({"text", "json", "csv"}));
    app.add_option("--lang", values.language, translate("CliHelp", "zh 或 en：表格与报告的语言（默认：按区域设置，zh* 为中文，否则为英文）"))
        ->check(CLI::IsMember({"zh", "en"}));

    std::vector<std::pair<const CliCommand*, CLI::App*>> registered;
    for (const CliCommand& command : cliCommands()) {
        CLI::App* parsedAs = app.add_subcommand(command.name, translate("CliHelp", command.help));
        command.addOptions(*parsedAs, values);
        registered.emplace_back(&command, parsedAs);
    }
    // Called only after every option and subcommand is added, because it regroups whatever is
    // present at the time.
    wordHelpFrame(app);

    // CLI11 parses a vector of arguments from its back, so it is handed the arguments reversed.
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
        err << "servosel-cli: " << printableText(parseErrorText(error), LineBreaks::Kept) << '\n';
        return kExitUsageError;
    }

    const std::string databasePath = values.databasePath.empty()
                                         ? locateDataFile(kSettingsDatabaseFile, executableDir)
                                         : values.databasePath;
    // Whether the option was given is tested with count rather than emptiness. --user-catalogue ""
    // therefore stays empty and is later refused by the commands that need the file, while no
    // option at all falls back to the data folder found from XDG_DATA_HOME and HOME.
    const std::string userCataloguePath =
        app.count("--user-catalogue") > 0
            ? values.userCataloguePath
            : servosel::userCataloguePath(applicationDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    const CommandContext context{databasePath, outputFormat(values.format), out, executableDir, userCataloguePath,
                                 err};
    return reportingFailures(err, [&] {
        // The database texts are read inside reportingFailures, so an error thrown there ends the
        // run with its status before any command runs.
        outputLanguage.readDatabaseTexts(databasePath, err);
        // CLI11 lets exactly one command through.
        const auto chosen = std::find_if(registered.begin(), registered.end(),
                                         [](const auto& entry) { return entry.second->parsed(); });
        const auto& [command, parsedAs] = *chosen;
        // This check waits until the command is known, because --format is global while only some
        // commands write a single table.
        if (context.format == OutputFormat::Csv && !command->writesCsv)
            throw UsageError(
                translate("CliUsage", "--format csv 只用于 sweep、cycle 与 optimize；其他命令输出 text 或 json"));
        command->run(context, *parsedAs, values);
    });
}

} // namespace

int runCli(const std::vector<std::string>& args, const std::string& executableDir, std::ostream& out,
           std::ostream& err, Language language, const std::function<bool()>& closeOutput)
{
    std::optional<OutputLanguage> outputLanguage;
    // The language is taken from the raw arguments before CLI11 has parsed them. A failure here
    // returns its status at once, without reaching runCommandLine or finishOutput.
    if (const int status = reportingFailures(err, [&] { outputLanguage.emplace(requestedLanguage(args, language)); });
        status != kExitOk)
        return status;
    const int status = runCommandLine(args, executableDir, out, err, *outputLanguage);
    return finishOutput(out, err, closeOutput, status);
}

} // namespace servosel::cli
