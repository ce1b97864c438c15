/*
 * Turns a cycle file's error into one translated line. It joins the place and the fault's text,
 * and names the parameter table row when the value came from that table. Each fault's wording is
 * fixed except where the error carries details: a file error, an expected JSON type, or a low and
 * high bound.
 */
#include "presentation/CycleErrorText.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/FileErrorText.h"

namespace servosel {

namespace {

// Names the JSON type a value was expected to have; any other value gives an empty text.
std::string typeText(JsonType type)
{
    switch (type) {
    case JsonType::Number: return translate("CycleErrorText", "数字");
    case JsonType::Boolean: return translate("CycleErrorText", "true 或 false");
    case JsonType::Object: return translate("CycleErrorText", "对象");
    case JsonType::Array: return translate("CycleErrorText", "数组");
    }
    return {};
}

// Only CannotRead, WrongType, OutOfRange and SizeOutOfRange read fields of the error beyond its
// fault, each filling them into its translated pattern.
std::string faultText(const CycleError& error)
{
    switch (error.fault) {
    case CycleFault::CannotRead:
        return fillIn(translate("CycleErrorText", "无法读取（%1）"), {fileErrorText(error.fileError)});
    case CycleFault::TooLarge:
        return translate("CycleErrorText", "文件太大，不会是工作循环文件");
    case CycleFault::NotJson:
        return translate("CycleErrorText", "不是有效的 JSON");
    case CycleFault::TooDeep:
        return translate("CycleErrorText", "嵌套层数太多");
    case CycleFault::DuplicateKey:
        return translate("CycleErrorText", "重复给出");
    case CycleFault::UnknownKey:
        return translate("CycleErrorText", "未知的键");
    case CycleFault::NotInDwell:
        return translate("CycleErrorText", "停顿段中不能有此项");
    case CycleFault::WrongType:
        return fillIn(translate("CycleErrorText", "必须是%1"), {typeText(error.expected)});
    case CycleFault::Missing:
        return translate("CycleErrorText", "缺少此项");
    case CycleFault::MoveOrDwell:
        return translate("CycleErrorText", "必须有 \"move\" 或 \"dwell\" 两者之一");
    case CycleFault::NotFinite:
        return translate("CycleErrorText", "必须是有限的数");
    case CycleFault::NotPositive:
        return translate("CycleErrorText", "必须大于 0");
    case CycleFault::Negative:
        return translate("CycleErrorText", "必须大于或等于 0");
    case CycleFault::Zero:
        return translate("CycleErrorText", "不能为 0");
    case CycleFault::OutOfRange:
        // The bounds go through formatNumber, so they print the way the report's other numbers do.
        return fillIn(translate("CycleErrorText", "必须在 %1 到 %2 之间"), {formatNumber(error.low), formatNumber(error.high)});
    case CycleFault::SizeOutOfRange:
        return fillIn(translate("CycleErrorText", "大小必须在 %1 到 %2 之间（正负均可）"),
                      {formatNumber(error.low), formatNumber(error.high)});
    case CycleFault::NotForKind:
        return translate("CycleErrorText", "只用于滚珠丝杠和齿轮齿条");
    case CycleFault::BackwardOnKind:
        return translate("CycleErrorText", "必须大于 0：滚筒和输送带只能向前移动");
    case CycleFault::NoMove:
        return translate("CycleErrorText", "至少要有一个移动段");
    }
    return {};
}

} // namespace

std::string cycleErrorText(const CycleError& error)
{
    // An empty place stands for the top level of the file.
    std::string place = error.place.empty() ? translate("CycleErrorText", "顶层") : error.place;
    // A file that is not valid JSON has no key path to name, so its line and column take the
    // place.
    if (error.fault == CycleFault::NotJson)
        place = fillIn(translate("CycleErrorText", "第 %1 行第 %2 列"), {std::to_string(error.line), std::to_string(error.column)});
    // The separator is itself a translated pattern, so each language can set its own punctuation
    // between place and fault.
    const std::string text = fillIn(translate("CycleErrorText", "%1：%2"), {place, faultText(error)});
    // A non-empty tableRow marks a value taken from the parameter table, and it is added in
    // parentheses.
    if (error.tableRow.empty())
        return text;
    return fillIn(translate("CycleErrorText", "%1（取自参数表的 %2）"), {text, error.tableRow});
}

} // namespace servosel
