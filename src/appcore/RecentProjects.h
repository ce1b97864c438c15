#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace servosel {

// The project files the window offers under "最近的项目", the last one opened or saved first.
inline constexpr std::size_t kRecentProjectLimit = 8;

// The list after `path` was opened or saved: that file first, its earlier place dropped, at most
// kRecentProjectLimit files. Paths are compared as absolute, normalised paths and stored so.
std::vector<std::string> withRecentProject(std::vector<std::string> recent, const std::string& path);

// The list without `path`, for a file that is gone.
std::vector<std::string> withoutRecentProject(std::vector<std::string> recent, const std::string& path);

} // namespace servosel
