#pragma once

#include <QString>

#include <string_view>

namespace servosel {

// The core's texts are UTF-8; this is the one way they become Qt's.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace servosel
