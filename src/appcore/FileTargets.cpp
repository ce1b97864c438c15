/*
 * Picks the final save path and filter position. A path already ending in any filter's suffix is
 * kept, compared case-insensitively; otherwise the chosen filter's suffix is appended.
 */
#include "appcore/FileTargets.h"

#include <algorithm>

namespace servosel {

namespace {

bool endsWithSuffix(const std::string& path, const std::string& suffix)
{
    const std::string ending = "." + suffix;
    // The path must be longer than ".suffix", so a path of just ".pdf" does not count.
    if (path.size() <= ending.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

} // namespace

FileTarget fileTarget(const ChosenFile& chosen, std::span<const FileFilter> filters)
{
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (endsWithSuffix(chosen.path, filters[i].suffix))
            return {chosen.path, i};
    const std::size_t filter =
        chosen.filter >= 0 && static_cast<std::size_t>(chosen.filter) < filters.size() ? static_cast<std::size_t>(chosen.filter) : 0;
    return {chosen.path + "." + filters[filter].suffix, filter};
}

} // namespace servosel
