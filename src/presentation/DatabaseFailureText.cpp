/*
 * Turns settings-database failures into translated lines and writes them to the console. Each
 * error becomes one line: a missing table gets the missing-table text with the table's name, and
 * any other failure gets the open or query text. machineDataFaultLines gathers those lines, plus
 * one line per rejected row. The print functions all go through printConsoleLine, which flushes
 * after every line.
 */
#include "presentation/DatabaseFailureText.h"

#include "data/DatabaseTexts.h"

#include <cstdio>

namespace servosel {

void printConsoleLine(const std::string& text)
{
    // Writes the text by its size, so it needs no terminating zero and any embedded zero bytes are
    // kept.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string databaseFailureText(DatabaseFailure failure)
{
    // Any failure other than CannotOpen gets the query text.
    const std::string_view text = failure == DatabaseFailure::CannotOpen ? kOpenFailedText : kQueryFailedText;
    return translate("DatabaseFailureText", std::string(text).c_str());
}

std::string databaseErrorText(const DatabaseError& error)
{
    // Only the fixed text is translated; the table's name is appended as it is.
    if (isMissingTable(error))
        return translate("DatabaseFailureText", std::string(kMissingTableText).c_str()) + error.table;
    return databaseFailureText(error.failure);
}

std::vector<std::string> machineDataFaultLines(const MachineDataFaults& faults)
{
    std::vector<std::string> lines;
    // A file that cannot be opened at all is left to the other tables, which say so.
    for (const DatabaseError& error : faults.unreadTables) {
        if (error.failure != DatabaseFailure::CannotOpen)
            lines.push_back(databaseErrorText(error));
    }
    for (const MachineRowFault& fault : faults.badRows) {
        lines.push_back(fillIn(translate("DatabaseFailureText", "设置数据库的数据表 %1 第 %2 行的 %3 不可用，该行不予采用"),
                               {fault.table, std::to_string(fault.row), fault.column}));
    }
    return lines;
}

void printDatabaseFailure(const DatabaseError& error)
{
    printConsoleLine(databaseFailureText(error.failure));
}

void printDatabaseFailures(std::span<const DatabaseError> errors)
{
    for (const DatabaseError& error : errors)
        printDatabaseFailure(error);
}

TextTable englishDatabaseTexts(const std::string& databasePath, const std::function<void(const std::string&)>& say)
{
    auto texts = loadEnglishDatabaseTexts(databasePath);
    if (texts)
        return std::move(texts).value();
    // The message carries both the table's name and SQLite's own message for it.
    const DatabaseError& error = texts.error();
    if (error.failure != DatabaseFailure::CannotOpen)
        say(fillIn(translate("DatabaseFailureText", "无法读取设置数据库的英文文本表 %1（%2），其中的文字以中文显示"),
                   {error.table, error.sqliteMessage}));
    return {};
}

void printDatabaseErrorText(const DatabaseError& error)
{
    printConsoleLine(databaseErrorText(error));
}

} // namespace servosel
