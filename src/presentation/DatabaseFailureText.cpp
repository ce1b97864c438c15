#include "presentation/DatabaseFailureText.h"

#include "data/DatabaseTexts.h"

#include <cstdio>

namespace servosel {

void printConsoleLine(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string databaseFailureText(DatabaseFailure failure)
{
    const std::string_view text = failure == DatabaseFailure::CannotOpen ? kOpenFailedText : kQueryFailedText;
    return translate("DatabaseFailureText", std::string(text).c_str());
}

std::string databaseErrorText(const DatabaseError& error)
{
    if (isMissingTable(error))
        return translate("DatabaseFailureText", std::string(kMissingTableText).c_str()) + error.table;
    return databaseFailureText(error.failure);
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
