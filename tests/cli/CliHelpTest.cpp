// The help of every command speaks the language of the command line: Chinese, the program's own,
// or English with --lang en, word for word as the English help has always read.
#include "CliApp.h"
#include "CliRunner.h"
#include "PseudoTranslation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace servosel::cli {
namespace {

// The command lines whose help a user can ask for: the program's and each command's.
const std::vector<std::vector<std::string>> kHelpRequests{
    {"--help"},
    {"params", "--help"},
    {"size", "--help"},
    {"export", "--help"},
    {"sweep", "--help"},
    {"cycle", "--help"},
    {"optimize", "--help"},
    {"catalogue", "--help"},
    {"catalogue", "import", "--help"},
    {"catalogue", "export", "--help"},
    {"catalogue", "add", "--help"},
    {"catalogue", "remove", "--help"},
    {"densities", "--help"},
    {"reducers", "--help"},
    {"drives", "--help"},
    {"inertia", "--help"},
};

std::string joined(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words)
        line += word + ' ';
    return line;
}

// The sentences of a help: its lines that stand alone, and the column of descriptions beside the
// options and commands. An option whose name fills its column has its description on the next
// line, and the name alone says nothing to translate.
std::vector<std::string> sentences(const std::string& help)
{
    std::vector<std::string> found;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        if (!line.starts_with("  ")) {
            found.push_back(line);
            continue;
        }
        const auto nameEnd = line.find("  ", line.find_first_not_of(' '));
        if (nameEnd != std::string::npos)
            found.push_back(line.substr(line.find_first_not_of(' ', nameEnd)));
    }
    return found;
}

TEST(CliHelp, InChineseEverySentenceIsChinese)
{
    for (const auto& request : kHelpRequests) {
        std::vector<std::string> args{"--lang", "zh"};
        args.insert(args.end(), request.begin(), request.end());
        const auto shown = test::runCommandLine(args);
        SCOPED_TRACE(joined(args));
        EXPECT_EQ(shown.status, kExitOk) << shown.err;
        const auto lines = sentences(shown.out);
        // A description, the usage line, a heading and at least the help option.
        EXPECT_GE(lines.size(), 4u) << shown.out;
        for (const std::string& sentence : lines)
            EXPECT_TRUE(test::hasChinese(sentence)) << sentence << "\nin\n" << shown.out;
    }
    // The texts that name the window's Chinese command keep it in Chinese.
    const auto size = test::runCommandLine({"size", "--help"});
    EXPECT_NE(size.out.find("窗口“保存”的项目文件"), std::string::npos) << size.out;
}

#ifdef SERVOSEL_CLI_TRANSLATIONS

TEST(CliHelp, InEnglishNoSentenceIsChineseAndTheWordsAreAsTheyWere)
{
    for (const auto& request : kHelpRequests) {
        std::vector<std::string> args{"--lang", "en"};
        args.insert(args.end(), request.begin(), request.end());
        const auto shown = test::runCommandLine(args);
        SCOPED_TRACE(joined(args));
        EXPECT_EQ(shown.status, kExitOk) << shown.err;
        EXPECT_FALSE(test::hasChinese(shown.out)) << shown.out;
        EXPECT_NE(shown.out.find("  -h,--help                   Print this help message and exit\n"), std::string::npos)
            << shown.out;
    }
    const auto root = test::runCommandLine({"--lang", "en", "--help"});
    for (const char* line : {"Servo motor and drive sizing on the command line.\n",
                             "Usage: servosel-cli [OPTIONS] SUBCOMMAND\n", "\nOptions:\n", "\nSubcommands:\n",
                             "  --version                   Display program version information and exit\n",
                             "  inertia                     the inertia calculator\n"})
        EXPECT_NE(root.out.find(line), std::string::npos) << line << "\nin\n" << root.out;
    const auto import = test::runCommandLine({"--lang", "en", "catalogue", "import", "--help"});
    EXPECT_NE(import.out.find("Positionals:\n  FILE TEXT REQUIRED          the CSV file\n"), std::string::npos)
        << import.out;
    const auto size = test::runCommandLine({"--lang", "en", "size", "--help"});
    EXPECT_NE(size.out.find("a project file saved by the window (\"Save\")"), std::string::npos) << size.out;
}

#endif

} // namespace
} // namespace servosel::cli
