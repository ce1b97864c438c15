#include "ParseErrorText.h"

#include "i18n/Translate.h"

#include <CLI/CLI.hpp>

#include <array>
#include <regex>

namespace servosel::cli {

namespace {

// One form of CLI11's messages: the pattern of its English text with the names and numbers as
// groups, and our sentence with those groups as %1, %2, .... The texts tell the forms apart; the
// error's name would not, as CLI11 names some errors after the command they arose in.
struct ParseErrorForm {
    const char* pattern;
    const char* sentence;
};

// CLI11 builds these texts when it throws; the patterns follow its wording.
const std::array<ParseErrorForm, 11> kForms{{
    {"A subcommand is required", QT_TRANSLATE_NOOP("CliUsage", "缺少命令：可用的命令见 --help")},
    {"(.+) is required", QT_TRANSLATE_NOOP("CliUsage", "缺少必填的 %1")},
    {"(\\S+): (\\d+) required (\\S+) missing", QT_TRANSLATE_NOOP("CliUsage", "%1 缺少值（需要 %2 个 %3）")},
    {"(\\S+): At Most (\\d+) required but received (\\d+)",
     QT_TRANSLATE_NOOP("CliUsage", "%1 最多给 %2 次，给了 %3 次")},
    {"(\\S+): At least (\\d+) required but received (\\d+)",
     QT_TRANSLATE_NOOP("CliUsage", "%1 至少要 %2 个值，给了 %3 个")},
    {"Expected exactly (\\d+) arguments to (\\S+), got (\\d+)",
     QT_TRANSLATE_NOOP("CliUsage", "%2 要 %1 个值，给了 %3 个")},
    {"The following argument was not expected: (.*)", QT_TRANSLATE_NOOP("CliUsage", "不认识的参数：%1")},
    {"The following arguments were not expected: (.*)",
     QT_TRANSLATE_NOOP("CliUsage", "不认识的几个参数：%1")},
    {"(\\S+): (.*) not in \\{(.*)\\}", QT_TRANSLATE_NOOP("CliUsage", "%1 的值 %2 不是可选的值（%3）")},
    {"Could not convert: (\\S+) = (.*)", QT_TRANSLATE_NOOP("CliUsage", "%1 的值 %2 无法识别")},
    {"(\\S+): too many inputs for a flag", QT_TRANSLATE_NOOP("CliUsage", "%1 是开关，不带值")},
}};

} // namespace

std::string parseErrorText(const CLI::ParseError& error)
{
    const std::string message = error.what();
    for (const ParseErrorForm& form : kForms) {
        std::smatch parts;
        if (!std::regex_match(message, parts, std::regex(form.pattern)))
            continue;
        std::array<std::string, 3> groups;
        for (std::size_t i = 0; i + 1 < parts.size() && i < groups.size(); ++i)
            groups[i] = parts[i + 1].str();
        return fillIn(translate("CliUsage", form.sentence), {groups[0], groups[1], groups[2]});
    }
    // A form CLI11 may add later: its own words after ours.
    return fillIn(translate("CliUsage", "命令行有误：%1"), {message});
}

} // namespace servosel::cli
