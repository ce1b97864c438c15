/*
 * Creates and removes the temporary folders and SQLite files the tests work on, and moves the
 * working directory for a scope. Each TempFolder and TestDatabase takes a folder of its own from
 * makeTempFolder. Each removes that folder and everything inside it when destroyed, with removal
 * errors swallowed rather than thrown from a destructor.
 */
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace servosel::test {

namespace {

std::filesystem::path makeTempFolder()
{
    // The process id keeps concurrent test programs apart, and the counter keeps one process's
    // folders apart. create_directory returns false when the name exists, so the loop tries the
    // next number: if servosel-test-4242-0 is taken, servosel-test-4242-1 is tried.
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("servosel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directory(candidate))
            return candidate;
    }
}

} // namespace

TempFolder::TempFolder() : path_(makeTempFolder()) {}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestDatabase::TestDatabase(const std::string& sql)
    : folder_(makeTempFolder()), path_((folder_ / "sysQVT.qvt").string())
{
    sqlite3* db = nullptr;
    // sqlite3_open creates the empty file. The handle is closed even when opening failed, and exec
    // opens afresh on each call, so no connection outlives a call.
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK)
        ADD_FAILURE() << "cannot create " << path_;
    sqlite3_close(db);
    if (!sql.empty())
        exec(sql);
}

TestDatabase::~TestDatabase()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void TestDatabase::exec(const std::string& sql) const
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\nin: " << sql.substr(0, 200);
    sqlite3_free(error);
    sqlite3_close(db);
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

std::string shippedDatabasePath()
{
    return SERVOSEL_TEST_DATA_DIR "/sysQVT.qvt";
}

std::string shippedDatabaseSql()
{
    std::ifstream in(SERVOSEL_TEST_SQL_SOURCE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace servosel::test
