#include "CliApp.h"
#include "i18n/Language.h"

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

std::string executableDirectory(const char* argv0)
{
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = std::filesystem::absolute(argv0, error);
    return self.parent_path().string();
}

} // namespace

int main(int argc, char** argv)
{
    // The window runs under the user's locale; so does the command line, which shows that no
    // number text depends on it.
    std::setlocale(LC_ALL, "");
    std::vector<std::string> args(argv + 1, argv + argc);
    // A failure that only closing shows (a file system that writes late) is a failed output too.
    return servosel::cli::runCli(args, executableDirectory(argv[0]), std::cout, std::cerr,
                                 servosel::environmentLanguage(), [] { return std::fclose(stdout) == 0; });
}
