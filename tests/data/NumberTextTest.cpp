/*
 * Checks the number-text helpers against the C library in the "C" locale. formatNumber must match
 * printf "%g", formatRoundTrip must give text that readNumber turns back into the same bits, and
 * readNumber must match strtod on decimal text while refusing words and hexadecimal forms. Fixed
 * case lists pin the edge values, and seeded random bit patterns widen each comparison. Tables pin
 * the smaller helpers for integers, numeric-text checks, text after a parenthesis and byte cuts. A
 * last test switches to a decimal-comma locale to show that none of the helpers follows it.
 */
#include "data/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace servosel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The C library in the "C" locale is the reference the number texts must agree with.
std::string printfG(double value)
{
    // 64 bytes is far more than "%g" needs: six significant digits plus sign, point and exponent,
    // as in "-1.79769e+308", which is 13 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Bitwise comparison keeps -0 apart from 0.
::testing::AssertionResult sameDouble(double actual, double expected)
{
    // NaN is never equal to itself under ==, and the bits of two NaNs can also differ, so the
    // random loops below drop NaN before they compare with this.
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
        return ::testing::AssertionSuccess();
    // Each side is printed both ways because "%g" alone can hide the difference: 0.1 + 0.2 and 0.3
    // both print "0.3".
    return ::testing::AssertionFailure() << printfG(actual) << " (" << formatRoundTrip(actual) << ") instead of "
                                         << printfG(expected) << " (" << formatRoundTrip(expected) << ")";
}

const std::vector<double>& formatCases()
{
    // The values sit where "%g" changes behaviour: the switch to an exponent between 0.0001 and
    // 0.00001 and between 100000 and 1e6, rounding to six digits that carries into a new digit
    // (999999.5, 9999995), subnormals, the largest and smallest doubles, and both infinities.
    static const std::vector<double> cases{
        0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 1.0 / 3.0, 2.0 / 3.0, 3.1415926, -2.5,
        0.0001, 0.00001, 1e-5, 0.000123456789, 1e-4 * 9.999995,
        100000.0, 999999.0, 999999.5, 1e6, 1234567.0, 123456.5, 9999995.0, 1e15, 1e16, 1e21,
        1e300, -1e-300, DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), 5e-320,
        0.30000000000000004, 8960.0, 22660.0, 0.0625, 2.5e-7, 1.5, 2.5, 0.15, 1.25e-10,
        kInf, -kInf,
    };
    return cases;
}

TEST(FormatNumber, MatchesPrintfGInTheCLocale)
{
    // The failure message gives the round-trip text, because the "%g" text of a failing value may
    // not identify it.
    for (const double value : formatCases())
        EXPECT_EQ(formatNumber(value), printfG(value)) << "value " << formatRoundTrip(value);
}

TEST(FormatNumber, MatchesPrintfGOverRandomBitPatterns)
{
    // A fixed seed gives the same 20000 patterns on every run. Reading 64 random bits as a double
    // reaches every exponent, including subnormals and infinities. NaN is skipped because
    // formatNumber writes every NaN unsigned, as the test below requires, whatever sign printf
    // would show.
    std::mt19937_64 generator(20240611);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(generator());
        if (std::isnan(value))
            continue;
        // ASSERT stops at the first mismatch rather than flooding the log, and the bits identify
        // the value exactly.
        ASSERT_EQ(formatNumber(value), printfG(value)) << "bits " << std::bit_cast<std::uint64_t>(value);
    }
}

TEST(FormatNumber, WritesDocumentedTexts)
{
    // These are the texts users see. 0.1 + 0.2 shows as "0.3" because only six significant digits
    // are kept, though the round-trip text of the same value is longer.
    const struct {
        double value;
        const char* text;
    } cases[]{
        {0.0001, "0.0001"},  {1e-5, "1e-05"}, {1234567.0, "1.23457e+06"}, {100000.0, "100000"},
        {1e6, "1e+06"},      {-0.0, "-0"},    {kInf, "inf"},               {-kInf, "-inf"},
        {0.1 + 0.2, "0.3"},  {8960.0, "8960"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value), c.text);
}

TEST(FormatNumber, WritesEveryNanWithoutSign)
{
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::quiet_NaN()), "nan");
    // A NaN produced by arithmetic, here 0 times infinity, must also come out as plain "nan".
    EXPECT_EQ(formatNumber(0.0 * kInf), "nan");
    EXPECT_EQ(formatRoundTrip(-std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(FormatRoundTrip, WritesShortestTextThatReadsBack)
{
    EXPECT_EQ(formatRoundTrip(0.1), "0.1");
    EXPECT_EQ(formatRoundTrip(1e-300), "1e-300");
    EXPECT_EQ(formatRoundTrip(kInf), "inf");
    EXPECT_EQ(formatRoundTrip(-kInf), "-inf");
    // Seventeen digits are needed here, because "0.3" reads back as a different double.
    EXPECT_EQ(formatRoundTrip(0.1 + 0.2), "0.30000000000000004");

    // Infinities are skipped along with NaN. Because sameDouble compares bits, a -0 must also come
    // back as -0.
    std::mt19937_64 generator(7);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(generator());
        if (std::isnan(value) || std::isinf(value))
            continue;
        ASSERT_TRUE(sameDouble(readNumber(formatRoundTrip(value)), value)) << formatRoundTrip(value);
    }
}

// Texts where atof and our reader must agree bit for bit.
const char* const kReadCases[]{
    "", " ", "0", "-0", "+0", "12", "  12abc", "\t\n\v\f\r7", "+5", "-5", "-.5", ".5", "5.", ".", "+", "-",
    "+.", "-.e1", "1e", "1e+", "1e-", "1E5", "1e5x", "1e+5", "1e-5", "1.5E-3", "2.5e-3mm", "1e5.5", "1..2",
    "1.2.3", "--1", "+-1", "e5", ".e5", "12 34", "1,5", "00012.50", "0.1", "0.30000000000000004",
    "123456789012345678901234567890", "0.000000000000000000000000000001e30", "1e400", "-1e400", "1e-400",
    "-1e-400", "4.9e-324", "2e-324", "3e-324", "2.4703282292062328e-324", "1e-320", "2.2250738585072011e-308",
    "1.7976931348623157e308", "1.7976931348623159e308", "179769313486231580793728971405303415079934132710037"
    "826936173778980444968292764750946649017977587207096330286416692887910946555547851940402630657488671505820"
    "681908902000708383676273854845817711531764475730270069855571366959622842914819860834936475292719074168444"
    "3655", "0.0000000000000000000000000000000000000000000000000000000000000001e-260", "1e99999999999999999999",
    "1e-99999999999999999999", "0e99999", "8960", "22660", " \t-3.25e+2 N",
};

TEST(ReadNumber, AgreesWithStrtodInTheCLocale)
{
    // Every case is decimal, so strtod's hexadecimal and word forms never come into play. The
    // cases cover leading whitespace, prefixes followed by junk ("1e" reads as 1), lone signs and
    // points, overflow, underflow into subnormals, and very long digit strings.
    for (const char* text : kReadCases)
        EXPECT_TRUE(sameDouble(readNumber(text), std::strtod(text, nullptr))) << "text \"" << text << "\"";
}

TEST(ReadNumber, AgreesWithStrtodOverPrintedValues)
{
    std::mt19937_64 generator(99);
    char buffer[64];
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(generator());
        if (std::isnan(value) || std::isinf(value))
            continue;
        // Even rounds use "%.17g", whose long mantissas read back exactly; odd rounds use "%.3e",
        // whose short mantissas come with an exponent. The reader therefore meets both forms.
        std::snprintf(buffer, sizeof buffer, i % 2 == 0 ? "%.17g" : "%.3e", value);
        ASSERT_TRUE(sameDouble(readNumber(buffer), std::strtod(buffer, nullptr))) << buffer;
    }
}

TEST(ReadNumber, ReadsOnlyDecimalNumbers)
{
    // Unlike strtod, words and hexadecimal forms are not numbers in a parameter cell.
    const struct {
        const char* text;
        double value;
    } cases[]{
        {"inf", 0.0}, {"-inf", 0.0}, {"infinity", 0.0}, {"nan", 0.0}, {"NAN(123)", 0.0},
        {"0x10", 0.0}, {"0x1p3", 0.0}, {"-0x1A", -0.0}, {"abc", 0.0},
    };
    // Reading stops at the first character that cannot continue a decimal number. "0x10" therefore
    // gives the 0 before the x, "-0x1A" gives -0.0 from "-0", and "inf" gives 0.0 because no digit
    // is read.
    for (const auto& c : cases)
        EXPECT_TRUE(sameDouble(readNumber(c.text), c.value)) << "text \"" << c.text << "\"";
}

TEST(ReadNumber, StopsAtTheEndOfTheView)
{
    const std::string text = "12345";
    // The view ends before the rest of the buffer, and reading must respect that end: "12345" cut
    // to 2 bytes gives 12, and "1e5" cut to 2 bytes gives 1, because the exponent has no digits
    // inside the view.
    EXPECT_EQ(readNumber(std::string_view(text).substr(0, 2)), 12.0);
    EXPECT_EQ(readNumber(std::string_view("1e5", 2)), 1.0);
}

TEST(ReadInteger, FollowsAtoiAndClampsToTheIntRange)
{
    const struct {
        const char* text;
        int value;
    } cases[]{
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  -12x", -12},
        {"+7", 7},
        {"\t\n3", 3},
        {"3.9", 3},
        {"1e5", 1},
        {"- 5", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<int>::max()},
        {"99999999999999999999999", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"-2147483649", std::numeric_limits<int>::min()},
        {"-99999999999999999999999", std::numeric_limits<int>::min()},
    };
    // Parsing stops at '.' and 'e', and a sign must be followed directly by a digit ("- 5" gives
    // 0). Values out of range are clamped instead of wrapping: 2147483648 gives INT_MAX.
    for (const auto& c : cases)
        EXPECT_EQ(readInteger(c.text), c.value) << "text \"" << c.text << "\"";
}

TEST(IsNumericText, AcceptsOnlyDigitsPointsSignsAndLowerE)
{
    const struct {
        const char* text;
        bool numeric;
    } cases[]{
        {"", true},        {"8960", true},      {"12.5e+3", true}, {"--", true},      {"e", true},
        {"5-", true},      {"1E5", false},      {" 1", false},     {"1,5", false},    {"1.5mm", false},
        {"铜(Cu)8960", false}, {"inf", false},  {"0x10", false},   {"1\n", false},
    };
    // Only the characters are checked, not the grammar: "", "--", "e" and "5-" all pass. An
    // uppercase E, whitespace, a comma or a trailing newline fails.
    for (const auto& c : cases)
        EXPECT_EQ(isNumericText(c.text), c.numeric) << "text \"" << c.text << "\"";
}

TEST(AfterClosingParenthesis, TakesTheTextAfterTheFirstParenthesis)
{
    EXPECT_EQ(afterClosingParenthesis("铜(Cu)8960"), "8960");
    EXPECT_EQ(afterClosingParenthesis("钻石(*)3500"), "3500");
    EXPECT_EQ(afterClosingParenthesis("8960"), "8960");
    // Only the first ')' counts, so "a)b)c" keeps "b)c". Text without ')' comes back whole, and
    // "(Cu)" leaves nothing.
    EXPECT_EQ(afterClosingParenthesis("a)b)c"), "b)c");
    EXPECT_EQ(afterClosingParenthesis("(Cu)"), "");
}

TEST(CutToBytes, NeverSplitsACharacter)
{
    const std::string hundred(100, 'u');
    EXPECT_EQ(cutToBytes(hundred, 79), std::string(79, 'u'));
    EXPECT_EQ(cutToBytes("mm", 79), "mm");
    EXPECT_EQ(cutToBytes("", 79), "");
    EXPECT_EQ(cutToBytes("abc", 0), "");

    const std::string text = "ab滚珠"; // 2 + 3 + 3 bytes
    // "ab滚珠" is 8 bytes, with its characters ending at bytes 2, 5 and 8. A limit of 7 or 5 keeps
    // "ab滚", while 4 or 3 would split "滚" and so keeps "ab". With "a" plus a four-byte character,
    // a limit of 4 allows only the "a".
    EXPECT_EQ(cutToBytes(text, 8), text);
    EXPECT_EQ(cutToBytes(text, 7), "ab滚");
    EXPECT_EQ(cutToBytes(text, 5), "ab滚");
    EXPECT_EQ(cutToBytes(text, 4), "ab");
    EXPECT_EQ(cutToBytes(text, 3), "ab");
    EXPECT_EQ(cutToBytes("a\xF0\x9F\x98\x80z", 4), "a"); // a four-byte character
}

// Restores the "C" locale however the test ends.
class CommaLocale {
public:
    // The whole process switches locale. active_ records whether setlocale succeeded, and the
    // destructor returns to "C" either way; copying is deleted so that only one object restores
    // it.
    CommaLocale() : active_(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {}
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return active_; }

private:
    bool active_;
};

TEST(NumberText, IgnoresACommaDecimalLocale)
{
    const CommaLocale locale;
    // Stopping here matters: without the comma locale every check below would pass trivially.
    ASSERT_TRUE(locale.active()) << "the locale de_DE.UTF-8 is missing; scripts/install-deps.sh generates it";
    // The C library now writes and reads a decimal comma; our texts must not follow it.
    ASSERT_EQ(printfG(0.5), "0,5");

    EXPECT_EQ(formatNumber(0.5), "0.5");
    EXPECT_EQ(formatNumber(1234567.0), "1.23457e+06");
    EXPECT_EQ(formatNumber(-2.5e-7), "-2.5e-07");
    EXPECT_EQ(formatRoundTrip(0.1), "0.1");
    EXPECT_EQ(readNumber("0.5"), 0.5);
    EXPECT_EQ(readNumber(" 1.25e2mm"), 125.0);
    // Reading stops at the comma even though the locale uses one, so "1,5" gives 1. Likewise
    // "1.000" is read as 1, not as a thousand.
    EXPECT_EQ(readNumber("1,5"), 1.0);
    EXPECT_EQ(readInteger("1.000"), 1);
}

} // namespace
} // namespace servosel
