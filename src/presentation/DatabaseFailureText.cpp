#include "presentation/DatabaseFailureText.h"

#include <cstdio>

namespace servosel {

namespace {

void printLine(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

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
    printLine(databaseFailureText(error.failure));
}

void printDatabaseFailures(std::span<const DatabaseError> errors)
{
    for (const DatabaseError& error : errors)
        printDatabaseFailure(error);
}

void printDatabaseErrorText(const DatabaseError& error)
{
    printLine(databaseErrorText(error));
}

} // namespace servosel
