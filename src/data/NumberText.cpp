#include "data/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace servosel {

namespace {

// A general-notation text with 6 digits is at most "-1.23457e-308" long; the shortest
// round-trip text at most "-2.2250738585072014e-308".
constexpr std::size_t kNumberBufferSize = 32;

// printf writes "-nan" for a NaN with its sign bit set; the program shows every NaN alike.
std::string formatWith(double value, auto&& write)
{
    if (std::isnan(value))
        return "nan";
    char buffer[kNumberBufferSize];
    const auto result = write(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

constexpr bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::size_t skipSpace(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && isSpace(text[pos]))
        ++pos;
    return pos;
}

// The decimal floating-point number at the start of `text` (no sign), as far as it reaches.
struct DecimalPrefix {
    std::size_t length = 0; // 0 when there is no number
    // Power of ten of the first significant digit, saturated; decides whether a value out
    // of the double range is too large or too small.
    long long magnitude = 0;
};

DecimalPrefix scanDecimal(std::string_view text)
{
    constexpr long long kSaturation = 1'000'000'000;
    DecimalPrefix prefix;
    std::size_t pos = 0;
    long long integerDigits = 0;  // significant digits before the point
    long long leadingZeros = 0;   // zeros after the point before the first significant digit
    bool anyDigit = false;
    bool significant = false;

    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        anyDigit = true;
        significant = significant || text[pos] != '0';
        if (significant && integerDigits < kSaturation)
            ++integerDigits;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        for (; pos < text.size() && isDigit(text[pos]); ++pos) {
            anyDigit = true;
            if (!significant) {
                significant = text[pos] != '0';
                if (!significant && leadingZeros < kSaturation)
                    ++leadingZeros;
            }
        }
    }
    if (!anyDigit)
        return prefix;
    prefix.length = pos;

    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponentPos = pos + 1;
        bool negative = false;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            negative = text[exponentPos] == '-';
            ++exponentPos;
        }
        if (exponentPos < text.size() && isDigit(text[exponentPos])) {
            for (; exponentPos < text.size() && isDigit(text[exponentPos]); ++exponentPos) {
                if (exponent < kSaturation)
                    exponent = exponent * 10 + (text[exponentPos] - '0');
            }
            prefix.length = exponentPos;
            if (negative)
                exponent = -exponent;
        }
    }
    prefix.magnitude = (integerDigits > 0 ? integerDigits - 1 : -leadingZeros - 1) + exponent;
    return prefix;
}

} // namespace

std::string formatNumber(double value)
{
    return formatWith(value, [](char* first, char* last, double v) {
        return std::to_chars(first, last, v, std::chars_format::general, 6);
    });
}

std::string formatRoundTrip(double value)
{
    return formatWith(value, [](char* first, char* last, double v) { return std::to_chars(first, last, v); });
}

double readNumber(std::string_view text)
{
    std::size_t pos = skipSpace(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view digits = text.substr(pos);
    const DecimalPrefix prefix = scanDecimal(digits);
    if (prefix.length == 0)
        return 0.0;

    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + prefix.length, value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = prefix.magnitude >= 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

int readInteger(std::string_view text)
{
    std::size_t pos = skipSpace(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulating towards the sign's side keeps INT_MIN reachable; beyond the range we clamp.
    constexpr long long kLowest = std::numeric_limits<int>::min();
    constexpr long long kHighest = std::numeric_limits<int>::max();
    long long value = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        const int digit = text[pos] - '0';
        value = negative ? std::max(kLowest, value * 10 - digit) : std::min(kHighest, value * 10 + digit);
    }
    return static_cast<int>(value);
}

bool isNumericText(std::string_view text)
{
    for (const char c : text) {
        if (!isDigit(c) && c != '.' && c != 'e' && c != '+' && c != '-')
            return false;
    }
    return true;
}

std::string_view afterClosingParenthesis(std::string_view text)
{
    const auto close = text.find(')');
    return close == std::string_view::npos ? text : text.substr(close + 1);
}

std::string cutToBytes(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    // Step back over continuation bytes so the cut falls before the character they belong to.
    constexpr std::size_t kLongestContinuation = 3;
    std::size_t cut = maxBytes;
    while (cut > 0 && maxBytes - cut < kLongestContinuation
           && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        cut = maxBytes; // not UTF-8 here; a plain byte cut is all we can do
    return std::string(text.substr(0, cut));
}

} // namespace servosel
