// The command line in English: no Chinese character in any command's output, the help included;
// in Chinese, what it always wrote.
#include "CliApp.h"
#include "CliRunner.h"
#include "PseudoTranslation.h"
#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace servosel::cli {
namespace {

using Output = test::CliRun;

// Sets only the language, so each run otherwise uses the helper's defaults; Chinese is the
// default.
Output run(const std::vector<std::string>& args, Language language = Language::Chinese)
{
    return test::runCommandLine(args, {.language = language});
}

// A lifting axis at 90° with a counterweight, used for kinds 1 and 2; the other kinds take the
// flat cycle.
constexpr const char* kLiftCycle = R"({"axis": {"angle": 90, "counterweight": 5},
 "segments": [{"move": 300, "speed": 20, "smoothing": 0.5, "payload": 2}, {"dwell": 0.4},
              {"move": -300}, {"dwell": 0.6}]})";

#ifdef SERVOSEL_CLI_TRANSLATIONS

// Builds every command for all four kinds plus the listings and the seven inertia shapes, then
// runs each in text and JSON, and in CSV only where the output is a table.
TEST(CliEnglish, NoCommandWritesChinese)
{
    const test::TempFolder folder;
    const std::string cycle = (folder.path() / "cycle.json").string();
    test::writeFile(cycle, kLiftCycle);
    // The roller and the conveyor have no axis of their own.
    const std::string flatCycle = (folder.path() / "flat.json").string();
    test::writeFile(flatCycle, R"({"segments": [{"move": 300}, {"dwell": 0.5}, {"move": 200, "speed": 10}, {"dwell": 0.5}]})");
    const std::string csv = (folder.path() / "report.csv").string();
    const std::string html = (folder.path() / "report.html").string();
    std::vector<std::vector<std::string>> commands;
    for (const std::string kind : {"1", "2", "3", "4"}) {
        commands.push_back({"params", "--kind", kind});
        commands.push_back({"size", "--kind", kind});
        commands.push_back({"sweep", "--kind", kind, "--vary", "tA=0.1:0.3:3"});
        commands.push_back({"optimize", "--kind", kind, "--top", "5"});
        commands.push_back({"export", "--kind", kind, "--format", "csv", "--output", csv});
        // Comparing the one-digit kind strings picks the lifting cycle for kinds 1 and 2.
        commands.push_back({"export", "--kind", kind, "--cycle", kind <= "2" ? cycle : flatCycle, "--format", "html",
                            "--output", html});
    }
    commands.push_back({"cycle", "--kind", "1", "--cycle", cycle, "--motor", "SMQ-100L80-30"});
    commands.push_back({"optimize", "--kind", "1", "--cycle", cycle, "--scan", "SMQ-100L80-30", "--ratios", "1:20"});
    commands.push_back({"densities"});
    commands.push_back({"reducers"});
    commands.push_back({"drives"});
    commands.push_back({"catalogue", "export"});
    for (const std::string shape : {"1", "2", "3", "4", "5", "6", "7"})
        commands.push_back({"inertia", "--shape", shape});
    for (const std::string format : {"text", "json", "csv"}) {
        for (std::vector<std::string> command : commands) {
            const bool tabular = command[0] == "sweep" || command[0] == "cycle" || command[0] == "optimize";
            if (format == "csv" && !tabular)
                continue;
            // After the two inserted words, command[2] is the subcommand's name, which the checks
            // below rely on.
            command.insert(command.begin(), {"--format", format});
            const Output english = run(command, Language::English);
            std::string line;
            for (const std::string& word : command)
                line += word + ' ';
            EXPECT_EQ(english.status, kExitOk) << line << english.err;
            // A table for scripts keeps its header as written in either language.
            const bool scripted = format == "csv" || command[2] == "catalogue";
            const std::string read = scripted ? english.out.substr(english.out.find('\n') + 1) : english.out;
            EXPECT_FALSE(test::hasChinese(read)) << line << '\n' << english.out;
            EXPECT_FALSE(test::hasChinese(english.err)) << line << '\n' << english.err;
            // Exports write to the file named last; the report must be English too, and an HTML
            // one must declare the language as en.
            if (command[2] == "export") {
                const std::string report = test::readFile(command.back());
                EXPECT_FALSE(test::hasChinese(report)) << line;
                if (command.back() == html) {
                    EXPECT_NE(report.find("<html lang=\"en\">"), std::string::npos) << line;
                }
            }
        }
    }
    // A fault is worded in English too, and so is the help.
    const Output fault = run({"--lang", "en", "size", "--kind", "1", "--set", "V=abc"});
    EXPECT_NE(fault.status, kExitOk);
    EXPECT_FALSE(test::hasChinese(fault.err)) << fault.err;
    // Both the separate and the = form of --lang, before the global and a command's help.
    for (const std::vector<std::string>& help : {std::vector<std::string>{"--lang", "en", "--help"},
                                                 std::vector<std::string>{"--lang=en", "size", "--help"}}) {
        const Output shown = run(help);
        EXPECT_EQ(shown.status, kExitOk);
        EXPECT_FALSE(test::hasChinese(shown.out)) << shown.out;
    }
}

TEST(CliEnglish, ScriptsFindTheSameCsvHeaderInEitherLanguage)
{
    const std::vector<std::string> sweep{"--format", "csv", "sweep", "--kind", "1", "--vary", "tA=0.1:0.2:2"};
    const Output chinese = run(sweep);
    const Output english = run(sweep, Language::English);
    ASSERT_EQ(chinese.status, kExitOk);
    ASSERT_EQ(english.status, kExitOk);
    const auto header = [](const std::string& csv) { return csv.substr(0, csv.find('\n')); };
    // The CSV header is the same in both languages and stays Chinese, as the second check shows.
    EXPECT_EQ(header(english.out), header(chinese.out));
    EXPECT_NE(header(chinese.out).find("建议选配组数"), std::string::npos) << chinese.out;
    // The text table is for people: it follows the language.
    const Output text = run({"sweep", "--kind", "1", "--vary", "tA=0.1:0.2:2"}, Language::English);
    EXPECT_FALSE(test::hasChinese(text.out)) << text.out;
}

TEST(CliEnglish, TheOptionOutranksTheLocaleAndChineseIsAsItWas)
{
    const std::vector<std::string> size{"size", "--kind", "3"};
    const Output chinese = run(size);
    ASSERT_EQ(chinese.status, kExitOk);
    EXPECT_TRUE(test::hasChinese(chinese.out));
    std::vector<std::string> asked{"--lang", "zh"};
    asked.insert(asked.end(), size.begin(), size.end());
    // An explicit --lang zh outranks the English setting and gives the Chinese output byte for
    // byte.
    EXPECT_EQ(run(asked, Language::English).out, chinese.out);

    const Output english = run(size, Language::English);
    EXPECT_FALSE(test::hasChinese(english.out));
    EXPECT_NE(english.out.find("Roller feed"), std::string::npos) << english.out;
    // The next command line speaks Chinese again.
    EXPECT_EQ(run(size).out, chinese.out);

    // An unsupported language is a usage error that names the option.
    const Output wrong = run({"--lang", "fr", "size", "--kind", "1"});
    EXPECT_EQ(wrong.status, kExitUsageError);
    EXPECT_NE(wrong.err.find("--lang"), std::string::npos) << wrong.err;
}

// A damaged English text table is said once, on standard error, and the run goes on with the
// database's texts as they are.
TEST(CliEnglish, ADamagedTextTableIsSaidOnceAndTheRunGoesOn)
{
    const test::TestDatabase damaged(test::shippedDatabaseSql());
    // The English table is replaced by a view over a table that does not exist, so reading it
    // fails with SQLite's own message.
    damaged.exec("DROP TABLE SYS_TEXT_EN; CREATE VIEW SYS_TEXT_EN AS SELECT * FROM gone;");
    const Output english = test::runCommandLine({"--lang", "en", "size", "--kind", "3"}, {.database = damaged.path()});
    ASSERT_EQ(english.status, kExitOk) << english.err;
    const std::string said = "servosel-cli: Cannot read the settings database's English text table SYS_TEXT_EN "
                             "(no such table: main.gone); its texts are shown in Chinese\n";
    // Exactly one warning line, even though many texts are looked up.
    EXPECT_EQ(english.err, said);
    EXPECT_NE(english.out.find("Roller feed"), std::string::npos) << english.out;
    // Chinese needs no English texts and says nothing.
    EXPECT_EQ(test::runCommandLine({"size", "--kind", "3"}, {.database = damaged.path()}).err, "");
}

#endif

} // namespace
} // namespace servosel::cli
