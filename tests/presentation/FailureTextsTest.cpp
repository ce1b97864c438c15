// The words the front ends give the core's facts: the database failure lines, the few words
// about a failed file operation, the count line of a run and why a run stopped, the ranges of
// the parameter rows.
#include "presentation/DatabaseFailureText.h"
#include "presentation/FileErrorText.h"
#include "presentation/RunTexts.h"
#include "presentation/ValueRangeText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace servosel {
namespace {

// Only the failure kind shows in the printed lines below; the table name, number and message never
// appear in the expected output.
const DatabaseError kCannotOpen{DatabaseFailure::CannotOpen, "Motor_PARAM", 14, "unable to open database file"};
const DatabaseError kCannotRead{DatabaseFailure::CannotRead, "SYS_DENSITY", 1, "no such table: SYS_DENSITY"};

TEST(DatabaseFailureText, EachFailureHasItsLine)
{
    EXPECT_EQ(databaseFailureText(DatabaseFailure::CannotOpen), "加载数据出错");
    EXPECT_EQ(databaseFailureText(DatabaseFailure::CannotRead), "读取数据出错");
}

TEST(DatabaseFailureText, FailuresArePrintedOneALineInOrder)
{
    // printDatabaseFailure writes one line, printDatabaseFailures one line per error in the given
    // order, and an empty list writes nothing, so exactly three lines are captured.
    testing::internal::CaptureStdout();
    printDatabaseFailure(kCannotRead);
    printDatabaseFailures(std::vector<DatabaseError>{kCannotOpen, kCannotRead});
    printDatabaseFailures({});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "读取数据出错\n加载数据出错\n读取数据出错\n");
}

TEST(DatabaseFailureText, ANewerTableAnOlderFileLacksIsNamed)
{
    const DatabaseError missing{DatabaseFailure::CannotRead, "Drive_PARAM", 1, "no such table: Drive_PARAM"};
    testing::internal::CaptureStdout();
    // A read table comes back as it is and prints nothing.
    const auto read = newerTableOrEmpty(Result<std::vector<int>, DatabaseError>(std::vector<int>{3}));
    // A CannotRead names the missing table as from an older settings file and gives an empty
    // table.
    const auto lacking = newerTableOrEmpty(Result<std::vector<int>, DatabaseError>(Failure(missing)));
    // A CannotOpen prints only the generic load line and also gives an empty table.
    const auto unopened = newerTableOrEmpty(Result<std::vector<int>, DatabaseError>(Failure(kCannotOpen)));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "设置数据库缺少数据表(旧版设置文件)：Drive_PARAM\n加载数据出错\n");
    EXPECT_EQ(read, std::vector<int>{3});
    EXPECT_TRUE(lacking.empty());
    EXPECT_TRUE(unopened.empty());
}

TEST(DatabaseFailureText, LoadedOrEmptyPrintsOnlyAFailure)
{
    testing::internal::CaptureStdout();
    // Success prints nothing; only the failed load adds its line to the output.
    const std::vector<int> read = loadedOrEmpty(Result<std::vector<int>, DatabaseError>(std::vector<int>{1, 2}));
    const std::vector<int> failed = loadedOrEmpty(Result<std::vector<int>, DatabaseError>(Failure(kCannotOpen)));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "加载数据出错\n");
    EXPECT_EQ(read, (std::vector<int>{1, 2}));
    EXPECT_TRUE(failed.empty());
}

TEST(FileErrorText, NamesTheCommonCausesAndTheNumberOfAnyOther)
{
    const struct {
        int errorNumber;
        std::string text;
    } cases[] = {
        {EACCES, "没有权限"},
        {EPERM, "没有权限"},
        {EROFS, "磁盘只读"},
        {ENOSPC, "磁盘空间不足"},
        {EDQUOT, "磁盘空间不足"},
        {ENOENT, "文件或文件夹不存在"},
        {ENOTDIR, "路径中有一部分不是文件夹"},
        {EISDIR, "这是一个文件夹"},
        {ENAMETOOLONG, "文件名太长"},
        {EIO, "读写出错（错误码 " + std::to_string(EIO) + "）"},
    };
    // Causes outside the named ones fall back to the generic read-write words with the number, as
    // EIO shows.
    for (const auto& c : cases)
        EXPECT_EQ(fileErrorText(FileError{c.errorNumber}), c.text) << c.errorNumber;
}

TEST(FileErrorText, ExportSentenceNamesTheFileAndTheCause)
{
    EXPECT_EQ(reportExportErrorText("/tmp/报告.pdf", FileError{ENOSPC}), "无法导出报告：/tmp/报告.pdf（磁盘空间不足）");
}

TEST(RunTexts, CountLineOfACompletedRunOnly)
{
    RunState state;
    state.suggestedList.resize(3);
    RunOutcome outcome;
    // A default RunOutcome counts as completed, since the count line is expected; a count of zero
    // is still written.
    EXPECT_EQ(runCountText(outcome, state), "建议选配组数:3");
    state.suggestedList.clear();
    EXPECT_EQ(runCountText(outcome, state), "建议选配组数:0");
    outcome.completed = false;
    // Once the run is marked not completed the count line is empty, whatever the list holds.
    EXPECT_EQ(runCountText(outcome, state), "");
}

TEST(RunTexts, AStoppedRunSaysWhy)
{
    // The default stop reason gives the negative constant-speed time sentence.
    EXPECT_EQ(runStopText(MechanismKind::Roller, {}), "电机定转速时间计算结果为负值，请确保输入值合理！");
    // InputOutOfRange with row 6 of the ball screw names η and its range "(0, 1]" inside the
    // sentence.
    EXPECT_EQ(runStopText(MechanismKind::BallScrew, {RunStopReason::InputOutOfRange, 6, {}}),
              "参数超出范围（η 的取值范围：(0, 1]），无法计算！");
    // ImpossibleResult names the quantity given as text, here JB.
    EXPECT_EQ(runStopText(MechanismKind::BallScrew, {RunStopReason::ImpossibleResult, 0, "JB"}),
              "计算结果 JB 为无穷大、非数或负的惯量或时间，请确保输入值合理！");
}

TEST(ValueRangeText, EachKindOfBoundReadsAsMathematics)
{
    EXPECT_EQ(valueRangeText(kPositive), "> 0");
    EXPECT_EQ(valueRangeText(kNonNegative), "≥ 0");
    EXPECT_EQ(valueRangeText({0.0, false, 1.0, true}), "(0, 1]");
    EXPECT_EQ(valueRangeText({-90.0, true, 90.0, true}), "[-90, 90]");
    // A lowest possible low bound leaves only the upper side: "< 5".
    EXPECT_EQ(valueRangeText({ValueRange{}.lowest, true, 5.0, false}), "< 5");
    EXPECT_EQ(valueRangeText(kAnyFinite), "任意有限数");
    // The conveyor's angle θ is its fourth row, the roller's FP its fifth.
    EXPECT_EQ(rowRangeText(MechanismKind::Conveyor, 3), "θ 的取值范围：[-90, 90]");
    // A value typed into the edit box is refused and the old value kept; a given value below also
    // quotes the text given, here "-3".
    EXPECT_EQ(typedValueOutOfRangeText(MechanismKind::Roller, 4),
              "编辑框中输入的值超出范围（FP 的取值范围：≥ 0），已保留原值！");
    EXPECT_EQ(givenValueOutOfRangeText(MechanismKind::Roller, 4, "-3"), "FP 的值 -3 超出范围（FP 的取值范围：≥ 0）");
}

} // namespace
} // namespace servosel
