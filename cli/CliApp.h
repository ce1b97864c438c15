#pragma once

#include "i18n/Language.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace servosel::cli {

// Exit statuses of servosel-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitDataError = 1;  // a file cannot be read or written (settings database, export output)
inline constexpr int kExitUsageError = 2; // the command line asks for something that does not exist, or its
                                          // project file cannot be used

// Runs one command line (args without the program name). The settings database defaults to
// Data/sysQVT.qvt in the working directory, else beside `executableDir`. The output speaks
// `language` unless --lang says otherwise. At the end `out` is flushed and then closed by
// `closeOutput`, when given; output that did not reach its place is told on `err` and ends the
// run with kExitDataError.
int runCli(const std::vector<std::string>& args, const std::string& executableDir, std::ostream& out,
           std::ostream& err, Language language = Language::Chinese,
           const std::function<bool()>& closeOutput = {});

} // namespace servosel::cli
