#include "data/AtomicFile.h"

#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace servosel {
namespace {

namespace fs = std::filesystem;
using test::folderListing;
using test::readFile;
using test::TempFolder;
using test::writeFile;

TEST(WriteFileAtomically, WritesANewFileAndReplacesAnOldOneWhole)
{
    TempFolder folder;
    const fs::path path = folder.path() / "report.csv";
    ASSERT_TRUE(writeFileAtomically(path.string(), "first"));
    EXPECT_EQ(readFile(path), "first");

    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(writeFileAtomically(path.string(), bytes));
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"report.csv"});
}

// Each failure comes back as the system's error number; the front ends word it.
TEST(WriteFileAtomically, FailuresAreTheSystemsErrorAndLeaveEverythingAsItWas)
{
    TempFolder folder;
    writeFile(folder.path() / "plain file", "text");
    fs::create_directory(folder.path() / "a folder");
    fs::create_directory(folder.path() / "read-only");
    writeFile(folder.path() / "read-only" / "old.csv", "old");
    fs::permissions(folder.path() / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    const std::vector<std::string> before = folderListing(folder.path());

    struct Case {
        const char* name;
        fs::path path;
        int errorNumber;
    };
    std::vector<Case> cases{
        {"folder missing", folder.path() / "missing" / "x.csv", ENOENT},
        {"parent is a file", folder.path() / "plain file" / "x.csv", ENOTDIR},
        {"target is a folder", folder.path() / "a folder", EISDIR},
        {"name too long", folder.path() / std::string(300, 'n'), ENAMETOOLONG},
    };
    // The superuser writes into any folder.
    if (::geteuid() != 0)
        cases.push_back({"folder not writable", folder.path() / "read-only" / "old.csv", EACCES});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto written = writeFileAtomically(c.path.string(), "new");
        // A write that succeeds shows as error number 0.
        EXPECT_EQ(written ? FileError{} : written.error(), FileError{c.errorNumber});
    }
    EXPECT_EQ(folderListing(folder.path()), before);
    EXPECT_TRUE(fs::is_empty(folder.path() / "a folder"));
    EXPECT_EQ(readFile(folder.path() / "read-only" / "old.csv"), "old");
    EXPECT_EQ(folderListing(folder.path() / "read-only"), std::vector<std::string>{"old.csv"});
    fs::permissions(folder.path() / "read-only", fs::perms::owner_all);
}

} // namespace
} // namespace servosel
