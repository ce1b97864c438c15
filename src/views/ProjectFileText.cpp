/*
 * Turns a ProjectError into the sentence shown when a project file is refused, and builds the
 * messages for a vanished recent project and a failed save. Faults on one parameter row name that
 * row through rowText. The unit fault also lists the units the row accepts, read from the
 * mechanism kind's row table. Every fault except failing to open, a foreign file and an
 * unsupported version gets the damaged prefix.
 */
#include "views/ProjectFileText.h"

#include "views/FileErrorText.h"

namespace servosel {

namespace {

constexpr std::string_view kForeignText = "不是本程序的项目文件";
constexpr std::string_view kDamagedPrefix = "项目文件已损坏：";

// "第 3 行参数（V）" — how a sentence names a row.
std::string rowText(const ProjectError& error)
{
    // error.row is zero-based, so row index 2 is shown as 第 3 行.
    std::string text = "第 " + std::to_string(error.row + 1) + " 行参数";
    // The row name is optional; without it the text stops at the row number.
    if (error.rowName)
        text += "（" + *error.rowName + "）";
    return text;
}

// "“mm”、“cm”" — the units the row takes.
std::string quotedUnits(const ProjectError& error)
{
    std::string list;
    // Indexes the kind's rows with error.row, so the row must lie within kindRows for error.kind.
    for (const std::string_view unit : acceptedUnits(kindRows(error.kind)[error.row]))
        list += (list.empty() ? "“" : "、“") + std::string(unit) + "”";
    return list;
}

} // namespace

std::string projectErrorText(const ProjectError& error)
{
    // A file that is one of ours, but damaged.
    const auto damaged = [](const std::string& what) { return std::string(kDamagedPrefix) + what; };
    switch (error.fault) {
    case ProjectFault::CannotOpen:
        return "无法打开项目文件：" + error.path + "（" + fileErrorText(error.fileError) + "）";
    case ProjectFault::Foreign:
        return std::string(kForeignText);
    case ProjectFault::UnsupportedVersion:
        return "项目文件的版本 " + error.found + " 不受支持（本程序读取版本 " +
               std::to_string(kProjectFormatVersion) + "）";
    case ProjectFault::Empty:
        return damaged("文件是空的");
    case ProjectFault::NotJson:
        return damaged("第 " + std::to_string(error.line) + " 行附近不是合法的 JSON");
    case ProjectFault::NumberOutOfRange:
        return damaged("有数值超出范围");
    case ProjectFault::NoVersion:
        return damaged("缺少版本号");
    case ProjectFault::NoKind:
        return damaged("缺少机构类型");
    case ProjectFault::UnknownKind:
        // found holds the kind exactly as read from the file and is shown beside the valid range 1
        // to kKindCount.
        return damaged("机构类型 " + error.found + " 不存在（应为 1 到 " + std::to_string(kKindCount) + "）");
    case ProjectFault::NoParameters:
        return damaged("缺少参数表");
    case ProjectFault::TooFewRows:
        return damaged(std::string(kindCaption(error.kind)) + "的参数表应有 " +
                       std::to_string(kindRowCount(error.kind)) + " 行，文件中只有 " +
                       std::to_string(error.rowCount) + " 行");
    case ProjectFault::RowNotObject:
        return damaged(rowText(error) + "的格式不对");
    case ProjectFault::RowWithoutName:
        return damaged(rowText(error) + "缺少名称");
    case ProjectFault::ValueNotNumber:
        return damaged(rowText(error) + "的值不是数字");
    case ProjectFault::RowWithoutUnit:
        return damaged(rowText(error) + "缺少单位");
    case ProjectFault::UnitTooLong:
        return damaged(rowText(error) + "的单位超过 " + std::to_string(kMaxUnitBytes) + " 字节");
    case ProjectFault::CycleNotObject:
        return damaged("工作循环（cycle）不是 JSON 对象");
    case ProjectFault::UnitNotTaken:
        return damaged(rowText(error) + "的单位“" + error.unit + "”不可用（可用的单位：" + quotedUnits(error) + "）");
    }
    // Reached only for a fault value outside the listed cases, which yields an empty string.
    return {};
}

std::string recentProjectGoneText(const std::string& path)
{
    return "项目文件已不存在，已从最近的项目中移除：" + path;
}

std::string projectSaveErrorText(const std::string& path, const FileError& error)
{
    return "无法保存项目文件：" + path + "（" + fileErrorText(error) + "）";
}

} // namespace servosel
