#pragma once

#include "data/FileError.h"

#include <optional>

namespace servosel {

// The system's reason behind a failed SQLite call when it lies outside the file's content: a full
// disk (SQLITE_FULL), or a file or folder that may not be read or written (SQLITE_READONLY, or a
// failed open or input/output whose system error number says so). Nothing for a failure of the
// content (damaged, not a database) or of no known cause. `systemErrno` is what
// sqlite3_system_errno gave, 0 for none.
std::optional<FileError> storageFailure(int sqliteCode, int systemErrno);

} // namespace servosel
