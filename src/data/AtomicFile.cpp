#include "data/AtomicFile.h"

#include "data/TemporaryRemoval.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace servosel {

namespace {

constexpr int kNameAttempts = 16;
// As many links as the system itself follows before it calls the chain a loop.
constexpr int kMostLinks = 40;

// An open file descriptor, closed with the object unless handed over.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now: a late write error of the file system shows up here.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a chain of symbolic links ends at, existing or not; ELOOP for an endless chain.
Result<std::string, FileError> followLinks(std::string path)
{
    for (int step = 0; step <= kMostLinks; ++step) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return Failure(FileError{errno});
        target.resize(static_cast<std::size_t>(length));
        const std::filesystem::path next(target);
        path = next.is_absolute() ? target : (std::filesystem::path(path).parent_path() / next).string();
    }
    return Failure(FileError{ELOOP});
}

std::string folderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// The old file's permissions, and its owner and group as far as the process may give them.
void takeOwnership(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Left with the process's own owner and group.
    }
    ::fchmod(fd, old.st_mode & 07777);
}

// The new file's owner, permissions and bytes, flushed to the disk.
Result<void, FileError> fill(int fd, const std::optional<struct stat>& old, std::string_view bytes)
{
    if (old)
        takeOwnership(fd, *old);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return Failure(FileError{errno});
    return {};
}

// Makes something under a name beside the target that nothing has yet; -1 with errno set when no
// name is found.
template <class Create>
int createBeside(const std::string& path, std::string& temporaryPath, Create create)
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%08llx.tmp", static_cast<unsigned long long>(random() & 0xFFFFFFFFu));
        temporaryPath = path + suffix;
        const int result = create(temporaryPath);
        if (result >= 0 || errno != EEXIST)
            return result;
    }
    return -1;
}

// Stops watching a name that was never made, keeping the error of the attempt.
void unwatch(std::optional<TemporaryRemoval>& removal)
{
    const int error = errno;
    removal.reset();
    errno = error;
}

void flushFolder(const std::string& path)
{
    const Descriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

// The named temporary's name becomes the target's; the temporary is gone whatever happens.
Result<void, FileError> renameOver(const std::string& temporaryPath, const std::string& path)
{
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.c_str());
        return Failure(FileError{error});
    }
    flushFolder(path);
    return {};
}

// Through a file made with a name beside the target.
Result<void, FileError> replaceThroughNamed(const std::string& path, const std::optional<struct stat>& old,
                                            std::string_view bytes)
{
    std::string temporaryPath;
    std::optional<TemporaryRemoval> removal;
    Descriptor file(createBeside(path, temporaryPath, [&](const std::string& name) {
        // Watched before it exists, so that no moment leaves it unwatched.
        removal.emplace(name);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            unwatch(removal);
        return fd;
    }));
    if (file.get() < 0)
        return Failure(FileError{errno});
    auto filled = fill(file.get(), old, bytes);
    if (filled && !file.close())
        filled = Failure(FileError{errno});
    if (!filled) {
        ::unlink(temporaryPath.c_str());
        return filled;
    }
    return renameOver(temporaryPath, path);
}

// Through a file without a name, given one only once complete; nothing when the file system or
// the system has no such files, so that the caller takes the named way.
std::optional<Result<void, FileError>> replaceThroughUnnamed(const std::string& path,
                                                             const std::optional<struct stat>& old,
                                                             std::string_view bytes)
{
#ifdef O_TMPFILE
    Descriptor file(::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return std::nullopt;
    if (auto filled = fill(file.get(), old, bytes); !filled)
        return filled;
    // A link by the descriptor's entry in /proc needs no privilege, AT_EMPTY_PATH needs one.
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    std::string temporaryPath;
    std::optional<TemporaryRemoval> removal;
    const int linked = createBeside(path, temporaryPath, [&](const std::string& name) {
        removal.emplace(name);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        unwatch(removal);
        return -1;
    });
    if (linked < 0)
        return errno == ENOENT ? std::nullopt : std::optional(Result<void, FileError>(Failure(FileError{errno})));
    if (!file.close()) {
        const int error = errno;
        ::unlink(temporaryPath.c_str());
        return Result<void, FileError>(Failure(FileError{error}));
    }
    return renameOver(temporaryPath, path);
#else
    (void)path;
    (void)old;
    (void)bytes;
    return std::nullopt;
#endif
}

// Over the old content of the file that `path` names, without a new file: its other names see
// the new content. Its room is reserved first, so that a full disk or the file-size limit is met
// before a byte changes.
Result<void, FileError> writeInPlace(const std::string& path, std::string_view bytes)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.get() < 0)
        return Failure(FileError{errno});
    const auto size = static_cast<off_t>(bytes.size());
    struct stat old {};
    if (::fstat(file.get(), &old) != 0)
        return Failure(FileError{errno});
    if (size > old.st_size) {
        if (const int error = ::posix_fallocate(file.get(), 0, size); error != 0 && error != EOPNOTSUPP &&
                                                                        error != EINVAL) {
            // A reservation that failed half way may have lengthened the file.
            if (::ftruncate(file.get(), old.st_size) != 0) {
                // The old content is there still, followed by zeros.
            }
            return Failure(FileError{error});
        }
    }
    if (!writeAll(file.get(), bytes) || ::ftruncate(file.get(), size) != 0 || ::fsync(file.get()) != 0 ||
        !file.close())
        return Failure(FileError{errno});
    return {};
}

// Into a FIFO, a device or the like, as it is: no flush to the disk, which it has not.
Result<void, FileError> writeThrough(const std::string& path, std::string_view bytes)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.get() < 0)
        return Failure(FileError{errno});
    if (!writeAll(file.get(), bytes) || !file.close())
        return Failure(FileError{errno});
    return {};
}

} // namespace

Result<void, FileError> writeFileAtomically(const std::string& path, std::string_view bytes, TemporaryKind temporary)
{
    const auto target = followLinks(path);
    if (!target)
        return Failure(target.error());

    std::optional<struct stat> old;
    if (struct stat status {}; ::stat(target->c_str(), &status) == 0)
        old = status;
    if (old && S_ISDIR(old->st_mode))
        return Failure(FileError{EISDIR});
    if (old && !S_ISREG(old->st_mode))
        return writeThrough(*target, bytes);
    if (old && old->st_nlink > 1)
        return writeInPlace(*target, bytes);
    if (temporary == TemporaryKind::UnnamedWherePossible) {
        if (auto replaced = replaceThroughUnnamed(*target, old, bytes))
            return *replaced;
    }
    return replaceThroughNamed(*target, old, bytes);
}

} // namespace servosel
