#pragma once

#include "Commands.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace servosel::cli {

// What one command line gives its options, whichever command it runs: CLI11 writes each option
// into its own field here.
struct OptionValues {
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
    std::string supply;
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
    std::string encoding; // "utf-8" or "gbk", empty to tell by the file's bytes
    std::string driveModel;
    std::string objective = "power";
    std::string inertiaTarget;
    std::string top;
    std::string scanMotor;
    std::string ratios;
};

// One command of servosel-cli: its name, its line in the help, the options it takes and what it
// does with them. Adding a command is adding one of these to the table.
struct CliCommand {
    const char* name;
    const char* help; // in Chinese, marked for translation: the help shows it in the language in use
    // Whether its output is one table, which --format csv can write.
    bool writesCsv;
    void (*addOptions)(CLI::App& command, OptionValues& values);
    // Throws UsageError or DataError, which runCli tells on standard error.
    void (*run)(const CommandContext& context, const CLI::App& command, const OptionValues& values);
};

// Every command, in the order the help lists them.
std::span<const CliCommand> cliCommands();

} // namespace servosel::cli
