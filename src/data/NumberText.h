#pragma once

#include <string>
#include <string_view>

namespace servosel {

// Number texts of the whole program. None of them depends on the process locale.

// General notation with 6 significant digits, as printf("%g") in the C locale:
// 0.0001 -> "0.0001", 0.00001 -> "1e-05", 1234567 -> "1.23457e+06", inf -> "inf".
std::string formatNumber(double value);

// Shortest text that reads back to the same double ("0.1", "1e-300", "inf", "nan").
std::string formatRoundTrip(double value);

// The rules of the C library's atof: leading white space skipped, the longest prefix that
// forms a decimal floating-point number (sign, digits, point, exponent) converted,
// 0.0 when there is none. Out-of-range magnitudes become infinity or zero.
double readNumber(std::string_view text);

// The rules of the C library's atoi: optional white space and sign, then decimal digits;
// 0 when there are none. Values beyond the int range are clamped.
int readInteger(std::string_view text);

// True when every byte is a digit, '.', 'e', '+' or '-'; an empty text is numeric.
bool isNumericText(std::string_view text);

// The text after the first ')' (the whole text when there is none): material entries such
// as "铜(Cu)8960" carry their density there.
std::string_view afterClosingParenthesis(std::string_view text);

// Cuts a UTF-8 text to at most maxBytes bytes without splitting a character.
std::string cutToBytes(std::string_view text, std::size_t maxBytes);

} // namespace servosel
