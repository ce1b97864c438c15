#pragma once

// What the fuzz targets hold the code to, written independently of the code under test.

#include "data/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

namespace servosel::fuzz {

// A broken rule stops the run, so that libFuzzer keeps the input that broke it.
inline void require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "rule broken: %s\n", rule);
        std::abort();
    }
}

// The same double to the bit; all NaNs alike.
inline bool sameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Well-formed UTF-8 by decoding each character: no stray continuation, no truncated sequence,
// no overlong form, no surrogate, nothing beyond U+10FFFF.
inline bool isUtf8(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (pos + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[pos + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        pos += length;
    }
    return true;
}

// `back` is `value` to six significant digits.
inline void requireWithinSixDigits(double back, double value, const char* rule)
{
    const double tolerance = 5.0001e-6 * std::fabs(value) + std::numeric_limits<double>::denorm_min();
    require(std::fabs(back - value) <= tolerance, rule);
}

// A value cell shows formatNumber(value); the table's read-back (isNumericText, then
// readNumber) must accept that text and give the value back to 6 significant digits.
// Infinities and NaN show as "inf", "-inf", "nan", which the read-back refuses.
inline void requireShownValueReadsBack(double value, std::string_view shown)
{
    if (!std::isfinite(value)) {
        require(shown == (std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf"), "formatNumber of inf or nan");
        require(!isNumericText(shown), "the read-back takes inf or nan");
        return;
    }
    require(isNumericText(shown), "the read-back refuses a number as formatNumber shows it");
    requireWithinSixDigits(readNumber(shown), value, "formatNumber does not read back to 6 digits");
}

} // namespace servosel::fuzz
