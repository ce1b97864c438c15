#include "data/SettingsDatabase.h"

#include "data/TextCodec.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace servosel {

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct ErrorTextFreer {
    void operator()(char* text) const { sqlite3_free(text); }
};
struct TableFreer {
    void operator()(char** table) const { sqlite3_free_table(table); }
};

using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using ErrorText = std::unique_ptr<char, ErrorTextFreer>;
using ResultTable = std::unique_ptr<char*, TableFreer>;

// Table names go into the query text as they are, so only plain identifiers are accepted.
bool isPlainIdentifier(std::string_view name)
{
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !isLetter(name.front()))
        return false;
    for (const char c : name) {
        if (!isLetter(c) && !isDigit(c))
            return false;
    }
    return true;
}

// The settings file is opened as immutable: SQLite then neither locks it nor creates a journal,
// a write-ahead log or a shared-memory file beside it, as it would for a file left in WAL mode,
// even on a read-only connection.
std::string immutableFileUri(const std::string& path)
{
    // "file://" + "/abs" keeps a path that starts with "//" from reading as a host name.
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (const char c : path) {
        switch (c) {
        case '%': uri += "%25"; break;
        case '?': uri += "%3F"; break;
        case '#': uri += "%23"; break;
        default: uri += c;
        }
    }
    return uri + "?immutable=1";
}

// A table may be a view that computes its rows, endlessly even (a recursive one). A read that
// takes five times the steps of a catalogue of 100 000 motors (about one per cell) is stopped
// and fails like any other query.
constexpr int kStepsPerCheck = 1000;
constexpr long kMaxChecks = 10'000;

int stopEndlessRead(void* checks)
{
    return ++*static_cast<long*>(checks) > kMaxChecks ? 1 : 0;
}

} // namespace

bool isMissingTable(const DatabaseError& error)
{
    return error.failure == DatabaseFailure::CannotRead && error.sqliteCode == SQLITE_ERROR &&
           error.sqliteMessage == "no such table: " + error.table;
}

bool RowCells::isNull(int column) const
{
    return column < 0 || column >= columnCount_ || cells_[column] == nullptr;
}

std::string_view RowCells::raw(int column) const
{
    return isNull(column) ? std::string_view{} : std::string_view(cells_[column]);
}

std::string RowCells::text(int column) const
{
    return decodeDatabaseText(raw(column));
}

std::string locateDataFile(std::string_view relativePath, const std::string& executableDir)
{
    namespace fs = std::filesystem;
    // Only a file counts: an empty path names the folder itself, and a folder is no data file.
    const auto isFile = [](const fs::path& path) {
        std::error_code ignored;
        return fs::is_regular_file(path, ignored);
    };
    const fs::path relative(relativePath);
    if (isFile(relative))
        return std::string(relativePath);
    if (!executableDir.empty() && isFile(fs::path(executableDir) / relative))
        return (fs::path(executableDir) / relative).string();
    // An installed program keeps the Data folder's files in its own data folder.
    const fs::path insideDataFolder = relative.lexically_relative(kDataFolder);
    if (insideDataFolder.empty() || *insideDataFolder.begin() == "..")
        return std::string(relativePath);
    if (!executableDir.empty()) {
        const fs::path installed = fs::path(executableDir) / SERVOSEL_DATA_FROM_PROGRAM / insideDataFolder;
        if (isFile(installed))
            return installed.lexically_normal().string();
    }
    if (const fs::path installed = fs::path(SERVOSEL_INSTALLED_DATA_DIR) / insideDataFolder; isFile(installed))
        return installed.string();
    return std::string(relativePath);
}

Result<void, DatabaseError> queryTable(const std::string& databasePath, std::string_view table,
                                       const RowReader& reader)
{
    const auto failed = [table](DatabaseFailure failure, int code, const char* message, int systemErrno = 0) {
        return Failure(
            DatabaseError{failure, std::string(table), code, message ? message : sqlite3_errstr(code), systemErrno});
    };

    sqlite3* openedDb = nullptr;
    const int openResult = sqlite3_open_v2(immutableFileUri(databasePath).c_str(), &openedDb,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite may hand out a handle even when the open fails; it must be closed all the same.
    DatabaseHandle db(openedDb);
    if (openResult != SQLITE_OK)
        return failed(DatabaseFailure::CannotOpen, openResult, db ? sqlite3_errmsg(db.get()) : nullptr,
                      db ? sqlite3_system_errno(db.get()) : 0);
    if (!isPlainIdentifier(table))
        return failed(DatabaseFailure::CannotRead, SQLITE_ERROR, "not a plain table name");

    long checks = 0;
    sqlite3_progress_handler(db.get(), kStepsPerCheck, stopEndlessRead, &checks);

    const std::string query = "select * from " + std::string(table) + ";";
    char** resultCells = nullptr;
    char* errorMessage = nullptr;
    int rowCount = 0;
    int columnCount = 0;
    const int queryResult =
        sqlite3_get_table(db.get(), query.c_str(), &resultCells, &rowCount, &columnCount, &errorMessage);
    const ErrorText error(errorMessage);
    const ResultTable result(resultCells);
    if (queryResult != SQLITE_OK)
        return failed(DatabaseFailure::CannotRead, queryResult, error.get());

    // Row 0 holds the column names; data row r starts at cell r * columnCount.
    for (int row = 1; row <= rowCount; ++row)
        reader(RowCells(result.get() + static_cast<std::ptrdiff_t>(row) * columnCount, columnCount));
    return {};
}

} // namespace servosel
