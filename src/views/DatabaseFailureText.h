#pragma once

#include "data/Result.h"
#include "data/SettingsDatabase.h"

#include <span>
#include <string_view>
#include <utility>

namespace servosel {

// The line a front end writes to standard output for each table it cannot read, for whoever
// watches the console.
inline constexpr std::string_view kOpenFailedText = "加载数据出错";
inline constexpr std::string_view kQueryFailedText = "读取数据出错";

std::string_view databaseFailureText(DatabaseFailure failure);

// Writes the failure's line and flushes it, so that it is there even if the program dies
// right after.
void printDatabaseFailure(const DatabaseError& error);
void printDatabaseFailures(std::span<const DatabaseError> errors);

// What the windows do with a table: show what could be read, and for a table that cannot be,
// print its line and show nothing.
template <class T>
T loadedOrEmpty(Result<T, DatabaseError> loaded)
{
    if (loaded)
        return std::move(loaded).value();
    printDatabaseFailure(loaded.error());
    return T{};
}

} // namespace servosel
