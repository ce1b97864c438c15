#pragma once

#include "data/FileError.h"
#include "data/Result.h"

#include <string>
#include <string_view>

namespace servosel {

// Replaces the file at `path` by `bytes`, whole or not at all: the bytes go into a new file in
// the same folder, which is flushed to the disk and then renamed over the target, so that a
// failure at any point leaves the target as it was and no partial file behind. An existing
// target keeps its permissions. Every whole file the program writes goes through here.
Result<void, FileError> writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace servosel
