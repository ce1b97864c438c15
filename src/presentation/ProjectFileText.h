#pragma once

#include "data/FileError.h"
#include "data/ProjectFile.h"

#include <string>

namespace servosel {

// A sentence for the user saying why a project was refused ("项目文件已损坏：缺少参数表").
std::string projectErrorText(const ProjectError& error);

// A file of "最近的项目" that is no longer there; the window drops it from the list.
std::string recentProjectGoneText(const std::string& path);

// "无法保存项目文件：<path>（<the few words>）"
std::string projectSaveErrorText(const std::string& path, const FileError& error);

} // namespace servosel
