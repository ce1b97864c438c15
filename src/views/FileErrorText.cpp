/*
 * Maps the errno value held in a FileError to a short phrase for the user and wraps it into the
 * message for a failed report export. Any errno not listed falls back to a generic phrase that
 * carries the raw number.
 */
#include "views/FileErrorText.h"

#include <cerrno>

namespace servosel {

std::string fileErrorText(const FileError& error)
{
    switch (error.errorNumber) {
    case EACCES:
    case EPERM:
        return "没有权限";
    case EROFS:
        return "磁盘只读";
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足";
    case ENOENT:
        return "文件或文件夹不存在";
    case ENOTDIR:
        return "路径中有一部分不是文件夹";
    case EISDIR:
        return "这是一个文件夹";
    case ENAMETOOLONG:
        return "文件名太长";
    default:
        return "读写出错（错误码 " + std::to_string(error.errorNumber) + "）";
    }
}

std::string reportExportErrorText(const std::string& path, const FileError& error)
{
    return "无法导出报告：" + path + "（" + fileErrorText(error) + "）";
}

} // namespace servosel
