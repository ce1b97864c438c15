/*
 * Checks writeFileAtomically on a POSIX system. An ordinary file is replaced whole, and the
 * replacement keeps its mode, owner and group. Symbolic links are followed and the file they end
 * at is replaced. A failure leaves the folder as it was and returns the system's errno in a
 * FileError. A file with other hard links, a FIFO and a character device are written in place
 * instead. The replacing tests run once for each TemporaryKind, and the stopped-write tests fork a
 * child so that a signal or a file-size limit ends only the child while the parent inspects the
 * folder.
 */
#include "data/AtomicFile.h"

#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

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

    // The explicit length keeps the NUL byte, so the check fails if content is cut short at a
    // zero.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(writeFileAtomically(path.string(), bytes));
    EXPECT_EQ(readFile(path), bytes);
    // Only the target is listed, so no temporary is left behind after a success.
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
    // The owner keeps read and search but loses write, so nothing new can be created in the
    // folder.
    fs::permissions(folder.path() / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    const std::vector<std::string> before = folderListing(folder.path());

    struct Case {
        const char* name;
        fs::path path;
        int errorNumber;
    };
    // The 300-character name is longer than the usual 255-byte name limit, hence ENAMETOOLONG.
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
    // No case may create, remove or rename anything, even in the read-only folder.
    EXPECT_EQ(folderListing(folder.path()), before);
    EXPECT_TRUE(fs::is_empty(folder.path() / "a folder"));
    EXPECT_EQ(readFile(folder.path() / "read-only" / "old.csv"), "old");
    EXPECT_EQ(folderListing(folder.path() / "read-only"), std::vector<std::string>{"old.csv"});
    // Write permission is given back so that the folder's contents can be removed again.
    fs::permissions(folder.path() / "read-only", fs::perms::owner_all);
}

struct stat statusOf(const fs::path& path)
{
    // Zeroed, so a failed stat returns a status of zeros rather than indeterminate bytes.
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// Both ways of keeping the new content until it is complete must give the same files.
class ReplacingWrite : public ::testing::TestWithParam<TemporaryKind> {
protected:
    TempFolder folder;
};

INSTANTIATE_TEST_SUITE_P(EachTemporary, ReplacingWrite,
                         ::testing::Values(TemporaryKind::UnnamedWherePossible, TemporaryKind::Named),
                         [](const ::testing::TestParamInfo<TemporaryKind>& info) {
                             // Test names must be identifiers, so each TemporaryKind gets a
                             // one-word name.
                             return info.param == TemporaryKind::Named ? "Named" : "Unnamed";
                         });

TEST_P(ReplacingWrite, ASymbolicLinkIsFollowedAndTheFileItEndsAtReplaced)
{
    writeFile(folder.path() / "real.csv", "old");
    // "link.csv" points to "real.csv" by a relative name; "link to link.csv" points to "link.csv"
    // by an absolute path, which makes a chain of two links.
    fs::create_symlink("real.csv", folder.path() / "link.csv");
    fs::create_symlink(folder.path() / "link.csv", folder.path() / "link to link.csv");
    // The target of "dangling.csv" does not exist yet; writing through the link must create it
    // under the name the link holds.
    fs::create_symlink("made later.csv", folder.path() / "dangling.csv");

    ASSERT_TRUE(writeFileAtomically((folder.path() / "link to link.csv").string(), "new", GetParam()));
    ASSERT_TRUE(writeFileAtomically((folder.path() / "dangling.csv").string(), "made", GetParam()));

    // All three links must remain links; only the files they end at are written.
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.csv"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link to link.csv"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "dangling.csv"));
    EXPECT_EQ(readFile(folder.path() / "real.csv"), "new");
    EXPECT_EQ(readFile(folder.path() / "made later.csv"), "made");
    EXPECT_EQ(folderListing(folder.path()),
              (std::vector<std::string>{"dangling.csv", "link to link.csv", "link.csv", "made later.csv", "real.csv"}));
}

TEST_P(ReplacingWrite, TheReplacedFileKeepsItsModeOwnerAndGroup)
{
    // Each mode is set on the old file before the write; 0755 adds execute bits, which must also
    // carry over.
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0755}}) {
        SCOPED_TRACE(mode);
        const fs::path path = folder.path() / "report.csv";
        writeFile(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        const struct stat before = statusOf(path);

        ASSERT_TRUE(writeFileAtomically(path.string(), "new", GetParam()));
        const struct stat after = statusOf(path);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(readFile(path), "new");
    }
}

// A child process writes under a file-size limit smaller than the new content: the system stops it
// with SIGXFSZ in the middle of the write.
TEST_P(ReplacingWrite, AStopAtTheFileSizeLimitLeavesTheOldFileAndNothingElse)
{
    const fs::path path = folder.path() / "report.csv";
    writeFile(path, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A 4096-byte limit against 65536 bytes of content; by default SIGXFSZ kills the child
        // during the write.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        (void)writeFileAtomically(path.string(), std::string(65536, 'x'), GetParam());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    // The parent sees only the target, so no part-written temporary survived the kill.
    EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"report.csv"});
    EXPECT_EQ(readFile(path), "old");
}

// A child process writes a large file over and over until it is sent SIGTERM: whenever it stops,
// the file is one whole content and no temporary is left.
TEST_P(ReplacingWrite, AStopByTerminationLeavesOneWholeFileAndNothingElse)
{
    const fs::path path = folder.path() / "report.csv";
    // 8 MiB (8 << 20 = 8388608 bytes) keeps each write busy for a long share of the 300 ms wait.
    const std::string bytes(8 << 20, 'x');
    writeFile(path, bytes);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The loop never ends, so the child stops only on the signal, at whatever point a write
        // has reached.
        for (;;)
            (void)writeFileAtomically(path.string(), bytes, GetParam());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"report.csv"});
    // Every pass writes the same bytes, so a torn or short file would fail this comparison.
    EXPECT_EQ(readFile(path), bytes);
}

// The other names of a file see its new content: it is written in place, not replaced.
TEST(WriteFileAtomically, AFileWithOtherNamesIsWrittenInPlace)
{
    TempFolder folder;
    const fs::path path = folder.path() / "report.csv";
    const fs::path other = folder.path() / "other name.csv";
    writeFile(path, "an old content longer than the new");
    fs::create_hard_link(path, other);
    const ino_t inode = statusOf(path).st_ino;

    ASSERT_TRUE(writeFileAtomically(path.string(), "new"));
    EXPECT_EQ(readFile(other), "new");
    // The same inode with two links shows the file was written in place; reading "new" shows it
    // was also cut down from the longer old content.
    EXPECT_EQ(statusOf(path).st_ino, inode);
    EXPECT_EQ(statusOf(path).st_nlink, 2u);

    // Writing through the other name, with longer content, must reach the first name too.
    ASSERT_TRUE(writeFileAtomically(other.string(), "a newer content, longer than the old"));
    EXPECT_EQ(readFile(path), "a newer content, longer than the old");
    EXPECT_EQ(folderListing(folder.path()), (std::vector<std::string>{"other name.csv", "report.csv"}));
}

// Its room is reserved before a byte changes: past the file-size limit it stops with the old content.
TEST(WriteFileAtomically, AFileWithOtherNamesKeepsItsContentWhenTheWriteCannotFit)
{
    TempFolder folder;
    const fs::path path = folder.path() / "report.csv";
    writeFile(path, "old");
    fs::create_hard_link(path, folder.path() / "other name.csv");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // SIGXFSZ is ignored just above, so the over-limit write returns EFBIG instead of killing
        // the child; exit status 0 tells the parent that this error came back.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto written = writeFileAtomically(path.string(), std::string(65536, 'x'));
        ::_exit(!written && written.error() == FileError{EFBIG} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(path), "old");
}

// A FIFO stays a FIFO and its reader gets the bytes.
TEST(WriteFileAtomically, AFifoIsWrittenToAndStaysAFifo)
{
    TempFolder folder;
    const fs::path fifo = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO to write blocks until a reader opens it, so the reader runs on its own thread
    // before the write.
    std::thread reader([&] { received = readFile(fifo); });

    const auto written = writeFileAtomically(fifo.string(), "through the pipe");
    reader.join();
    ASSERT_TRUE(written);
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(S_ISFIFO(statusOf(fifo).st_mode));
    EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"pipe"});
}

// A character device is written to, never replaced; its own errors come back.
TEST(WriteFileAtomically, ACharacterDeviceIsWrittenToAndItsErrorsComeBack)
{
    const auto discarded = writeFileAtomically("/dev/null", "gone");
    EXPECT_TRUE(discarded);
    // /dev/full fails writes with ENOSPC, and that error must come back unchanged.
    const auto full = writeFileAtomically("/dev/full", "no room");
    EXPECT_EQ(full ? FileError{} : full.error(), FileError{ENOSPC});
    EXPECT_TRUE(S_ISCHR(statusOf("/dev/null").st_mode));
}

} // namespace
} // namespace servosel
