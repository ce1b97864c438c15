/*
 * Turns user-catalogue faults into translated messages: a refused motor field, a refused table
 * cell, a faulty line of a motor CSV, a failure of the user catalogue database, and the warning
 * left after combining the catalogues. fieldTitle names a field by its index, checkText and
 * problemText map the enums to messages, and problemText hands a refused motor over to checkText.
 * motorCsvFaultText builds a place prefix (line, column, field) before the problem. Every
 * template's %1, %2… are filled by fillIn after translation.
 */
#include "presentation/UserCatalogueText.h"

#include "data/MachineFields.h"
#include "data/MotorFields.h"
#include "data/StorageFailure.h"
#include "i18n/Translate.h"
#include "presentation/CatalogueView.h"
#include "presentation/FileErrorText.h"

namespace servosel {

namespace {

// An index that machineFieldAt resolves names a machine field and wins; otherwise it indexes
// motorFields, and an index past both gives an empty title.
std::string fieldTitle(std::size_t field)
{
    if (const MachineField* machine = machineFieldAt(field))
        return translate("CatalogueView", machine->title);
    const auto fields = motorFields();
    if (field >= fields.size())
        return {};
    // The title is the catalogue's own column title; the user reads it translated, as the
    // catalogue view shows it.
    return translate("CatalogueView", std::string(catalogueColumnTitle(fields[field])).c_str());
}

std::string checkText(MotorCheck check)
{
    switch (check) {
    case MotorCheck::EmptyModel: return translate("UserCatalogueText", "不能为空");
    case MotorCheck::ModelControlCharacter: return translate("UserCatalogueText", "不能含有控制字符");
    case MotorCheck::ModelTooLong:
        // The figure comes from kMaxModelCharacters, so the message follows the limit if it
        // changes; the same holds for the pole-pair, field-size and file-size messages below.
        return fillIn(translate("UserCatalogueText", "不能超过 %1 个字符"), {std::to_string(kMaxModelCharacters)});
    case MotorCheck::NotFinite: return translate("UserCatalogueText", "必须是有限的数");
    case MotorCheck::Subnormal: return translate("UserCatalogueText", "太接近 0，不是可用的数值");
    case MotorCheck::NotPositive: return translate("UserCatalogueText", "必须大于 0");
    case MotorCheck::Negative: return translate("UserCatalogueText", "不能小于 0");
    case MotorCheck::MaxTorqueBelowRated: return translate("UserCatalogueText", "不能小于额定扭矩");
    case MotorCheck::MaxSpeedBelowRated: return translate("UserCatalogueText", "不能小于额定转速");
    case MotorCheck::PairTaken: return translate("UserCatalogueText", "这一驱动器与电机型号的组合已在电机库中");
    case MotorCheck::NotWholeCount:
        return fillIn(translate("UserCatalogueText", "必须是 1 到 %1 的整数"), {std::to_string(kMostPolePairs)});
    case MotorCheck::SpeedNotRising: return translate("UserCatalogueText", "各点的转速必须逐点增大");
    case MotorCheck::NoPoints: return translate("UserCatalogueText", "给出了电压却没有曲线的点");
    }
    // Reached only for a value outside the enumerators, giving an empty text.
    return {};
}

std::string problemText(const MotorCsvFault& fault)
{
    switch (fault.problem) {
    case CsvProblem::NoHeader: return translate("UserCatalogueText", "文件中没有标题行");
    case CsvProblem::UnknownColumn: return translate("UserCatalogueText", "不认识的列名");
    case CsvProblem::RepeatedColumn: return translate("UserCatalogueText", "这一列已出现过");
    case CsvProblem::MissingColumn: return translate("UserCatalogueText", "缺少这一列");
    case CsvProblem::FieldCount: return translate("UserCatalogueText", "字段数与标题行不同");
    case CsvProblem::UnclosedQuote: return translate("UserCatalogueText", "引号没有结束");
    case CsvProblem::TextAfterQuote: return translate("UserCatalogueText", "引号结束后还有文字");
    case CsvProblem::NotANumber: return translate("UserCatalogueText", "不是数字");
    case CsvProblem::NotACurve: return translate("UserCatalogueText", "不是“转速:扭矩;转速:扭矩;…”形式的点列");
    case CsvProblem::NotUtf8: return translate("UserCatalogueText", "有不是 UTF-8 编码的字节");
    case CsvProblem::FieldTooLong:
        return fillIn(translate("UserCatalogueText", "字段超过 %1 字节"), {std::to_string(kMaxMotorCsvFieldBytes)});
    case CsvProblem::FileTooLarge:
        // The byte limit is shown divided by 1024 × 1024 to match the message's MB.
        return fillIn(translate("UserCatalogueText", "文件超过 %1 MB，不是电机表"),
                      {std::to_string(kMaxMotorCsvBytes / (1024 * 1024))});
    // A motor the checks refused is reported by its check's wording, not a CSV wording.
    case CsvProblem::MotorRefused: return checkText(fault.check);
    }
    return {};
}

// These problems belong to one column's field, so the CSV message adds that field's title;
// header-level problems such as NoHeader or FieldCount do not.
bool namesField(CsvProblem problem)
{
    return problem == CsvProblem::RepeatedColumn || problem == CsvProblem::MissingColumn ||
           problem == CsvProblem::NotANumber || problem == CsvProblem::NotACurve ||
           problem == CsvProblem::MotorRefused;
}

// A full disk or a file the user may not read or write is said in the user's words, so that it is
// not taken for a damaged file; anything else in SQLite's.
std::string sqliteDetail(const UserCatalogueError& error)
{
    // A storage failure recognised from the SQLite code and errno is put in the user's words;
    // otherwise SQLite's own message is used, and with none the detail is empty, so the callers'
    // %2 adds nothing.
    if (const auto storage = storageFailure(error.sqliteCode, error.systemErrno))
        return fillIn(translate("UserCatalogueText", "（%1）"), {fileErrorText(*storage)});
    return error.sqliteMessage.empty() ? std::string()
                                       : fillIn(translate("UserCatalogueText", "（%1）"), {error.sqliteMessage});
}

} // namespace

std::string motorFaultText(const MotorFault& fault)
{
    return fillIn(translate("UserCatalogueText", "%1：%2"), {fieldTitle(fault.field), checkText(fault.check)});
}

std::string motorCellRefusalText(const MotorCellRefusal& refusal)
{
    // problemText reads only the problem and the check, so the members a cell refusal does not
    // have are given 0.
    return problemText({0, 0, refusal.problem, 0, refusal.check});
}

std::string motorCsvFaultText(const MotorCsvFault& fault)
{
    if (fault.line == 0)
        return problemText(fault);
    std::string place = fillIn(translate("UserCatalogueText", "第 %1 行"), {std::to_string(fault.line)});
    // Column 0 leaves the column out of the place.
    if (fault.column > 0)
        place = fillIn(translate("UserCatalogueText", "%1第 %2 列"), {place, std::to_string(fault.column)});
    if (namesField(fault.problem))
        place = fillIn(translate("UserCatalogueText", "%1（%2）"), {place, fieldTitle(fault.field)});
    return fillIn(translate("UserCatalogueText", "%1：%2"), {place, problemText(fault)});
}

std::string userCatalogueErrorText(const UserCatalogueError& error)
{
    switch (error.fault) {
    case UserCatalogueFault::CannotOpen:
        return fillIn(translate("UserCatalogueText", "无法打开用户电机库 %1%2"), {error.path, sqliteDetail(error)});
    case UserCatalogueFault::CannotRead:
        return fillIn(translate("UserCatalogueText", "无法读取用户电机库 %1%2，只使用标准电机库"),
                      {error.path, sqliteDetail(error)});
    case UserCatalogueFault::Foreign:
        // No SQLite detail here: the catalogue was not read.
        return fillIn(translate("UserCatalogueText", "%1 不是本程序的用户电机库，没有读取也没有改动它"), {error.path});
    case UserCatalogueFault::WrongShape:
        return fillIn(translate("UserCatalogueText", "用户电机库 %1 的 Motor_PARAM 表的列与电机库不符，只使用标准电机库"),
                      {error.path});
    case UserCatalogueFault::CannotWrite:
        return fillIn(translate("UserCatalogueText", "无法写入用户电机库 %1%2，电机库没有改变"),
                      {error.path, sqliteDetail(error)});
    case UserCatalogueFault::NoSuchMotor:
        return fillIn(translate("UserCatalogueText", "用户电机库 %1 中没有这台电机"), {error.path});
    case UserCatalogueFault::BadStoredRow:
        // The stored row's table, row number and column are filled in, the row number turned to
        // text.
        return fillIn(translate("UserCatalogueText", "用户电机库 %1 的 %2 表第 %3 行的 %4 不可用，只使用标准电机库"),
                      {error.path, error.storedRow.table, std::to_string(error.storedRow.row), error.storedRow.column});
    case UserCatalogueFault::MotorsRefused: {
        std::string text;
        // One line per refused motor, joined by newlines with none at the end; an empty list gives
        // an empty text.
        for (const MotorFault& fault : error.motorFaults)
            text += (text.empty() ? "" : "\n") + motorFaultText(fault);
        return text;
    }
    }
    return {};
}

std::string userCatalogueWarningText(const CombinedCatalogue& catalogue)
{
    // A catalogue error stands alone: the ignored motors are not listed with it.
    if (catalogue.userError)
        return userCatalogueErrorText(*catalogue.userError);
    std::string text;
    for (const IgnoredUserMotor& ignored : catalogue.ignoredUserMotors) {
        const MotorFault& fault = ignored.fault;
        // A pair already taken is a fact of the motor, not of one of its values.
        const std::string what = fault.check == MotorCheck::PairTaken
                                     ? checkText(fault.check)
                                     : fillIn(translate("UserCatalogueText", "%1%2"),
                                              {fieldTitle(fault.field), checkText(fault.check)});
        // One line per ignored motor, named by its model, joined by newlines; nothing ignored
        // gives an empty warning.
        text += (text.empty() ? "" : "\n") +
                fillIn(translate("UserCatalogueText", "用户电机 %1：%2，已忽略"), {ignored.motorModel, what});
    }
    return text;
}

} // namespace servosel
