/*
 * Turns a failed file operation's errno value into a short translated phrase, and wraps that
 * phrase in the report-export message.
 */
#include "presentation/FileErrorText.h"

#include "i18n/Translate.h"

#include <cerrno>

namespace servosel {

std::string fileErrorText(const FileError& error)
{
    switch (error.errorNumber) {
    // Permission and not-permitted errors share one phrase; out-of-space and over-quota likewise
    // share one below.
    case EACCES:
    case EPERM:
        return translate("FileErrorText", "没有权限");
    case EROFS:
        return translate("FileErrorText", "磁盘只读");
    case ENOSPC:
    case EDQUOT:
        return translate("FileErrorText", "磁盘空间不足");
    case ENOENT:
        return translate("FileErrorText", "文件或文件夹不存在");
    case ENOTDIR:
        return translate("FileErrorText", "路径中有一部分不是文件夹");
    case EISDIR:
        return translate("FileErrorText", "这是一个文件夹");
    case ENAMETOOLONG:
        return translate("FileErrorText", "文件名太长");
    default:
        // Any other code is shown by its number; for example, 5 gives the text with 错误码 5 in it.
        return fillIn(translate("FileErrorText", "读写出错（错误码 %1）"), {std::to_string(error.errorNumber)});
    }
}

std::string reportExportErrorText(const std::string& path, const FileError& error)
{
    return fillIn(translate("FileErrorText", "无法导出报告：%1（%2）"), {path, fileErrorText(error)});
}

} // namespace servosel
