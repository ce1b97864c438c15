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

// Makes `folder` the working directory until the object goes; data files are looked up there
// first, so tests that place their own Data folder use one of these.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& folder);
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace servosel::test
