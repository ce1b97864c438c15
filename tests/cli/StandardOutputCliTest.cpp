#include "CliApp.h"
#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace servosel::cli {
namespace {

namespace fs = std::filesystem;

const std::string kFullInChinese = "servosel-cli: 输出未能完整写入标准输出（磁盘空间不足）\n";

// /dev/full takes no byte: every command that writes to it must fail and say so, whatever it
// writes and however little. The system's reason is known when the last write fails; a longer
// output failed in the middle of the command.
TEST(CliStandardOutput, OutputOntoAFullDeviceIsToldAndEndsWithStatusOne)
{
    const test::TempFolder folder;
    const std::string userCatalogue = (folder.path() / "motors.sqlite").string();
    const std::string failed = "servosel-cli: 输出未能完整写入标准输出";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    std::vector<Case> cases{
        {{"catalogue", "export"}, kFullInChinese},
        {{"catalogue", "export", "-"}, kFullInChinese},
        {{"densities"}, kFullInChinese},
        {{"--format", "json", "size", "--kind", "1"}, failed + "\n"},
        {{"--help"}, failed + "\n"},
    };
#ifdef SERVOSEL_CLI_TRANSLATIONS
    cases.push_back({{"--lang", "en", "densities"},
                     "servosel-cli: the output could not be written whole to standard output (disk full)\n"});
#endif
    for (Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        c.args.insert(c.args.begin(), {"--db", test::shippedDatabasePath(), "--user-catalogue", userCatalogue});
        std::ofstream full("/dev/full", std::ios::binary);
        ASSERT_TRUE(full.is_open());
        std::ostringstream err;
        EXPECT_EQ(runCli(c.args, "/nonexistent", full, err), kExitDataError);
        EXPECT_EQ(err.str(), c.message);
    }
}

// Only closing shows some failures (a file system that writes late); a command that failed
// already keeps its own status.
TEST(CliStandardOutput, TheOutputIsClosedAtTheEndAndAFailedCloseIsTold)
{
    int closed = 0;
    const auto run = [&](std::vector<std::string> args, bool closes) {
        args.insert(args.begin(), {"--db", test::shippedDatabasePath()});
        std::ostringstream out;
        std::ostringstream err;
        const int status = runCli(args, "/nonexistent", out, err, Language::Chinese, [&] {
            ++closed;
            errno = closes ? 0 : EIO;
            return closes;
        });
        return std::pair(status, err.str());
    };
    EXPECT_EQ(run({"densities"}, true), std::pair(kExitOk, std::string()));
    EXPECT_EQ(closed, 1);
    const std::string told = "servosel-cli: 输出未能完整写入标准输出（读写出错（错误码 " + std::to_string(EIO) + "））\n";
    EXPECT_EQ(run({"densities"}, false), std::pair(kExitDataError, told));
    const auto refused = run({"params", "--kind", "9"}, false);
    EXPECT_EQ(refused.first, kExitUsageError);
    EXPECT_NE(refused.second.find(told), std::string::npos) << refused.second;
}

// The program itself, its standard output sent to /dev/full by the shell.
TEST(CliStandardOutput, TheProgramFailsOnAFullDevice)
{
    const test::TempFolder folder;
    const fs::path told = folder.path() / "err.txt";
    const std::string command = std::string(SERVOSEL_BINARY_DIR) + "/servosel-cli --lang zh --db '" +
                                test::shippedDatabasePath() + "' densities > /dev/full 2> '" + told.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitDataError);
    EXPECT_EQ(test::readFile(told), kFullInChinese);
}

} // namespace
} // namespace servosel::cli
