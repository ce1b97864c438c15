/*
 * Runs the command-line program in-process with both streams captured in strings, and judges a
 * refusal. runCommandLine puts the database options of a CliSetting before the test's own
 * arguments, and refusedWithOneLine then checks the captured status and text.
 */
#include "CliRunner.h"

#include <sstream>

namespace servosel::test {

CliRun runCommandLine(std::vector<std::string> args, const CliSetting& setting)
{
    std::vector<std::string> before{"--db", setting.database};
    if (setting.userCatalogue)
        before.insert(before.end(), {"--user-catalogue", *setting.userCatalogue});
    args.insert(args.begin(), before.begin(), before.end());
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = cli::runCli(args, "/nonexistent", out, err, setting.language);
    run.out = out.str();
    run.err = err.str();
    return run;
}

testing::AssertionResult refusedWithOneLine(const CliRun& run, int status)
{
    if (run.status != status)
        return testing::AssertionFailure() << "exit status " << run.status << ", not " << status << ": " << run.err;
    if (!run.out.empty())
        return testing::AssertionFailure() << "standard output is not empty: " << run.out;
    // One line means a single newline, at the very end: "bad\n" passes, while "bad" and "a\nb\n"
    // fail.
    if (run.err.empty() || run.err.find('\n') != run.err.size() - 1)
        return testing::AssertionFailure() << "standard error is not one line: " << run.err;
    return testing::AssertionSuccess();
}

} // namespace servosel::test
