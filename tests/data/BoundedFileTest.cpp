#include "data/BoundedFile.h"

#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace servosel {
namespace {

namespace fs = std::filesystem;

// The limits either side of the reader's chunk of 64 KiB, so that a file ends inside, at and
// across a chunk.
TEST(ReadBoundedFile, AFileUpToTheLimitIsReadWholeAndOneByteMoreIsRefused)
{
    test::TempFolder folder;
    const struct {
        std::size_t fileBytes;
        std::uintmax_t limit;
        bool read;
    } cases[] = {
        {0, 0, true},          {0, 10, true},          {1, 0, false},
        {10, 10, true},        {11, 10, false},        {65536, 65536, true},
        {65537, 65536, false}, {200000, 200000, true}, {200001, 200000, false},
        {200000, 1000000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileBytes) + " bytes, limit " + std::to_string(c.limit));
        const fs::path path = folder.path() / "file";
        const std::string bytes = test::randomBytes(c.fileBytes, static_cast<unsigned>(c.fileBytes));
        test::writeFile(path, bytes);
        const auto read = readBoundedFile(path.string(), c.limit);
        ASSERT_EQ(read.has_value(), c.read);
        if (c.read)
            EXPECT_EQ(*read, bytes);
        else
            EXPECT_EQ(read.error(), (FileReadError{FileReadError::Fault::TooLarge, {}}));
    }
}

// Each refusal by the system comes back as its error number, for the front ends to word.
TEST(ReadBoundedFile, WhatTheSystemRefusesIsItsErrorNumber)
{
    test::TempFolder folder;
    const fs::path locked = folder.path() / "locked";
    test::writeFile(locked, "{}");
    ::chmod(locked.c_str(), 0);
    struct Case {
        fs::path path;
        int errorNumber;
    };
    std::vector<Case> cases{{folder.path() / "missing", ENOENT}, {folder.path(), EISDIR}};
    // The superuser reads any file.
    if (::geteuid() != 0)
        cases.push_back({locked, EACCES});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto read = readBoundedFile(c.path.string(), 1024);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error(), (FileReadError{FileReadError::Fault::CannotRead, FileError{c.errorNumber}}));
    }
}

} // namespace
} // namespace servosel
