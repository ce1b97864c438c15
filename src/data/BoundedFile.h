#pragma once

#include "data/FileError.h"
#include "data/Result.h"

#include <cstdint>
#include <string>

namespace servosel {

// Why a whole file was not read: the system refused it (fileError says why), or it holds more
// than the reader takes.
struct FileReadError {
    enum class Fault { CannotRead, TooLarge } fault = Fault::CannotRead;
    FileError fileError; // for CannotRead

    bool operator==(const FileReadError&) const = default;
};

// The whole content of the file at `path`, if it holds at most `maxBytes` bytes; a larger file is
// refused without being read to its end. A folder is refused with EISDIR, a failure while
// reading with EIO. Every whole file the program reads goes through here, as every one it
// writes goes through writeFileAtomically.
Result<std::string, FileReadError> readBoundedFile(const std::string& path, std::uintmax_t maxBytes);

} // namespace servosel
