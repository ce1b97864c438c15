#pragma once

#include "data/MachineTables.h"
#include "data/Result.h"
#include "data/SettingsDatabase.h"
#include "i18n/Translate.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace servosel {

// The line a front end writes to standard output for each table it cannot read, for whoever
// watches the console.
inline constexpr std::string_view kOpenFailedText = QT_TRANSLATE_NOOP("DatabaseFailureText", "加载数据出错");
inline constexpr std::string_view kQueryFailedText = QT_TRANSLATE_NOOP("DatabaseFailureText", "读取数据出错");

// The line for a table that the settings file lacks because it was made before the table was
// added, followed by the table's name.
inline constexpr std::string_view kMissingTableText =
    QT_TRANSLATE_NOOP("DatabaseFailureText", "设置数据库缺少数据表(旧版设置文件)：");

// The line, translated, for a table that cannot be opened or read.
std::string databaseFailureText(DatabaseFailure failure);

// The line for one failed table: for a table the file lacks (isMissingTable) kMissingTableText
// with the table's name, otherwise databaseFailureText.
std::string databaseErrorText(const DatabaseError& error);

// The lines for what the machine-data tables have wrong (see machineDataFaults): a table the
// file lacks or cannot read as databaseErrorText says it (a file that cannot be opened at all is
// left to the other tables), then each row left out with its place.
std::vector<std::string> machineDataFaultLines(const MachineDataFaults& faults);

// Writes a line to standard output, for whoever watches the console, and flushes it.
void printConsoleLine(const std::string& text);

// Writes the failure's line and flushes it, so that it is there even if the program dies
// right after.
void printDatabaseFailure(const DatabaseError& error);
void printDatabaseFailures(std::span<const DatabaseError> errors);
// Writes databaseErrorText's line and flushes it.
void printDatabaseErrorText(const DatabaseError& error);

// The settings database's English texts, for the language hook. A text table that is there but
// cannot be read is said through `say` (its texts then show in Chinese); a file that cannot be
// opened at all is left to the other tables, which say so.
TextTable englishDatabaseTexts(const std::string& databasePath, const std::function<void(const std::string&)>& say);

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

// As loadedOrEmpty, for a table that an older settings file does not have (the reducers, the
// drives): its line says which table the file lacks.
template <class T>
T newerTableOrEmpty(Result<T, DatabaseError> loaded)
{
    if (loaded)
        return std::move(loaded).value();
    printDatabaseErrorText(loaded.error());
    return T{};
}

} // namespace servosel
