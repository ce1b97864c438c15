// The number and text rules every cell goes through, each held against an independent reading:
// readNumber and readInteger against the C library in the C locale, isNumericText against its
// byte rule, formatNumber against readNumber, cutToBytes and decodeDatabaseText against a
// UTF-8 check of their own.

#include "FuzzChecks.h"
#include "data/NumberText.h"
#include "data/TextCodec.h"
#include "inertia/InertiaShapes.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace servosel;
using servosel::fuzz::require;

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The C library reads more than our decimal rules do ("inf", "nan", "0x1p3"). The text is cut
// where those forms would start, so that the library reads only the decimal prefix: the
// letter of "inf" or "nan" right after the sign, or the 'x' of "0x".
std::string decimalPart(std::string_view text)
{
    std::string c(text.substr(0, text.find('\0')));
    std::size_t pos = 0;
    while (pos < c.size() && isCSpace(c[pos]))
        ++pos;
    if (pos < c.size() && (c[pos] == '+' || c[pos] == '-'))
        ++pos;
    if (pos < c.size() && std::string_view("iInN").find(c[pos]) != std::string_view::npos)
        c.resize(pos);
    else if (pos + 1 < c.size() && c[pos] == '0' && (c[pos + 1] == 'x' || c[pos + 1] == 'X'))
        c.resize(pos + 1);
    return c;
}

void checkReadNumber(std::string_view text)
{
    const double ours = readNumber(text);
    const double library = std::strtod(decimalPart(text).c_str(), nullptr);
    require(fuzz::sameDouble(ours, library), "readNumber differs from strtod on the decimal prefix");
}

void checkReadInteger(std::string_view text)
{
    const std::string c(text.substr(0, text.find('\0')));
    errno = 0;
    const long library = std::strtol(c.c_str(), nullptr, 10);
    const long clamped = std::clamp<long>(library, INT_MIN, INT_MAX);
    require(readInteger(text) == clamped, "readInteger differs from strtol clamped to int");
}

void checkNumericText(std::string_view text)
{
    const bool byRule = std::all_of(text.begin(), text.end(), [](char c) {
        return std::string_view("0123456789.e+-").find(c) != std::string_view::npos;
    });
    require(isNumericText(text) == byRule, "isNumericText differs from its byte rule");
}

void checkFormatReadsBack(std::string_view text)
{
    const double value = readNumber(text);
    const std::string shown = formatNumber(value);
    fuzz::requireShownValueReadsBack(value, shown);
}

void checkValueCell(std::string_view text)
{
    const auto close = text.find(')');
    const std::string_view rest = close == std::string_view::npos ? text : text.substr(close + 1);
    require(fuzz::sameDouble(readShapeValueCell(text), std::strtod(decimalPart(rest).c_str(), nullptr)),
            "readShapeValueCell differs from strtod after the first ')'");
}

void checkCut(std::string_view text, std::size_t limit)
{
    const std::string cut = cutToBytes(text, limit);
    require(cut.size() <= limit, "cutToBytes exceeds its limit");
    require(text.starts_with(cut), "cutToBytes is not a prefix");
    if (text.size() <= limit)
        require(cut == text, "cutToBytes cut a text that fits");
    if (fuzz::isUtf8(text)) {
        require(fuzz::isUtf8(cut), "cutToBytes split a character");
        // The longest character is 4 bytes: a cut never gives up more than 3 bytes of room.
        require(cut.size() + 3 >= std::min(limit, text.size()), "cutToBytes cut more than a character");
    }
}

void checkDecode(std::string_view bytes)
{
    const std::string text = decodeDatabaseText(bytes);
    require(fuzz::isUtf8(text), "decodeDatabaseText gave invalid UTF-8");
    require(isValidUtf8(bytes) == fuzz::isUtf8(bytes), "isValidUtf8 differs from the UTF-8 rules");
    if (fuzz::isUtf8(bytes))
        require(text == bytes, "decodeDatabaseText changed a UTF-8 text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReadNumber(text);
    checkReadInteger(text);
    checkNumericText(text);
    checkFormatReadsBack(text);
    checkValueCell(text);
    checkDecode(text);
    // The first byte picks the limit, so that cuts fall anywhere in short texts.
    checkCut(text, size > 0 ? data[0] % 64 : 0);
    return 0;
}
