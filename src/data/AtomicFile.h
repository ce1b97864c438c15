#pragma once

#include <string>
#include <string_view>

namespace servosel {

// Replaces the file at `path` by `bytes`, whole or not at all: the bytes go into a new file in
// the same folder, which is flushed to the disk and then renamed over the target, so that a
// failure at any point leaves the target as it was and no partial file behind. An existing
// target keeps its permissions. False with a few words for the user in `reason` (e.g.
// "磁盘空间不足") when it cannot.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& reason);

// A few words for the user about a failed file operation, from its errno value.
std::string fileErrorText(int errorNumber);

} // namespace servosel
