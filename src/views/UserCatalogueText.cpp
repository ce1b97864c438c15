/*
 * Turns user motor catalogue problems into text for the user: a single motor check, a fault on a
 * line of an imported CSV file, and an error of the user catalogue database. Field indices become
 * the catalogue's column titles through motorFields and catalogueColumnTitle, so messages name a
 * field as the catalogue table does. A refused batch of motors is reported with one fault per
 * line.
 */
#include "views/UserCatalogueText.h"

#include "data/MotorFields.h"
#include "views/CatalogueView.h"

namespace servosel {

namespace {

std::string fieldTitle(std::size_t field)
{
    const auto fields = motorFields();
    // An index beyond motorFields gives an empty title instead of reading past the list.
    return field < fields.size() ? std::string(catalogueColumnTitle(fields[field])) : std::string();
}

std::string checkText(MotorCheck check)
{
    switch (check) {
    case MotorCheck::EmptyModel: return "不能为空";
    case MotorCheck::NotFinite: return "必须是有限的数";
    case MotorCheck::NotPositive: return "必须大于 0";
    case MotorCheck::Negative: return "不能小于 0";
    case MotorCheck::MaxTorqueBelowRated: return "不能小于额定扭矩";
    case MotorCheck::MaxSpeedBelowRated: return "不能小于额定转速";
    case MotorCheck::PairTaken: return "这一驱动器与电机型号的组合已在电机库中";
    }
    return {};
}

std::string problemText(const MotorCsvFault& fault)
{
    switch (fault.problem) {
    case CsvProblem::NoHeader: return "文件中没有标题行";
    case CsvProblem::UnknownColumn: return "不认识的列名";
    case CsvProblem::RepeatedColumn: return "这一列已出现过";
    case CsvProblem::MissingColumn: return "缺少这一列";
    case CsvProblem::FieldCount: return "字段数与标题行不同";
    case CsvProblem::UnclosedQuote: return "引号没有结束";
    case CsvProblem::TextAfterQuote: return "引号结束后还有文字";
    case CsvProblem::NotANumber: return "不是数字";
    // A motor refused on import reuses the per-field check text carried in the fault.
    case CsvProblem::MotorRefused: return checkText(fault.check);
    }
    return {};
}

// Only these problems concern one field, so only they get its title in parentheses. For the
// others, fault.field is not read.
bool namesField(CsvProblem problem)
{
    return problem == CsvProblem::RepeatedColumn || problem == CsvProblem::MissingColumn ||
           problem == CsvProblem::NotANumber || problem == CsvProblem::MotorRefused;
}

std::string sqliteDetail(const UserCatalogueError& error)
{
    // An empty SQLite message adds nothing; otherwise it follows the path in full-width
    // parentheses.
    return error.sqliteMessage.empty() ? std::string() : "（" + error.sqliteMessage + "）";
}

} // namespace

std::string motorFaultText(const MotorFault& fault)
{
    return fieldTitle(fault.field) + "：" + checkText(fault.check);
}

std::string motorCsvFaultText(const MotorCsvFault& fault)
{
    std::string place = "第 " + std::to_string(fault.line) + " 行";
    // Column 0 means no column is known, so the place names only the line.
    if (fault.column > 0)
        place += "第 " + std::to_string(fault.column) + " 列";
    if (namesField(fault.problem))
        place += "（" + fieldTitle(fault.field) + "）";
    return place + "：" + problemText(fault);
}

std::string userCatalogueErrorText(const UserCatalogueError& error)
{
    switch (error.fault) {
    case UserCatalogueFault::CannotOpen:
        return "无法打开用户电机库 " + error.path + sqliteDetail(error);
    case UserCatalogueFault::CannotRead:
        return "无法读取用户电机库 " + error.path + sqliteDetail(error) + "，只使用标准电机库";
    case UserCatalogueFault::WrongShape:
        return "用户电机库 " + error.path + " 的 Motor_PARAM 表的列与电机库不符，只使用标准电机库";
    case UserCatalogueFault::CannotWrite:
        return "无法写入用户电机库 " + error.path + sqliteDetail(error) + "，电机库没有改变";
    case UserCatalogueFault::NoSuchMotor:
        return "用户电机库 " + error.path + " 中没有这台电机";
    case UserCatalogueFault::MotorsRefused: {
        std::string text;
        for (const MotorFault& fault : error.motorFaults)
            text += (text.empty() ? "" : "\n") + motorFaultText(fault);
        return text;
    }
    }
    return {};
}

} // namespace servosel
