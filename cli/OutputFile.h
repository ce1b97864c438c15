#pragma once

#include "Commands.h"
#include "data/FileError.h"
#include "data/Result.h"

#include <string>
#include <string_view>

namespace servosel::cli {

// Where a command takes a file to write, this name stands for standard output.
inline constexpr std::string_view kStandardOutputName = "-";

// Makes `bytes` the whole content of `path` (writeFileAtomically), or writes them to the command's
// output for "-". A path that is one of the program's own data files, under any name, is refused
// with a UsageError.
Result<void, FileError> writeOutputFile(const CommandContext& context, const std::string& path,
                                        std::string_view bytes);

} // namespace servosel::cli
