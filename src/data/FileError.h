#pragma once

namespace servosel {

// Why a file could not be read or written: the system's error number (an errno value). The
// front ends word it (fileErrorText).
struct FileError {
    int errorNumber = 0;

    bool operator==(const FileError&) const = default;
};

} // namespace servosel
