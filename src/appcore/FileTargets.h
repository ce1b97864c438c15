#pragma once

#include "appcore/FileChooser.h"
#include "i18n/Translate.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace servosel {

// What "导出" says before any calculation has run, shown through the translation of context
// "FileTargets".
inline constexpr std::string_view kNothingToExportMessage =
    QT_TRANSLATE_NOOP("FileTargets", "还没有可导出的计算结果，请先按“计算”。");

// The file a chosen name is written to and the type it is written as. A name that ends in the
// suffix of one of `filters` (in any letter case) keeps it and takes that type, so that a file
// is what its name says; any other name takes the type chosen in the dialog (the first when
// unknown) and gets its suffix. `filters` must not be empty.
struct FileTarget {
    std::string path;
    std::size_t filter = 0;

    bool operator==(const FileTarget&) const = default;
};

FileTarget fileTarget(const ChosenFile& chosen, std::span<const FileFilter> filters);

} // namespace servosel
