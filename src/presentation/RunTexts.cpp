#include "presentation/RunTexts.h"

namespace servosel {

std::string suggestionCountText(std::size_t count)
{
    return translate("RunTexts", std::string(kSuggestionCountLabel).c_str()) + std::to_string(count);
}

std::string runCountText(const RunOutcome& outcome, const RunState& state)
{
    return outcome.completed ? suggestionCountText(state.suggestedList.size()) : std::string();
}

std::string negativeTimeText()
{
    return translate("RunTexts", std::string(kNegativeTimeMessage).c_str());
}

} // namespace servosel
