#pragma once

#include "data/FileError.h"
#include "data/Result.h"

#include <string>
#include <string_view>

namespace servosel {

// How the new content is kept until it takes the target's place. A file the system keeps without
// a name (O_TMPFILE) cannot be left behind by any stop; where the file system has none, a named
// file beside the target is removed when the process is stopped by a signal.
enum class TemporaryKind { UnnamedWherePossible, Named };

// Makes `bytes` the whole content of the file at `path`. Every whole file the program writes goes
// through here.
// - A symbolic link is followed; the file it ends at is the target.
// - A regular file, or a new one, is replaced whole or not at all: the bytes go into a new file in
//   the target's folder, which is flushed to the disk and then renamed over the target, so that a
//   failure at any point leaves the target as it was and no partial file behind. The new file
//   keeps the old one's permissions, and its owner and group where the process may set them.
// - A regular file with other names (hard links) keeps them: it is written in place once its
//   room is reserved, so a full disk is found before any byte of it changes.
// - Anything else (a FIFO, a character device) is written to as it is; such a write is not atomic.
Result<void, FileError> writeFileAtomically(const std::string& path, std::string_view bytes,
                                            TemporaryKind temporary = TemporaryKind::UnnamedWherePossible);

} // namespace servosel
