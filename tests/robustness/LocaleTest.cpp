#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// servosel-cli takes the user's locale as the window does. Under a locale that writes 0,5 its
// output must not change by a single byte.

namespace servosel {
namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

struct Output {
    int status = -1;
    std::string text;
};

Output runCli(const std::string& locale, const std::string& args)
{
    const std::string command = "LC_ALL=" + locale + " '" SERVOSEL_CLI_EXECUTABLE "' --db '"
                                + test::shippedDatabasePath() + "' " + args + " 2>&1";
    Output output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    std::array<char, 4096> buffer;
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.text.append(buffer.data(), read);
    output.status = pclose(pipe);
    return output;
}

class CommaLocale : public testing::Test {
protected:
    void SetUp() override
    {
        // The locale must exist, or the comparison below proves nothing.
        const bool installed = std::setlocale(LC_ALL, kCommaLocale) != nullptr
                               && std::string(std::localeconv()->decimal_point) == ",";
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(installed) << "the locale " << kCommaLocale
                               << " is missing: run scripts/install-deps.sh (as root) to generate it";
    }
};

// Whether `separator` stands between two digits somewhere in `text`.
bool hasDecimalSeparator(std::string_view text, char separator)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == separator && isDigit(text[i - 1]) && isDigit(text[i + 1]))
            return true;
    return false;
}

TEST_F(CommaLocale, CommandLineOutputIsTheSameAsUnderTheCLocale)
{
    std::vector<std::string> commands{"inertia --shape 4", "--format json inertia --shape 4", "catalogue",
                                      "--format json catalogue", "densities", "--format json densities"};
    for (int kind = 1; kind <= 4; ++kind) {
        commands.push_back("size --kind " + std::to_string(kind));
        commands.push_back("--format json size --kind " + std::to_string(kind));
    }
    // A cycle file's fractions are read, and its figures written, alike.
    const test::TempFolder folder;
    const std::string cyclePath = (folder.path() / "cycle.json").string();
    test::writeFile(cyclePath, R"({"axis": {"angle": 30.5}, "segments": [{"move": 250.5, "smoothing": 0.25},
        {"dwell": 0.125}, {"move": -250.5, "speed": 12.5}]})");
    for (const std::string format : {"", "--format json ", "--format csv "})
        commands.push_back(format + "cycle --kind 1 --cycle '" + cyclePath + "' --motor SMQ-040L60-30");
    // The locale also names a language; each language is compared with itself.
    std::vector<std::string> spoken;
    for (const std::string language : {"--lang zh ", "--lang en "}) {
        for (const auto& command : commands)
            spoken.push_back(language + command);
    }
    for (const auto& command : spoken) {
        SCOPED_TRACE(command);
        const Output plain = runCli("C", command);
        const Output comma = runCli(kCommaLocale, command);
        ASSERT_EQ(plain.status, 0) << plain.text;
        EXPECT_EQ(comma.status, 0);
        EXPECT_EQ(comma.text, plain.text);
        if (command.find("--format json") != std::string::npos) {
            EXPECT_FALSE(hasDecimalSeparator(comma.text, ','));
            // The density table holds whole numbers only; the runs' numbers have fractions.
            if (!command.ends_with("densities")) {
                EXPECT_TRUE(hasDecimalSeparator(comma.text, '.'));
            }
        }
    }
}

} // namespace
} // namespace servosel
