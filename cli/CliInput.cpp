/*
 * Turns command-line texts into the values the commands use: mechanism kinds, inertia shapes,
 * decimal numbers, parameter rows, NAME=VALUE pairs and comma lists. A refusal is a UsageError
 * carrying a translated message, except in parseWholeNumber, which gives nothing. numberRefusal
 * and valueRefusal then say why, by running the same decimalNumber check again.
 */
#include "CliInput.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "i18n/Translate.h"

namespace servosel::cli {

namespace {

constexpr std::array<std::string_view, kKindCount> kKindNames = {"ball-screw", "rack-pinion", "roller", "conveyor"};

// A decimal number as a whole text: no error, result_out_of_range beyond a double, or
// invalid_argument for anything else.
std::errc decimalNumber(std::string_view text, double& value)
{
    // from_chars takes no leading '+', so one is dropped: "+2.5" is read as "2.5", while "++1"
    // leaves "+1" and is refused at the next check.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+')
        return std::errc::invalid_argument;
    // from_chars would take "inf" and "nan"; a value here is a decimal number only.
    const bool decimal = std::all_of(digits.begin(), digits.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
    });
    if (!decimal)
        return std::errc::invalid_argument;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use, so "1e" or "2.5.1" would otherwise
    // pass on their leading number. A value too large, such as "1e309", still reaches the end and
    // returns result_out_of_range.
    if (end != digits.data() + digits.size())
        return std::errc::invalid_argument;
    return error;
}

} // namespace

MechanismKind parseKind(std::string_view text)
{
    // Kind numbers start at 1 and pick kKindNames[number - 1], so "2" and "rack-pinion" both give
    // kindFromNumber(2). A padded "02" matches neither.
    for (int number = 1; number <= kKindCount; ++number) {
        if (text == kKindNames[number - 1] || text == std::to_string(number))
            return kindFromNumber(number);
    }
    throw UsageError(fillIn(translate("CliUsage", "未知的机构类型“%1”：请用 1 到 4，或 ball-screw、rack-pinion、roller、conveyor"),
                            {text}));
}

InertiaShape parseShape(std::string_view text)
{
    // Only a single digit is taken, so "07" or "8" is refused. The digit's value is cast to the
    // enum directly, making '3' the shape whose value is 3.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '7')
        return static_cast<InertiaShape>(text[0] - '0');
    throw UsageError(fillIn(translate("CliUsage", "未知的形状“%1”：请用 1 到 7"), {text}));
}

std::optional<double> parseWholeNumber(std::string_view text)
{
    double value = 0.0;
    if (decimalNumber(text, value) != std::errc())
        return std::nullopt;
    return value;
}

std::string numberRefusal(std::string_view text)
{
    double value = 0.0;
    // Anything decimalNumber refuses without result_out_of_range, such as "abc", "inf" or "", is
    // said to be not a number.
    return decimalNumber(text, value) == std::errc::result_out_of_range ? translate("CliUsage", "超出范围")
                                                                        : translate("CliUsage", "不是数字");
}

std::string valueRefusal(std::string_view name, std::string_view text)
{
    return fillIn(translate("CliUsage", "%1 的值%2：“%3”"), {name, numberRefusal(text), text});
}

std::size_t findRow(const ParameterSet& set, std::string_view name)
{
    // A row name is tried first, so a row whose name is itself digits wins over the index reading
    // of the same text.
    const auto byName = std::find_if(set.begin(), set.end(), [&](const ParamRow& row) { return row.name == name; });
    if (byName != set.end())
        return static_cast<std::size_t>(byName - set.begin());
    std::size_t index = 0;
    // An unsigned parse refuses a sign, so "-1" falls through to the error, as does an index equal
    // to or past the row count.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error == std::errc() && end == name.data() + name.size() && index < set.size())
        return index;
    throw UsageError(fillIn(translate("CliUsage", "未知的行“%1”"), {name}));
}

std::pair<std::string, std::string> splitAssignment(std::string_view text)
{
    const auto equals = text.find('=');
    // An empty name ("=5") is refused, but an empty value is kept: "a=" gives ("a", ""), and
    // "a=b=c" gives ("a", "b=c").
    if (equals == std::string_view::npos || equals == 0)
        throw UsageError(fillIn(translate("CliUsage", "应为 NAME=VALUE，给的是“%1”"), {text}));
    return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

std::vector<std::string> splitList(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        // When no comma is left, comma is npos and substr takes the rest. Empty pieces are kept,
        // so "1,,2" gives three parts and "" gives one empty part.
        const auto comma = text.find(',', start);
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

} // namespace servosel::cli
