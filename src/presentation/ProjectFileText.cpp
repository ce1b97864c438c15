/*
 * Builds the sentences the window shows when a project file cannot be opened, read or saved.
 * projectErrorText maps each ProjectFault to one translated text. Faults inside a file it takes as
 * its own get the "damaged" prefix through the damaged helper, and faults of a single row name the
 * row through rowText. The other two functions cover a recent file that has vanished and a failed
 * save, and both put the path in as given.
 */
#include "presentation/ProjectFileText.h"

#include "i18n/Translate.h"
#include "presentation/FileErrorText.h"
#include "presentation/ValueRangeText.h"

namespace servosel {

namespace {

// "第 3 行参数（V）" — how a sentence names a row.
std::string rowText(const ProjectError& error)
{
    // error.row counts from zero and the user counts from one, so row 2 is shown as "第 3 行".
    // Without a rowName, the row is named by its number alone.
    const std::string number = std::to_string(error.row + 1);
    if (error.rowName)
        return fillIn(translate("ProjectFileText", "第 %1 行参数（%2）"), {number, *error.rowName});
    return fillIn(translate("ProjectFileText", "第 %1 行参数"), {number});
}

// "“mm”、“cm”" — the units the row takes.
std::string quotedUnits(const ProjectError& error)
{
    std::string list;
    // The accepted units come from the row's definition for the file's kind, not from the file, so
    // error.kind and error.row must index a row of that kind. Each unit is quoted and the quoted
    // units are joined by the list separator, so mm and cm give “mm”、“cm”.
    for (const std::string_view unit : acceptedUnits(kindRows(error.kind)[error.row]))
        list += (list.empty() ? std::string() : translate("ProjectFileText", "、")) +
                fillIn(translate("ProjectFileText", "“%1”"), {unit});
    return list;
}

} // namespace

std::string projectErrorText(const ProjectError& error)
{
    // A file that is one of ours, but damaged.
    const auto damaged = [](const std::string& what) {
        return fillIn(translate("ProjectFileText", "项目文件已损坏：%1"), {what});
    };
    // A fault of one row: `what` names the row by %1, where its language puts it.
    const auto damagedRow = [&error, &damaged](const char* what) {
        return damaged(fillIn(translate("ProjectFileText", what), {rowText(error)}));
    };
    switch (error.fault) {
    case ProjectFault::CannotOpen:
        return fillIn(translate("ProjectFileText", "无法打开项目文件：%1（%2）"),
                      {error.path, fileErrorText(error.fileError)});
    case ProjectFault::Foreign:
        return translate("ProjectFileText", "不是本程序的项目文件");
    case ProjectFault::TooLarge:
        return fillIn(translate("ProjectFileText", "项目文件 %1 超过 %2 MB 的上限，没有打开"),
                      {error.path, std::to_string(kMaxProjectBytes / (1024 * 1024))});
    case ProjectFault::UnsupportedVersion:
        return fillIn(translate("ProjectFileText", "项目文件的版本 %1 不受支持（本程序读取版本 %2）"),
                      {error.found, std::to_string(kProjectFormatVersion)});
    case ProjectFault::Empty:
        return damaged(translate("ProjectFileText", "文件是空的"));
    case ProjectFault::NotJson:
        return damaged(fillIn(translate("ProjectFileText", "第 %1 行附近不是合法的 JSON"), {std::to_string(error.line)}));
    case ProjectFault::NumberOutOfRange:
        return damaged(translate("ProjectFileText", "有数值超出范围"));
    case ProjectFault::DuplicateKey:
        return damaged(fillIn(translate("ProjectFileText", "键 %1 出现了两次"), {error.place}));
    case ProjectFault::TooDeep:
        return damaged(fillIn(translate("ProjectFileText", "%1 处的嵌套层数过多"), {error.place}));
    case ProjectFault::NoVersion:
        return damaged(translate("ProjectFileText", "缺少版本号"));
    case ProjectFault::NoKind:
        return damaged(translate("ProjectFileText", "缺少机构类型"));
    case ProjectFault::UnknownKind:
        return damaged(fillIn(translate("ProjectFileText", "机构类型 %1 不存在（应为 1 到 %2）"),
                              {error.found, std::to_string(kKindCount)}));
    case ProjectFault::NoParameters:
        return damaged(translate("ProjectFileText", "缺少参数表"));
    case ProjectFault::TooFewRows:
        return damaged(fillIn(translate("ProjectFileText", "%1的参数表应有 %2 行，文件中只有 %3 行"),
                              {kindCaption(error.kind), std::to_string(kindRowCount(error.kind)),
                               std::to_string(error.rowCount)}));
    case ProjectFault::RowNotObject:
        return damagedRow(QT_TRANSLATE_NOOP("ProjectFileText", "%1的格式不对"));
    case ProjectFault::RowWithoutName:
        return damagedRow(QT_TRANSLATE_NOOP("ProjectFileText", "%1缺少名称"));
    case ProjectFault::ValueNotNumber:
        return damagedRow(QT_TRANSLATE_NOOP("ProjectFileText", "%1的值不是数字"));
    // Not reported as damage: the file is well formed and only the value lies outside the row's
    // range, which rowRangeText states.
    case ProjectFault::ValueOutOfRange:
        return fillIn(translate("ProjectFileText", "项目文件中%1的值 %2 超出范围（%3）"),
                      {rowText(error), error.found, rowRangeText(error.kind, error.row)});
    case ProjectFault::RowWithoutUnit:
        return damagedRow(QT_TRANSLATE_NOOP("ProjectFileText", "%1缺少单位"));
    case ProjectFault::UnitTooLong:
        return damaged(fillIn(translate("ProjectFileText", "%1的单位超过 %2 字节"),
                              {rowText(error), std::to_string(kMaxUnitBytes)}));
    case ProjectFault::CycleNotObject:
        return damaged(translate("ProjectFileText", "工作循环（cycle）不是 JSON 对象"));
    case ProjectFault::PolicyNotObject:
        return damaged(translate("ProjectFileText", "裕量设置（policy）不是 JSON 对象"));
    case ProjectFault::UnitNotTaken:
        return damaged(fillIn(translate("ProjectFileText", "%1的单位“%2”不可用（可用的单位：%3）"),
                              {rowText(error), error.unit, quotedUnits(error)}));
    }
    // Reached only for a fault value the switch does not list, and it gives an empty sentence.
    return {};
}

std::string recentProjectGoneText(const std::string& path)
{
    // The path is appended after the translated text rather than filled into a slot, so it stands
    // last in every language.
    return translate("ProjectFileText", "项目文件已不存在，已从最近的项目中移除：") + path;
}

std::string projectSaveErrorText(const std::string& path, const FileError& error)
{
    return fillIn(translate("ProjectFileText", "无法保存项目文件：%1（%2）"), {path, fileErrorText(error)});
}

} // namespace servosel
