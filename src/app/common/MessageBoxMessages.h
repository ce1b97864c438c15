#pragma once

#include "presentation/UserMessages.h"

namespace servosel {

// Shows each message as a modal box with the program's name as caption and an OK button,
// over the window that is active at the time.
class MessageBoxMessages : public UserMessages {
public:
    void showMessage(std::string_view text) override;
};

} // namespace servosel
