/*
 * Turns a PolicyError into one translated line: policyErrorText picks the place and faultText the
 * sentence for the fault, which relies on rangeText for values out of range and on keyNames for
 * unknown keys. fillIn puts names and numbers into each translated text's %1 and %2.
 */
#include "presentation/PolicyErrorText.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "policy/MarginPolicy.h"
#include "presentation/FileErrorText.h"

#include <cmath>

namespace servosel {

namespace {

std::string rangeText(const PolicyRange& range)
{
    const std::string low = formatNumber(range.low);
    // A high bound that is not finite leaves the range open above, so only the low bound is named;
    // lowIncluded picks "at least" over "greater than".
    if (!std::isfinite(range.high)) {
        return range.lowIncluded ? fillIn(translate("PolicyErrorText", "必须大于或等于 %1"), {low})
                                 : fillIn(translate("PolicyErrorText", "必须大于 %1"), {low});
    }
    const std::string high = formatNumber(range.high);
    return range.lowIncluded ? fillIn(translate("PolicyErrorText", "必须大于或等于 %1 且不大于 %2"), {low, high})
                             : fillIn(translate("PolicyErrorText", "必须大于 %1 且不大于 %2"), {low, high});
}

// "rms, peak, speed, inertia, ambient, resistorFactor, supply or thermalMargin"
std::string keyNames()
{
    const auto keys = policyKeys();
    const std::string between = translate("PolicyErrorText", "、");
    const std::string beforeLast = translate("PolicyErrorText", " 或 ");
    std::string text;
    // The first name takes no separator, the last takes the word for "or", and the rest take the
    // list separator: keys a, b, c give "a、b 或 c".
    for (std::size_t i = 0; i < keys.size(); ++i)
        text += (i == 0 ? "" : i + 1 == keys.size() ? beforeLast : between) + std::string(keys[i].name);
    return text;
}

std::string faultText(const PolicyError& error)
{
    switch (error.fault) {
    case PolicyFault::CannotRead:
        return fillIn(translate("PolicyErrorText", "无法读取（%1）"), {fileErrorText(error.fileError)});
    case PolicyFault::TooLarge: return translate("PolicyErrorText", "文件太大，不会是裕量设置文件");
    case PolicyFault::NotJson: return translate("PolicyErrorText", "不是有效的 JSON");
    case PolicyFault::NotObject: return translate("PolicyErrorText", "必须是对象");
    case PolicyFault::DuplicateKey: return translate("PolicyErrorText", "重复给出");
    case PolicyFault::UnknownKey: return fillIn(translate("PolicyErrorText", "未知的键：可用 %1"), {keyNames()});
    case PolicyFault::NotNumber: return translate("PolicyErrorText", "必须是数字");
    case PolicyFault::NotAssignment: return translate("PolicyErrorText", "应写作 NAME=VALUE");
    case PolicyFault::OutOfRange: return rangeText(error.range);
    }
    return {};
}

} // namespace

std::string policyErrorText(const PolicyError& error)
{
    // An empty place stands for the document's top level.
    std::string place = error.place.empty() ? translate("PolicyErrorText", "顶层") : error.place;
    // A JSON syntax error has no key path, so its line and column replace whatever place the error
    // carries.
    if (error.fault == PolicyFault::NotJson)
        place = fillIn(translate("PolicyErrorText", "第 %1 行第 %2 列"), {std::to_string(error.line), std::to_string(error.column)});
    return fillIn(translate("PolicyErrorText", "%1：%2"), {place, faultText(error)});
}

} // namespace servosel
