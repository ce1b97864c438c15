#pragma once

#include "presentation/UserMessages.h"

#include <string>
#include <string_view>
#include <vector>

namespace servosel::test {

// Records the messages a window would show, instead of opening modal boxes.
class RecordingMessages : public UserMessages {
public:
    void showMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> take()
    {
        auto result = std::move(shown);
        shown.clear();
        return result;
    }

    std::vector<std::string> shown;
};

} // namespace servosel::test
