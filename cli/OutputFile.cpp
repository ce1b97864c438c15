#include "OutputFile.h"

#include "CliInput.h"
#include "data/AtomicFile.h"
#include "i18n/Translate.h"

#include <array>

#include <sys/stat.h>

namespace servosel::cli {

namespace {

bool sameFile(const struct stat& one, const std::string& otherPath)
{
    struct stat other {};
    return ::stat(otherPath.c_str(), &other) == 0 && other.st_dev == one.st_dev && other.st_ino == one.st_ino;
}

// An output never takes the place of the program's own data: the settings database, the user's
// catalogue and the log and index SQLite keeps beside it. The same file under another name (a
// link) counts as the same.
void refuseOwnDataFile(const CommandContext& context, const std::string& path)
{
    struct stat output {};
    if (::stat(path.c_str(), &output) != 0)
        return;
    const std::string& catalogue = context.userCataloguePath;
    const std::array<std::pair<std::string, const char*>, 4> own{{
        {context.databasePath, QT_TRANSLATE_NOOP("OutputFile", "设置数据库")},
        {catalogue, QT_TRANSLATE_NOOP("OutputFile", "用户电机库")},
        {catalogue + "-wal", QT_TRANSLATE_NOOP("OutputFile", "用户电机库")},
        {catalogue + "-shm", QT_TRANSLATE_NOOP("OutputFile", "用户电机库")},
    }};
    for (const auto& [ownPath, what] : own) {
        if (!ownPath.empty() && sameFile(output, ownPath))
            throw UsageError(fillIn(translate("OutputFile", "%1 是本程序自己的数据文件（%2），不能写入导出的内容"),
                                    {path, translate("OutputFile", what)}));
    }
}

} // namespace

Result<void, FileError> writeOutputFile(const CommandContext& context, const std::string& path,
                                        std::string_view bytes)
{
    if (path == kStandardOutputName) {
        // Whether it reached standard output is checked once, when the command ends.
        context.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return {};
    }
    refuseOwnDataFile(context, path);
    return writeFileAtomically(path, bytes);
}

} // namespace servosel::cli
