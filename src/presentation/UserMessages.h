#pragma once

#include "i18n/Translate.h"

#include <string_view>

namespace servosel {

// The program's name: the caption of its message boxes; shown translated in context
// "UserMessages".
inline constexpr std::string_view kApplicationName = QT_TRANSLATE_NOOP("UserMessages", "伺服系统选型软件");

// Where the windows send the messages the user must acknowledge (a box with an OK button).
// The program shows message boxes; tests record the texts instead.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void showMessage(std::string_view text) = 0;
};

} // namespace servosel
