#pragma once

#include <filesystem>
#include <string>

namespace servosel::test {

// A settings database built from SQL text in a fresh temporary folder, removed again with
// the object. The folder is the database's parent; path() is the file inside it.
class TestDatabase {
public:
    explicit TestDatabase(const std::string& sql = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& path() const { return path_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Runs SQL on the database; fails the current test on an error.
    void exec(const std::string& sql) const;

private:
    std::filesystem::path folder_;
    std::string path_;
};

// The settings database the build made from the project's SQL source.
std::string shippedDatabasePath();

// The SQL source of the shipped settings database.
std::string shippedDatabaseSql();

// A fresh temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace servosel::test
