/*
 * Checks that each kind of usage error, whether CLI11 finds it or the program's own checks do, is
 * refused with exactly one line on standard error, prefixed with the program name. Every run is
 * checked in Chinese, and also in English when the build has translations. The table pairs each
 * argument list with its expected wording in both languages. The test sends each list through
 * runCommandLine and compares the error stream byte for byte.
 */
#include "CliApp.h"
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace servosel::cli {
namespace {

using test::refusedWithOneLine;
using test::runCommandLine;

// Every kind of usage error, as the command line words it in Chinese and in English: CLI11's
// findings and our own. The names and values given stay as written in both; the English is what
// the command line said before it spoke Chinese.
struct UsageCase {
    // Passed to runCommandLine as written. The empty list in the first case means no subcommand at
    // all.
    std::vector<std::string> args;
    // The expected message without the "servosel-cli: " prefix and the trailing newline, which the
    // test adds before comparing.
    std::string chinese;
    std::string english;
};

// Early cases come from the parser: missing, repeated or unexpected arguments, and values outside
// a set or not convertible. Later ones come from the program's own checks of kinds, shapes, lists,
// --set, --unit, --vary, --top and the rest. The expected text of the unexpected-arguments case
// lists "x --frob" in that order, so the comparison depends on the order they are reported. The
// last case needs /nonexistent to be absent.
const UsageCase kUsageCases[] = {
    {{}, "缺少命令：可用的命令见 --help", "A subcommand is required"},
    {{"params"}, "缺少必填的 --kind", "--kind is required"},
    {{"catalogue", "import"}, "缺少必填的 FILE", "FILE is required"},
    {{"params", "--kind"}, "--kind 缺少值（需要 1 个 TEXT）", "--kind: 1 required TEXT missing"},
    {{"params", "--kind", "1", "--kind", "2"}, "--kind 最多给 1 次，给了 2 次", "--kind: At Most 1 required but received 2"},
    {{"params", "--kind", "1", "extra"}, "不认识的参数：extra", "The following argument was not expected: extra"},
    {{"params", "--kind", "1", "--frob", "x"}, "不认识的几个参数：x --frob",
     "The following arguments were not expected: x --frob"},
    {{"--format", "xml", "params", "--kind", "1"}, "--format 的值 xml 不是可选的值（text,json,csv）",
     "--format: xml not in {text,json,csv}"},
    {{"catalogue", "import", "--encoding", "latin1", "f.csv"}, "--encoding 的值 latin1 不是可选的值（utf-8,gbk）",
     "--encoding: latin1 not in {utf-8,gbk}"},
    {{"inertia", "--shape", "1", "--mass-known=maybe"}, "--mass-known 的值 maybe 无法识别",
     "Could not convert: --mass-known = maybe"},
    {{"params", "--kind", "9"}, "未知的机构类型“9”：请用 1 到 4，或 ball-screw、rack-pinion、roller、conveyor",
     "unknown kind '9': use 1 to 4 or ball-screw, rack-pinion, roller, conveyor"},
    {{"inertia", "--shape", "8"}, "未知的形状“8”：请用 1 到 7", "unknown shape '8': use 1 to 7"},
    {{"inertia", "--shape", "1", "--mass", "1,2,3,4"}, "这个形状的质量表有 3 行，给了 4 个值",
     "the mass list of this shape has 3 rows, 4 values given"},
    {{"inertia", "--shape", "3", "--inertia", "0.2,x"}, "惯量表的第 2 个值不是数字：“x”",
     "value 2 of the inertia list is not a number: 'x'"},
    {{"size", "--kind", "1", "--set", "Q=1"}, "未知的行“Q”", "unknown row 'Q'"},
    {{"size", "--kind", "1", "--set", "V"}, "应为 NAME=VALUE，给的是“V”", "expected NAME=VALUE, got 'V'"},
    {{"size", "--kind", "1", "--set", "V=1e309"}, "V 的值超出范围：“1e309”", "the value of V is out of range: '1e309'"},
    {{"size", "--kind", "1", "--unit", "S=m"}, "S 的单位应为 'mm', 'cm' 之一，不能是“m”",
     "the unit of S must be one of 'mm', 'cm', not 'm'"},
    {{"size"}, "请用 --kind K 给出机构类型，或用 --params FILE 给出项目文件",
     "give the mechanism with --kind K or a project file with --params FILE"},
    {{"--format", "csv", "params", "--kind", "1"}, "--format csv 只用于 sweep、cycle 与 optimize；其他命令输出 text 或 json",
     "--format csv is for sweep, cycle and optimize; other commands write text or json"},
    {{"sweep", "--kind", "1", "--vary", "V=1:2"}, "--vary 应为 NAME=FROM:TO:STEPS，给的是“V=1:2”：要有 FROM:TO:STEPS 三部分",
     "--vary expects NAME=FROM:TO:STEPS, got 'V=1:2': three parts FROM:TO:STEPS are needed"},
    {{"sweep", "--kind", "1", "--vary", "V=a:2:3"}, "--vary 应为 NAME=FROM:TO:STEPS，给的是“V=a:2:3”：FROM 不是数字",
     "--vary expects NAME=FROM:TO:STEPS, got 'V=a:2:3': FROM is not a number"},
    {{"sweep", "--kind", "1", "--vary", "V=1:2:0"}, "--vary 应为 NAME=FROM:TO:STEPS，给的是“V=1:2:0”：STEPS 应为 1 到 1000000 的整数",
     "--vary expects NAME=FROM:TO:STEPS, got 'V=1:2:0': STEPS must be a whole number from 1 to 1000000"},
    {{"optimize", "--kind", "1", "--top", "0"}, "--top 应为 1 到 1000000 的整数，给的是“0”",
     "--top expects a whole number from 1 to 1000000, got '0'"},
    {{"optimize", "--kind", "1", "--inertia-target", "-1"}, "--inertia-target 应为不小于 0 的数，给的是“-1”",
     "--inertia-target expects a number of 0 or more, got '-1'"},
    {{"optimize", "--kind", "1", "--scan", "M"}, "--scan MOTOR 与 --ratios FROM:TO 要一起给",
     "--scan MOTOR and --ratios FROM:TO go together"},
    {{"optimize", "--kind", "1", "--scan", "M", "--ratios", "x:2"},
     "--ratios 应为 FROM:TO，两个数，0.001 <= FROM <= TO <= 10000，给的是“x:2”：FROM 不是数字",
     "--ratios expects FROM:TO, two numbers with 0.001 <= FROM <= TO <= 10000, got 'x:2': FROM is not a number"},
    {{"catalogue", "add", "--set", "colour=red"}, "没有叫“colour”的电机字段", "no motor field is called 'colour'"},
    {{"catalogue", "import", "/nonexistent/motors.csv"}, "/nonexistent/motors.csv：无法打开",
     "/nonexistent/motors.csv: cannot be opened"},
};

TEST(CliUsageErrors, EveryKindIsSaidInTheLanguageInUse)
{
    // Each case runs independently, so one wrong message does not hide the others.
    for (const UsageCase& c : kUsageCases) {
        // Traced by the English text, so a failure names its case even in a build without
        // translations.
        SCOPED_TRACE(c.english);
        // The default setting speaks Chinese, which is why the first check compares against
        // c.chinese.
        const auto chinese = runCommandLine(c.args);
        EXPECT_TRUE(refusedWithOneLine(chinese));
        // An exact match: any second line, missing newline or extra prefix fails the case.
        EXPECT_EQ(chinese.err, "servosel-cli: " + c.chinese + "\n");
#ifdef SERVOSEL_CLI_TRANSLATIONS
        // Only built with SERVOSEL_CLI_TRANSLATIONS. Without it, nothing checks the english
        // column.
        const auto english = runCommandLine(c.args, {.language = Language::English});
        EXPECT_TRUE(refusedWithOneLine(english));
        EXPECT_EQ(english.err, "servosel-cli: " + c.english + "\n");
#endif
    }
}

} // namespace
} // namespace servosel::cli
