#pragma once

#include "data/FileError.h"

#include <string>

namespace servosel {

// A few words for the user about a failed file operation ("磁盘空间不足").
std::string fileErrorText(const FileError& error);

// "无法导出报告：<path>（<the few words>）"
std::string reportExportErrorText(const std::string& path, const FileError& error);

} // namespace servosel
