/*
 * Keeps the recent-projects list as normalised absolute paths, newest first, with one entry per
 * file.
 */
#include "appcore/RecentProjects.h"

#include <algorithm>
#include <filesystem>

namespace servosel {

namespace {

// One spelling for one file, so that "a/../b.json" and "b.json" are one entry.
std::string normalised(const std::string& path)
{
    std::error_code ignored;
    // When no absolute form can be made, the path is normalised as given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return (absolute.empty() ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

} // namespace

std::vector<std::string> withoutRecentProject(std::vector<std::string> recent, const std::string& path)
{
    const std::string entry = normalised(path);
    // Held entries are normalised too, so one stored under another spelling still matches.
    std::erase_if(recent, [&entry](const std::string& held) { return normalised(held) == entry; });
    return recent;
}

std::vector<std::string> withRecentProject(std::vector<std::string> recent, const std::string& path)
{
    recent = withoutRecentProject(std::move(recent), path);
    recent.insert(recent.begin(), normalised(path));
    // With eight entries and a new file the list reaches nine, and the oldest entry is dropped.
    if (recent.size() > kRecentProjectLimit)
        recent.resize(kRecentProjectLimit);
    return recent;
}

} // namespace servosel
