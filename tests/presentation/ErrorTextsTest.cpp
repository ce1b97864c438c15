// A refused cycle or policy reads in the language in use, every fault of it; the place stays as
// written in the file.
#include "EnglishTexts.h"
#include "presentation/CycleErrorText.h"
#include "presentation/PolicyErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <string>

namespace servosel {
namespace {

// Builds a cycle error through cycleError, so each case names only the fault and the place that
// opens its text; the default place is the one the NotPositive case expects before its colon.
CycleError cycleFault(CycleFault fault, std::string place = "segments[2].accel")
{
    return cycleError(fault, std::move(place));
}

// Setting tableRow makes the text add where the value came from after the fault words, as the last
// cycle case expects: "(taken from the table's tA)".
CycleError withTableRow(CycleError error, std::string row)
{
    error.tableRow = std::move(row);
    return error;
}

CycleError notJson(std::size_t line, std::size_t column)
{
    CycleError error = cycleFault(CycleFault::NotJson, "");
    error.line = line;
    error.column = column;
    return error;
}

// The bounds are written into the words: outOfRange(-90, 90) reads "must be from -90 to 90", in
// that order.
CycleError outOfRange(double low, double high)
{
    CycleError error = cycleFault(CycleFault::OutOfRange, "axis.angle");
    error.low = low;
    error.high = high;
    return error;
}

// The error number chooses the cause in brackets; for ENOENT the Chinese words are the same that
// FailureTextsTest expects of fileErrorText for that number.
CycleError unreadable(int errorNumber)
{
    CycleError error = cycleFault(CycleFault::CannotRead, "/tmp/cycle.json");
    error.fileError.errorNumber = errorNumber;
    return error;
}

// One refused cycle with the text expected of it in each language.
struct CycleCase {
    CycleError error;
    std::string chinese;
    std::string english;
};

TEST(CycleErrorText, EveryFaultInBothLanguages)
{
    // Each cycle fault appears here; the four wrongType cases differ only in the JSON type, and
    // NoMove with an empty place reads "top level".
    const CycleCase cases[] = {
        {unreadable(ENOENT), "/tmp/cycle.json：无法读取（文件或文件夹不存在）",
         "/tmp/cycle.json: cannot be read (no such file or folder)"},
        {cycleFault(CycleFault::TooLarge, "/tmp/cycle.json"), "/tmp/cycle.json：文件太大，不会是工作循环文件",
         "/tmp/cycle.json: too large for a cycle file"},
        {notJson(3, 14), "第 3 行第 14 列：不是有效的 JSON", "line 3, column 14: not valid JSON"},
        {cycleFault(CycleFault::TooDeep, "segments[0][0]"), "segments[0][0]：嵌套层数太多",
         "segments[0][0]: nested too deeply"},
        {cycleFault(CycleFault::DuplicateKey, "segments[1].move"), "segments[1].move：重复给出",
         "segments[1].move: given twice"},
        {cycleFault(CycleFault::UnknownKey, "axis.tilt"), "axis.tilt：未知的键", "axis.tilt: unknown key"},
        {cycleFault(CycleFault::NotInDwell, "segments[1].speed"), "segments[1].speed：停顿段中不能有此项",
         "segments[1].speed: not allowed in a dwell"},
        {wrongType("segments[0].move", JsonType::Number), "segments[0].move：必须是数字",
         "segments[0].move: must be a number"},
        {wrongType("axis.brakeInDwell", JsonType::Boolean), "axis.brakeInDwell：必须是true 或 false",
         "axis.brakeInDwell: must be true or false"},
        {wrongType("axis", JsonType::Object), "axis：必须是对象", "axis: must be an object"},
        {wrongType("segments", JsonType::Array), "segments：必须是数组", "segments: must be an array"},
        {cycleFault(CycleFault::Missing, "segments"), "segments：缺少此项", "segments: missing"},
        {cycleFault(CycleFault::MoveOrDwell, "segments[0]"), "segments[0]：必须有 \"move\" 或 \"dwell\" 两者之一",
         "segments[0]: must have either \"move\" or \"dwell\""},
        {cycleFault(CycleFault::NotFinite, "segments[0].force"), "segments[0].force：必须是有限的数",
         "segments[0].force: must be a finite number"},
        {cycleFault(CycleFault::NotPositive), "segments[2].accel：必须大于 0", "segments[2].accel: must be greater than 0"},
        {cycleFault(CycleFault::Negative, "segments[1].dwell"), "segments[1].dwell：必须大于或等于 0",
         "segments[1].dwell: must be 0 or more"},
        {cycleFault(CycleFault::Zero, "segments[0].move"), "segments[0].move：不能为 0", "segments[0].move: must not be 0"},
        {outOfRange(-90, 90), "axis.angle：必须在 -90 到 90 之间", "axis.angle: must be from -90 to 90"},
        {cycleFault(CycleFault::NotForKind, "segments[0].payload"), "segments[0].payload：只用于滚珠丝杠和齿轮齿条",
         "segments[0].payload: only for the ball screw and the rack and pinion"},
        {cycleFault(CycleFault::BackwardOnKind, "segments[1].move"),
         "segments[1].move：必须大于 0：滚筒和输送带只能向前移动",
         "segments[1].move: must be greater than 0: the roller and the conveyor move forward only"},
        {cycleFault(CycleFault::NoMove, ""), "顶层：至少要有一个移动段", "top level: must hold at least one move"},
        {withTableRow(cycleFault(CycleFault::NotPositive, "segments[0].accel"), "tA"),
         "segments[0].accel：必须大于 0（取自参数表的 tA）",
         "segments[0].accel: must be greater than 0 (taken from the table's tA)"},
    };
    // Each case is checked twice: first in the language in use, then with test::EnglishTexts
    // alive, the only difference between the two calls, so its presence must switch the texts to
    // English.
    for (const CycleCase& c : cases) {
        EXPECT_EQ(cycleErrorText(c.error), c.chinese);
        // Declared inside the loop body, it ends with each pass, and the next case's first check
        // again expects Chinese.
        const test::EnglishTexts english;
        EXPECT_EQ(cycleErrorText(c.error), c.english);
    }
}

// The default place "rms" is the one every range case below expects at the start of its text.
PolicyError policyFault(PolicyFault fault, std::string place = "rms")
{
    return policyError(fault, std::move(place));
}

// The range triple chooses the words: lowIncluded false reads "greater than", true reads "at
// least", and an infinite high drops the "at most" clause.
PolicyError outOfRange(double low, bool lowIncluded, double high)
{
    PolicyError error = policyFault(PolicyFault::OutOfRange);
    error.range = {low, lowIncluded, high};
    return error;
}

struct PolicyCase {
    PolicyError error;
    std::string chinese;
    std::string english;
};

TEST(PolicyErrorText, EveryFaultInBothLanguages)
{
    PolicyError unreadable = policyFault(PolicyFault::CannotRead, "/tmp/policy.json");
    // EISDIR gives the cause "this is a folder" in brackets.
    unreadable.fileError.errorNumber = EISDIR;
    // As for the cycle, an empty place lets the line and column lead the text.
    PolicyError notJson = policyFault(PolicyFault::NotJson, "");
    notJson.line = 1;
    notJson.column = 9;
    // An infinite upper bound stands for no upper bound: outOfRange(1, true, none) reads only
    // "must be at least 1".
    const double none = INFINITY;
    const PolicyCase cases[] = {
        {unreadable, "/tmp/policy.json：无法读取（这是一个文件夹）", "/tmp/policy.json: cannot be read (this is a folder)"},
        {policyFault(PolicyFault::TooLarge, "/tmp/policy.json"), "/tmp/policy.json：文件太大，不会是裕量设置文件",
         "/tmp/policy.json: too large for a policy file"},
        {notJson, "第 1 行第 9 列：不是有效的 JSON", "line 1, column 9: not valid JSON"},
        {policyFault(PolicyFault::NotObject, ""), "顶层：必须是对象", "top level: must be an object"},
        {policyFault(PolicyFault::DuplicateKey, "peak"), "peak：重复给出", "peak: given twice"},
        {policyFault(PolicyFault::UnknownKey, "torque"),
         "torque：未知的键：可用 rms、peak、speed、inertia、ambient、resistorFactor、supply 或 thermalMargin",
         "torque: unknown key: use rms, peak, speed, inertia, ambient, resistorFactor, supply or thermalMargin"},
        {policyFault(PolicyFault::NotNumber, "peak"), "peak：必须是数字", "peak: must be a number"},
        {policyFault(PolicyFault::NotAssignment, "resistorFactor"), "resistorFactor：应写作 NAME=VALUE",
         "resistorFactor: expected NAME=VALUE"},
        {outOfRange(0, false, 100), "rms：必须大于 0 且不大于 100", "rms: must be greater than 0 and at most 100"},
        {outOfRange(-20, true, 80), "rms：必须大于或等于 -20 且不大于 80", "rms: must be at least -20 and at most 80"},
        {outOfRange(1, true, none), "rms：必须大于或等于 1", "rms: must be at least 1"},
        {outOfRange(0, false, none), "rms：必须大于 0", "rms: must be greater than 0"},
    };
    for (const PolicyCase& c : cases) {
        EXPECT_EQ(policyErrorText(c.error), c.chinese);
        const test::EnglishTexts english;
        EXPECT_EQ(policyErrorText(c.error), c.english);
    }
}

} // namespace
} // namespace servosel
