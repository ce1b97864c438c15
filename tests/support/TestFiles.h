#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace servosel::test {

// A file's whole content as it is on disk; empty when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

// Makes `bytes` the file's whole content.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// The names of a folder's entries, sorted.
std::vector<std::string> folderListing(const std::filesystem::path& folder);

// `count` bytes from a generator seeded with `seed`: the same bytes for the same seed.
std::string randomBytes(std::size_t count, unsigned seed);

} // namespace servosel::test
