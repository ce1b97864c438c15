/*
 * Small file helpers for tests: whole-file reads and writes in binary mode so that bytes pass
 * unchanged, a sorted folder listing, and seeded random bytes.
 */
#include "TestFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

namespace servosel::test {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> folderListing(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator yields entries in no set order; sorting makes the listing comparable with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string randomBytes(std::size_t count, unsigned seed)
{
    // A fixed seed fixes the mt19937 sequence, but the standard does not fix
    // uniform_int_distribution, so the bytes may differ between standard libraries.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

} // namespace servosel::test
