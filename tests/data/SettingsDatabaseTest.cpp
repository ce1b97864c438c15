/*
 * Checks several things: queryTable, which hands each row of a SQLite table to a callback as
 * RowCells; the DatabaseError it returns when the open or the query fails; storageFailure, which
 * tells disk and permission failures from SQLite's code and the system's error number; that
 * loading settings, motors and densities leaves the file untouched; and the order in which
 * locateDataFile searches for a data file. readTable wraps queryTable and captures standard output
 * so each test can also check that nothing was printed. WorkingDirectory changes the current
 * directory for one test and restores it afterwards.
 */
#include "data/SettingsDatabase.h"

#include "data/MotorCatalogue.h"
#include "data/StorageFailure.h"
#include "data/ParameterSet.h"
#include "DataFixtures.h"
#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <vector>

namespace servosel {
namespace {

using test::TempFolder;
using test::TestDatabase;

// Collects what readTable saw: the error if queryTable failed, every row handed to the reader, and
// anything printed, which the tests expect to be empty.
struct ReadResult {
    std::optional<DatabaseError> error;
    std::vector<std::vector<std::string>> rows; // raw cells; NULL cells as "<null>"
    std::string output;                         // what went to standard output
};

// Copies each row's cells as raw bytes, with NULL shown as "<null>". A columnsToRead below zero
// reads as many columns as the row has, while a larger count reads past the end of the row.
ReadResult readTable(const std::string& path, std::string_view table, int columnsToRead = -1)
{
    ReadResult result;
    // Output is captured around the whole query, so even a failing read must print nothing.
    testing::internal::CaptureStdout();
    const auto read = queryTable(path, table, [&](const RowCells& cells) {
        std::vector<std::string> row;
        const int count = columnsToRead < 0 ? cells.columnCount() : columnsToRead;
        for (int column = 0; column < count; ++column)
            row.push_back(cells.isNull(column) ? "<null>" : std::string(cells.raw(column)));
        result.rows.push_back(row);
    });
    if (!read)
        result.error = read.error();
    result.output = testing::internal::GetCapturedStdout();
    return result;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(QueryTable, HandsOverDataRowsInStoredOrder)
{
    // Rows come back in the order they were inserted, not sorted by column a ('z', 'a', 'm'), and
    // every cell comes back as its stored text: the real 3.5 reads "3.5" and the integer -1 reads
    // "-1".
    const TestDatabase db("CREATE TABLE T (a TEXT, b, c INTEGER);"
                          "INSERT INTO T VALUES ('z', 3.5, 7);"
                          "INSERT INTO T VALUES ('a', 'x y', -1);"
                          "INSERT INTO T VALUES ('m', '', 0);");
    const ReadResult result = readTable(db.path(), "T");
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(result.rows, (Rows{{"z", "3.5", "7"}, {"a", "x y", "-1"}, {"m", "", "0"}}));
    EXPECT_EQ(result.output, "");
}

TEST(QueryTable, TableWithoutRowsSucceedsWithoutCallingTheReader)
{
    // A table with no rows still succeeds. The reader is never called, so rows stays empty.
    const TestDatabase db("CREATE TABLE SYS_DENSITY (a, b, c);");
    const ReadResult result = readTable(db.path(), "SYS_DENSITY");
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.output, "");
}

TEST(QueryTable, NullCellsAndCellsBeyondTheRowReadEmpty)
{
    const TestDatabase db("CREATE TABLE T (a, b);"
                          "INSERT INTO T VALUES (NULL, 'first');"
                          "INSERT INTO T VALUES ('next', NULL);");
    std::vector<std::string> seen;
    ASSERT_TRUE(queryTable(db.path(), "T", [&](const RowCells& cells) {
        EXPECT_EQ(cells.columnCount(), 2);
        // Columns 2 and 3 do not exist: they must not show the next row's cells.
        for (int column = -1; column <= 3; ++column) {
            seen.push_back(std::string(cells.raw(column)) + "|" + cells.text(column) + "|"
                           + (cells.isNull(column) ? "null" : "set"));
        }
    }));
    // Each row gives five entries, for columns -1 to 3. NULL cells and columns outside the row
    // read empty in both raw and text and count as null, so the first row gives null, null,
    // "first", null, null.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "||null", "||null", "first|first|set", "||null", "||null",
                        "||null", "next|next|set", "||null", "||null", "||null"}));
}

TEST(QueryTable, EmptyTextIsNotNull)
{
    const TestDatabase db("CREATE TABLE T (a); INSERT INTO T VALUES ('');");
    // An empty string is a real cell, so it reads "" and not "<null>".
    EXPECT_EQ(readTable(db.path(), "T").rows, (Rows{{""}}));
}

TEST(QueryTable, TextCellsInGbkAreDecoded)
{
    // The first cell holds GBK bytes cast to TEXT. raw hands those bytes over unchanged, while
    // text decodes them to the same characters as the UTF-8 cell beside it, which text passes
    // through as it is.
    const TestDatabase db("CREATE TABLE T (a, b);"
                          "INSERT INTO T VALUES (CAST(X'B9F6D6E9' AS TEXT), '滚珠');");
    std::vector<std::string> cells;
    ASSERT_TRUE(queryTable(db.path(), "T", [&](const RowCells& row) {
        cells = {std::string(row.raw(0)), row.text(0), row.text(1)};
    }));
    EXPECT_EQ(cells, (std::vector<std::string>{"\xB9\xF6\xD6\xE9", "滚珠", "滚珠"}));
}

TEST(QueryTable, MissingFileFailsAtOpenWithoutCreatingIt)
{
    const TempFolder folder;
    // The error carries SQLite's CANTOPEN and the system's ENOENT, and the final check shows that
    // opening never creates the missing file.
    const std::string path = (folder.path() / "sysQVT.qvt").string();
    const ReadResult result = readTable(path, "T");
    EXPECT_EQ(result.error, (DatabaseError{DatabaseFailure::CannotOpen, "T", SQLITE_CANTOPEN,
                                           "unable to open database file", ENOENT}));
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(result.rows.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Root reads every file whatever its mode, so the refusal can only be seen by another user.
TEST(QueryTable, AFileTheUserMayNotReadFailsAtOpenWithTheSystemsReason)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may read a file of mode 000";
    const TempFolder folder;
    const auto path = folder.path() / "sysQVT.qvt";
    const TestDatabase database("CREATE TABLE T (a TEXT);");
    // The database is copied to a file this test owns, so its mode can be set to none without
    // touching the fixture's file.
    std::filesystem::copy_file(database.path(), path);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const ReadResult result = readTable(path.string(), "T");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->failure, DatabaseFailure::CannotOpen);
    // storageFailure turns the code and error number of the refused open into EACCES.
    EXPECT_EQ(storageFailure(result.error->sqliteCode, result.error->systemErrno), FileError{EACCES});
}

// What each failure says about the disk and the permissions, from SQLite's code and the system's
// error number: a full disk whatever the number; a refused open, write or read because of the
// permissions, a read-only disk or a missing file; a read-only database without a number is one
// the user may not write. The bytes of the file (damaged, not a database) are never the disk's.
TEST(StorageFailure, TellsTheDiskAndThePermissionsFromTheContent)
{
    const struct {
        int sqliteCode;
        int systemErrno;
        std::optional<FileError> expected;
    } cases[] = {
        {SQLITE_FULL, 0, FileError{ENOSPC}},
        {SQLITE_IOERR_WRITE, ENOSPC, FileError{ENOSPC}},
        {SQLITE_IOERR_WRITE, EDQUOT, FileError{EDQUOT}},
        {SQLITE_READONLY, 0, FileError{EACCES}},
        {SQLITE_READONLY_CANTINIT, EROFS, FileError{EROFS}},
        {SQLITE_CANTOPEN, EACCES, FileError{EACCES}},
        {SQLITE_CANTOPEN, ENOENT, FileError{ENOENT}},
        {SQLITE_CANTOPEN, 0, std::nullopt},
        {SQLITE_IOERR, EIO, std::nullopt},
        {SQLITE_CORRUPT, 0, std::nullopt},
        {SQLITE_NOTADB, EACCES, std::nullopt},
        {SQLITE_ERROR, 0, std::nullopt},
    };
    // SCOPED_TRACE names the failing code and number, since all cases share one EXPECT.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sqliteCode) + " / " + std::to_string(c.systemErrno));
        EXPECT_EQ(storageFailure(c.sqliteCode, c.systemErrno), c.expected);
    }
}

TEST(QueryTable, MissingFolderFailsAtOpen)
{
    const TempFolder folder;
    // The Data folder is never made, so the open fails with CANTOPEN and no folder is created.
    const ReadResult result = readTable((folder.path() / "Data" / "sysQVT.qvt").string(), "T");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->failure, DatabaseFailure::CannotOpen);
    EXPECT_EQ(result.error->sqliteCode, SQLITE_CANTOPEN);
    EXPECT_EQ(result.output, "");
}

TEST(QueryTable, FileThatIsNotADatabaseFailsAtTheQuery)
{
    const TempFolder folder;
    const auto path = folder.path() / "sysQVT.qvt";
    // Opening a file that is not a database succeeds. SQLite only notices at the query, so the
    // failure is CannotRead with NOTADB.
    std::ofstream(path) << "Name,Value\nJR,1\n" << std::string(2000, 'x');
    const ReadResult result = readTable(path.string(), "T");
    EXPECT_EQ(result.error, (DatabaseError{DatabaseFailure::CannotRead, "T", SQLITE_NOTADB, "file is not a database"}));
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(result.rows.empty());
}

TEST(QueryTable, MissingTableFailsAtTheQuery)
{
    const TestDatabase db("CREATE TABLE T (a); INSERT INTO T VALUES (1);");
    // A missing table is a CannotRead failure that carries SQLite's own message naming the table.
    const ReadResult result = readTable(db.path(), "Motor_PARAM");
    EXPECT_EQ(result.error,
              (DatabaseError{DatabaseFailure::CannotRead, "Motor_PARAM", SQLITE_ERROR, "no such table: Motor_PARAM"}));
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(result.rows.empty());
}

TEST(QueryTable, RefusesTableNamesThatAreNotPlainIdentifiers)
{
    const TestDatabase db("CREATE TABLE T (a); INSERT INTO T VALUES (1);"
                          "CREATE TABLE \"T T\" (a); INSERT INTO \"T T\" VALUES (2);");
    // Each of these names is refused as CannotRead with SQLITE_ERROR, and no row reaches the
    // reader. The refused names include quoted, bracketed and schema-qualified forms of real
    // tables ("T T", main.T), names with statements or comments appended, names that start with a
    // digit, and non-ASCII names. The error keeps the name exactly as it was given.
    const std::string_view names[]{
        "", "T;", "T; DROP TABLE T", "T where a=1", "T T", "\"T T\"", "[T]", "`T`", "main.T", "1T", "T-1", "T\n",
        "T--", "滚珠",
    };
    for (const std::string_view name : names) {
        const ReadResult result = readTable(db.path(), name);
        ASSERT_TRUE(result.error) << "table \"" << name << "\"";
        EXPECT_EQ(result.error->failure, DatabaseFailure::CannotRead) << "table \"" << name << "\"";
        EXPECT_EQ(result.error->sqliteCode, SQLITE_ERROR) << "table \"" << name << "\"";
        EXPECT_EQ(result.error->table, name);
        EXPECT_EQ(result.output, "") << "table \"" << name << "\"";
        EXPECT_TRUE(result.rows.empty()) << "table \"" << name << "\"";
    }
    // None of the refused names ran, so T still reads its single row after "T; DROP TABLE T".
    EXPECT_EQ(readTable(db.path(), "T").rows, (Rows{{"1"}}));
}

TEST(QueryTable, AcceptsIdentifiersWithDigitsAndUnderscores)
{
    // A leading underscore and a trailing digit are part of a plain identifier.
    const TestDatabase db("CREATE TABLE _Motor_PARAM2 (a); INSERT INTO _Motor_PARAM2 VALUES ('r');");
    const ReadResult result = readTable(db.path(), "_Motor_PARAM2");
    EXPECT_EQ(result.error, std::nullopt);
    EXPECT_EQ(result.rows, (Rows{{"r"}}));
}

TEST(SettingsDatabase, LoadsNeverWriteTheFile)
{
    // The fixture holds 45 motors, 16 densities and a parameter table for every kind, so each load
    // below can succeed.
    std::string sql = test::motorTableSql(45) + test::densityTableSql(16);
    for (int kind = 1; kind <= kKindCount; ++kind)
        sql += test::parameterTableSql(std::string(kindTable(kindFromNumber(kind))), 18, 13);
    const TestDatabase db(sql);
    // The bytes, the modification time and the folder listing are taken before any load. A load
    // that wrote to the file, touched it, or left a new file beside it would then show up.
    const auto bytesBefore = test::readFile(db.path());
    const auto timeBefore = std::filesystem::last_write_time(db.path());
    const auto entriesBefore = test::folderListing(db.folder());

    for (int kind = 1; kind <= kKindCount; ++kind)
        EXPECT_TRUE(loadParameterSet(db.path(), kindFromNumber(kind)));
    const auto motors = loadMotorCatalogue(db.path());
    EXPECT_TRUE(loadDensityTable(db.path()));
    // A query of a table that does not exist still fails without writing anything.
    EXPECT_FALSE(queryTable(db.path(), "MSGWINDOW_TABLE_A1", [](const RowCells&) {}));

    ASSERT_TRUE(motors);
    EXPECT_EQ(motors->size(), 45u);
    EXPECT_EQ(test::readFile(db.path()), bytesBefore);
    EXPECT_EQ(std::filesystem::last_write_time(db.path()), timeBefore);
    EXPECT_EQ(test::folderListing(db.folder()), entriesBefore);
}

// Changes the working directory for one test.
class WorkingDirectory {
public:
    // The current directory is saved before it changes and the destructor goes back to it, so
    // later tests start where they did before. Copying is deleted so that only one object restores
    // it.
    explicit WorkingDirectory(const std::filesystem::path& path) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~WorkingDirectory() { std::filesystem::current_path(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// Creates the parent folders and writes a one-byte file, so the path exists as a regular file.
void touch(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

TEST(LocateDataFile, PrefersTheWorkingDirectoryThenTheExecutableFolder)
{
    const TempFolder working;
    const TempFolder executable;
    const std::string exeDir = executable.path().string();
    const WorkingDirectory cd(working.path());

    // Neither has it: the path stays as it is.
    EXPECT_EQ(locateDataFile("Data/sysQVT.qvt", exeDir), "Data/sysQVT.qvt");

    // With a copy only in the executable's Data folder, the full path beside the executable is
    // returned. A file that is missing there, or an empty executable folder, leaves the path as it
    // was given.
    touch(executable.path() / "Data" / "sysQVT.qvt");
    EXPECT_EQ(locateDataFile("Data/sysQVT.qvt", exeDir), (executable.path() / "Data" / "sysQVT.qvt").string());
    EXPECT_EQ(locateDataFile("Data/1.JPG", exeDir), "Data/1.JPG");
    EXPECT_EQ(locateDataFile("Data/sysQVT.qvt", ""), "Data/sysQVT.qvt");

    touch(working.path() / "Data" / "sysQVT.qvt");
    // Once the working directory has the file too, the relative path is returned unchanged, ahead
    // of the executable's copy.
    EXPECT_EQ(locateDataFile("Data/sysQVT.qvt", exeDir), "Data/sysQVT.qvt");

    // Folders are no data files: not the one an empty path names, nor one of a file's name.
    EXPECT_EQ(locateDataFile("", exeDir), "");
    // A folder named 1.JPG in the working directory is passed over for the file of that name
    // beside the executable.
    std::filesystem::create_directories(working.path() / "Data" / "1.JPG");
    touch(executable.path() / "Data" / "1.JPG");
    EXPECT_EQ(locateDataFile("Data/1.JPG", exeDir), (executable.path() / "Data" / "1.JPG").string());
}

TEST(LocateDataFile, AnInstalledProgramReadsTheDataFolderBesideItsBinFolder)
{
    const TempFolder working;
    const TempFolder prefix;
    const std::filesystem::path bin = prefix.path() / "bin";
    const std::filesystem::path installed = prefix.path() / "share" / "servosel";
    std::filesystem::create_directories(bin);
    const WorkingDirectory cd(working.path());

    // With no copy in the working directory or in bin/Data, a Data/ path falls back to
    // share/servosel beside the bin folder, with the Data/ part dropped. A file in neither place,
    // or a path not under Data/, is returned as it was given.
    touch(installed / "sysQVT.qvt");
    touch(installed / "5.bmp");
    EXPECT_EQ(locateDataFile("Data/sysQVT.qvt", bin.string()), (installed / "sysQVT.qvt").string());
    EXPECT_EQ(locateDataFile("Data/5.bmp", bin.string()), (installed / "5.bmp").string());
    EXPECT_EQ(locateDataFile("Data/1.JPG", bin.string()), "Data/1.JPG") << "not installed either";
    EXPECT_EQ(locateDataFile("5.bmp", bin.string()), "5.bmp") << "only the Data folder's files are installed";

    // A Data folder beside the program, then one in the working directory, come first.
    touch(bin / "Data" / "sysQVT.qvt");
    // Once the file exists in bin/Data, that copy wins over the installed one.
    EXPECT_EQ(locateDataFile("Data/sysQVT.qvt", bin.string()), (bin / "Data" / "sysQVT.qvt").string());
    touch(working.path() / "Data" / "sysQVT.qvt");
    EXPECT_EQ(locateDataFile("Data/sysQVT.qvt", bin.string()), "Data/sysQVT.qvt");
}

} // namespace
} // namespace servosel
