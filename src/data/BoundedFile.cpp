#include "data/BoundedFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace servosel {

namespace {

Failure<FileReadError> cannotRead(int errorNumber)
{
    return Failure(FileReadError{FileReadError::Fault::CannotRead, FileError{errorNumber}});
}

} // namespace

Result<std::string, FileReadError> readBoundedFile(const std::string& path, std::uintmax_t maxBytes)
{
    std::error_code status;
    if (std::filesystem::is_directory(path, status))
        return cannotRead(EISDIR);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return cannotRead(errno);
    // Read in chunks, so that a large limit costs nothing for a small file, and one byte beyond
    // the limit, to tell a large file from one of exactly the limit.
    std::string text;
    std::array<char, 64 * 1024> chunk;
    do {
        const std::uintmax_t wanted = std::min<std::uintmax_t>(chunk.size(), maxBytes + 1 - text.size());
        file.read(chunk.data(), static_cast<std::streamsize>(wanted));
        text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
        if (text.size() > maxBytes)
            return Failure(FileReadError{FileReadError::Fault::TooLarge, {}});
    } while (file);
    if (file.bad())
        return cannotRead(EIO);
    return text;
}

} // namespace servosel
