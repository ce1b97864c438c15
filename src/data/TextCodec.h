#pragma once

#include <string>
#include <string_view>

namespace servosel {

bool isValidUtf8(std::string_view bytes);

// A text cell of the settings database as UTF-8: valid UTF-8 stays as it is, anything else
// is read as GBK (code page 936), as older settings files were written; bytes that are not
// GBK either become U+FFFD.
std::string decodeDatabaseText(std::string_view bytes);

} // namespace servosel
