#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace servosel {

bool isValidUtf8(std::string_view bytes);

// The offset of the first byte that does not start a well-formed UTF-8 sequence; none for
// valid UTF-8.
std::optional<std::size_t> firstInvalidUtf8Byte(std::string_view bytes);

// Whether text that is not valid UTF-8 was still written as UTF-8, with a few stray bytes: its
// well-formed multi-byte sequences outnumber the bytes that start none. Any single one would not
// do, since GBK text holds many by chance ("转" is D7 AA, a well-formed pair).
bool mostlyUtf8(std::string_view bytes);

// The bytes read as GBK (code page 936); bytes that are not GBK become U+FFFD.
std::string decodeGbk(std::string_view bytes);

// A text cell of the settings database as UTF-8: valid UTF-8 stays as it is, anything else
// is read as GBK (code page 936), as older settings files were written; bytes that are not
// GBK either become U+FFFD.
std::string decodeDatabaseText(std::string_view bytes);

} // namespace servosel
