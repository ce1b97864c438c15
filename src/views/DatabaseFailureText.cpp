/*
 * Turns database errors into console or user text. databaseFailureText picks the open or the query
 * line. databaseErrorText adds the table name for a missing table. The print functions send their
 * lines through one helper that writes and flushes standard output.
 */
#include "views/DatabaseFailureText.h"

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

std::string_view databaseFailureText(DatabaseFailure failure)
{
    return failure == DatabaseFailure::CannotOpen ? kOpenFailedText : kQueryFailedText;
}

std::string databaseErrorText(const DatabaseError& error)
{
    if (isMissingTable(error))
        return std::string(kMissingTableText) + error.table;
    return std::string(databaseFailureText(error.failure));
}

void printDatabaseFailure(const DatabaseError& error)
{
    // Prints only the line for the failure kind, without the table name that
    // printDatabaseErrorText adds for a missing table.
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
