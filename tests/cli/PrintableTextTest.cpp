/*
 * Checks printableText, which writes the control characters in user text as visible escapes. It
 * also checks that tables, and error messages that echo arguments, carry no raw control character.
 * holdsControls is the test's own detector, used on printed tables and on the error streams of
 * refused command lines.
 */
#include "CliApp.h"
#include "PrintableText.h"
#include "TestDatabase.h"
#include "TextTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace servosel::cli {
namespace {

// True for any C0 byte other than newline, for DEL, and for the two-byte UTF-8 form of U+009B.
bool holdsControls(const std::string& text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
            return true;
    }
    // U+009B is the only C1 character searched for, the same one printableText escapes in the
    // cases below.
    return text.find("\xC2\x9B") != std::string::npos;
}

TEST(PrintableText, ControlCharactersAreWrittenOut)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"SMQ-040 电机 µ é", "SMQ-040 电机 µ é"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"tab\there\rcr\x7f", "tab\\x09here\\x0Dcr\\x7F"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        // CSI as one C1 character; a no-break space is text.
        {"\xC2\x9B" "31m\xC2\xA0", "\\u009B31m\xC2\xA0"},
        {"two\nlines", "two\\x0Alines"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printableText(c.text), c.shown) << c.shown;
    // LineBreaks::Kept leaves the newline raw but still escapes the other controls.
    EXPECT_EQ(printableText("line\x1b\nnext", LineBreaks::Kept), "line\\x1B\nnext");
}

TEST(PrintableText, TablesAndMessagesThatEchoTheUsersTextShowNoControlCharacter)
{
    TableContent table;
    // Control characters in both a heading and a cell must reach the printed table escaped.
    table.columns = {{"型号\x07"}, {"值"}};
    table.rows = {{"M\x1b[31m", "1"}};
    std::ostringstream printed;
    printTable(printed, table);
    EXPECT_FALSE(holdsControls(printed.str())) << printed.str();
    EXPECT_NE(printed.str().find("M\\x1B[31m"), std::string::npos) << printed.str();

    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"catalogue", "import", "/nonexistent/\x1b[2J.csv"},
             {"size", "--kind", "1", "--set", "V\x07=1"},
             {"catalogue", "add", "--set", "colour\x1b]0;x\x07=red"},
         }) {
        // Each argument list is prefixed with the shipped database and an absent user catalogue,
        // and must fail as a usage error.
        std::vector<std::string> full{"--db", test::shippedDatabasePath(), "--user-catalogue", "/nonexistent/m.sqlite"};
        full.insert(full.end(), args.begin(), args.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(full, "/nonexistent", out, err), kExitUsageError) << err.str();
        EXPECT_FALSE(holdsControls(err.str())) << err.str();
        // The \x shows that the control character was escaped rather than dropped.
        EXPECT_NE(err.str().find("\\x"), std::string::npos) << err.str();
    }
}

} // namespace
} // namespace servosel::cli
