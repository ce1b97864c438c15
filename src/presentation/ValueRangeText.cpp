/*
 * Builds the texts that describe a row's allowed range, and the out-of-range messages that contain
 * them. valueRangeText writes the bounds as an interval or as a one-sided comparison. rowRangeText
 * puts a symbol in front of that range text, and both out-of-range messages embed rowRangeText.
 * Each overload that takes a kind and a position looks up the row in kindRows and forwards to the
 * overload that takes a symbol.
 */
#include "presentation/ValueRangeText.h"

#include "data/MechanismRows.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"

namespace servosel {

std::string valueRangeText(const ValueRange& range)
{
    // Both bounds are formatted even when one is absent; the unused text is simply dropped.
    const std::string lowest = formatNumber(range.lowest);
    const std::string highest = formatNumber(range.highest);
    if (range.hasLowest() && range.hasHighest()) {
        // With lowest 0 excluded and highest 1 included, this gives "(0, 1]".
        return (range.lowestIncluded ? "[" : "(") + lowest + ", " + highest + (range.highestIncluded ? "]" : ")");
    }
    if (range.hasLowest())
        return (range.lowestIncluded ? "≥ " : "> ") + lowest;
    if (range.hasHighest())
        return (range.highestIncluded ? "≤ " : "< ") + highest;
    // Reached only when the range has neither bound.
    return translate("ValueRangeText", "任意有限数");
}

std::string rowRangeText(std::string_view symbol, const ValueRange& range)
{
    return fillIn(translate("ValueRangeText", "%1 的取值范围：%2"), {symbol, valueRangeText(range)});
}

std::string rowRangeText(MechanismKind kind, std::size_t position)
{
    // The position indexes the kind's rows directly, so it must be below their count.
    const MechanismRow& row = kindRows(kind)[position];
    return rowRangeText(row.symbol, row.range);
}

std::string typedValueOutOfRangeText(std::string_view symbol, const ValueRange& range)
{
    return fillIn(translate("ValueRangeText", "编辑框中输入的值超出范围（%1），已保留原值！"),
                  {rowRangeText(symbol, range)});
}

std::string typedValueOutOfRangeText(MechanismKind kind, std::size_t position)
{
    const MechanismRow& row = kindRows(kind)[position];
    return typedValueOutOfRangeText(row.symbol, row.range);
}

std::string givenValueOutOfRangeText(std::string_view symbol, const ValueRange& range, std::string_view valueText)
{
    return fillIn(translate("ValueRangeText", "%1 的值 %2 超出范围（%3）"),
                  {symbol, valueText, rowRangeText(symbol, range)});
}

std::string givenValueOutOfRangeText(MechanismKind kind, std::size_t position, std::string_view valueText)
{
    const MechanismRow& row = kindRows(kind)[position];
    return givenValueOutOfRangeText(row.symbol, row.range, valueText);
}

} // namespace servosel
