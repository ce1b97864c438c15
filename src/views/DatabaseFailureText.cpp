#include "views/DatabaseFailureText.h"

#include <cstdio>

namespace servosel {

std::string_view databaseFailureText(DatabaseFailure failure)
{
    return failure == DatabaseFailure::CannotOpen ? kOpenFailedText : kQueryFailedText;
}

void printDatabaseFailure(const DatabaseError& error)
{
    const std::string_view text = databaseFailureText(error.failure);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void printDatabaseFailures(std::span<const DatabaseError> errors)
{
    for (const DatabaseError& error : errors)
        printDatabaseFailure(error);
}

} // namespace servosel
