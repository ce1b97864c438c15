#include "data/StorageFailure.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace servosel {

namespace {

// The system errors that say the disk or the permissions are at fault, not the file's bytes.
constexpr std::array kStorageErrors{EACCES, EPERM, EROFS, ENOSPC, EDQUOT, ENOENT};

} // namespace

std::optional<FileError> storageFailure(int sqliteCode, int systemErrno)
{
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_FULL)
        return FileError{ENOSPC};
    const bool storageError = std::ranges::find(kStorageErrors, systemErrno) != kStorageErrors.end();
    if (storageError && (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
                         primary == SQLITE_PERM))
        return FileError{systemErrno};
    // "attempt to write a readonly database": the file, or the folder its log goes into, may not
    // be written.
    if (primary == SQLITE_READONLY)
        return FileError{EACCES};
    return std::nullopt;
}

} // namespace servosel
