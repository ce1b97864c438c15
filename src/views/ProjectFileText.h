#pragma once

#include "data/FileError.h"
#include "data/ProjectFile.h"

#include <string>

namespace servosel {

// A sentence for the user saying why a project was refused ("项目文件已损坏：缺少参数表").
std::string projectErrorText(const ProjectError& error);

// "无法保存项目文件：<path>（<the few words>）"
std::string projectSaveErrorText(const std::string& path, const FileError& error);

} // namespace servosel
