/*
 * Runs servosel-cli through runCommandLine on each malformed or extreme command line in a table
 * and checks that it ends with the expected exit status. Each case gives its arguments, the status
 * and the database path, which defaults to the shipped database. Standard output is captured and
 * dropped around each run, because the runner hands back the command's output and errors itself.
 * When a run succeeds and its first two arguments are --format json, that output must parse as
 * JSON.
 */
#include "CliApp.h"
#include "CliRunner.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Whatever a script passes on the command line, servosel-cli answers with one of its exit
// statuses and, for JSON, a document that parses: invalid bytes, huge texts, values that make
// the formulas infinite.

namespace servosel::cli {
namespace {

// Concatenates count copies of the text. "长" takes three bytes in UTF-8, so 100000 copies make the
// 300 000-byte unit. A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

struct ArgumentsCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    // Cases that name no database read the shipped one. The missing-database case overrides this
    // with a path that does not exist.
    std::string database = test::shippedDatabasePath();
};

TEST(CliArguments, EveryCommandLineGetsAnExitStatusAndJsonThatParses)
{
    const std::vector<ArgumentsCase> cases{
        // A row takes only the units its drop-down offers.
        {"invalid UTF-8 unit", {"--format", "json", "size", "--kind", "1", "--unit", "V=\xff\xfe"}, kExitUsageError},
        {"invalid UTF-8 unit in text", {"size", "--kind", "1", "--unit", "V=\xff"}, kExitUsageError},
        {"invalid UTF-8 unit in a JSON sweep",
         {"--format", "json", "sweep", "--kind", "1", "--vary", "V=10:20:2", "--unit", "V=\xff"},
         kExitUsageError},
        {"unit of 300 000 bytes", {"--format", "json", "size", "--kind", "3", "--unit", "V=" + repeated("长", 100000)},
         kExitUsageError},
        // No machine runs at no speed, through a ratio of 0 or backwards along a negative stroke.
        {"zero speed", {"--format", "json", "size", "--kind", "1", "--set", "V=0"}, kExitUsageError},
        {"zero reduction ratio", {"--format", "json", "size", "--kind", "2", "--set", "0=0"}, kExitUsageError},
        {"negative values", {"--format", "json", "size", "--kind", "4", "--set", "V=-36", "--set", "S=-1e300"},
         kExitUsageError},
        {"huge values that stay in range", {"--format", "json", "size", "--kind", "4", "--set", "V=1e300",
                                            "--set", "S=1e300", "--set", "ML=1e300"},
         kExitOk},
        {"value beyond the double range", {"size", "--kind", "1", "--set", "V=1e999"}, kExitUsageError},
        {"value of 10 000 digits", {"size", "--kind", "1", "--set", "V=" + repeated("9", 10000)}, kExitUsageError},
        {"nan", {"size", "--kind", "1", "--set", "V=nan"}, kExitUsageError},
        {"invalid UTF-8 row name", {"size", "--kind", "1", "--set", "\xff=1"}, kExitUsageError},
        {"unknown kind", {"size", "--kind", "5"}, kExitUsageError},
        {"empty kind", {"size", "--kind", ""}, kExitUsageError},
        {"unknown shape", {"inertia", "--shape", "8"}, kExitUsageError},
        {"zero gear diameters", {"--format", "json", "inertia", "--shape", "4", "--mass", "0,0,0,0"}, kExitUsageError},
        {"too many values", {"inertia", "--shape", "1", "--mass", repeated("1,", 1000) + "1"}, kExitUsageError},
        {"invalid UTF-8 value", {"inertia", "--shape", "1", "--mass", "\xff"}, kExitUsageError},
        {"unknown format", {"--format", "xml", "catalogue"}, kExitUsageError},
        {"no command", {}, kExitUsageError},
        {"missing database", {"catalogue"}, kExitDataError, "/nonexistent/Data/sysQVT.qvt"},
    };
    for (const auto& argumentsCase : cases) {
        // Puts the case name on every failure reported in this iteration.
        SCOPED_TRACE(argumentsCase.name);
        testing::internal::CaptureStdout();
        const auto run = test::runCommandLine(argumentsCase.args, {.database = argumentsCase.database});
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(run.status, argumentsCase.status) << run.err;
        const auto& args = argumentsCase.args;
        // Only successful runs whose arguments begin with --format json are parsed. In this table,
        // the case of huge values that stay in range is the only such run, because every other
        // JSON case is refused.
        if (run.status == kExitOk && args.size() > 1 && args[0] == "--format" && args[1] == "json") {
            EXPECT_TRUE(nlohmann::json::accept(run.out));
        }
    }
}

} // namespace
} // namespace servosel::cli
