#pragma once

#include "data/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace servosel {

// Where the program's data files are found, relative to the working directory.
inline constexpr std::string_view kDataFolder = "Data";
inline constexpr std::string_view kSettingsDatabaseFile = "Data/sysQVT.qvt";

// Why a table of the settings database could not be read.
enum class DatabaseFailure {
    CannotOpen, // the file cannot be opened (missing, a folder, no permission)
    CannotRead, // the table's query failed: no such table, not a database, damaged pages, a read stopped
};

struct DatabaseError {
    DatabaseFailure failure = DatabaseFailure::CannotRead;
    std::string table;         // the table that was to be read
    int sqliteCode = 0;        // SQLite's result code, never SQLITE_OK
    std::string sqliteMessage; // SQLite's message, or why the query was not run
    int systemErrno = 0;       // the system's error number behind a failed open (storageFailure), else 0

    bool operator==(const DatabaseError&) const = default;
};

// True when the failure is a query on a table the file does not have, as a settings file made
// before the table was added gives it: SQLite's "no such table: <table>", which names the table
// itself and not one that a view of that name reads.
bool isMissingTable(const DatabaseError& error);

// A relative data path ("Data/sysQVT.qvt", "Data/1.JPG") as the program opens it, from the first
// place that holds it as a file: the working directory, the folder `executableDir` (a build
// folder), the installed data folder beside it (`executableDir`/../share/servosel/1.JPG for
// Data/1.JPG), the installed data folder of the build's install prefix. Found nowhere, the path
// comes back unchanged.
std::string locateDataFile(std::string_view relativePath, const std::string& executableDir);

// The cells of one data row as SQLite returned them. A cell beyond the row, or SQL NULL,
// reads as an empty text.
class RowCells {
public:
    RowCells(const char* const* cells, int columnCount) : cells_(cells), columnCount_(columnCount) {}

    int columnCount() const { return columnCount_; }
    bool isNull(int column) const;
    // The raw bytes of a cell, for numbers.
    std::string_view raw(int column) const;
    // A cell as display text in UTF-8 (see decodeDatabaseText).
    std::string text(int column) const;

private:
    const char* const* cells_;
    int columnCount_;
};

using RowReader = std::function<void(const RowCells&)>;

// Reads a whole table of the settings database and hands each data row, in stored order, to
// `reader`. The file is opened read-only and closed again before returning. A table without
// rows is read all the same. On failure the reader has not been called. `table` must be a
// plain identifier; anything else is refused as a failed query.
Result<void, DatabaseError> queryTable(const std::string& databasePath, std::string_view table,
                                       const RowReader& reader);

} // namespace servosel
