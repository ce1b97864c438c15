/*
 * Builds the run texts the user reads, each translated under the "RunTexts" context: the count
 * line of a run and the reason a run stopped, with a stop's row range or quantity filled into the
 * translated template's %1.
 */
#include "presentation/RunTexts.h"

#include "presentation/ValueRangeText.h"

namespace servosel {

std::string suggestionCountText(std::size_t count)
{
    // translate takes a C string, and a string_view need not end in a null, so the label is copied
    // into a std::string first.
    return translate("RunTexts", std::string(kSuggestionCountLabel).c_str()) + std::to_string(count);
}

std::string runCountText(const RunOutcome& outcome, const RunState& state)
{
    // Any run that did not complete gets an empty count line, whatever its stop reason.
    return outcome.completed ? suggestionCountText(state.suggestedList.size()) : std::string();
}

std::string negativeTimeText()
{
    return translate("RunTexts", std::string(kNegativeTimeMessage).c_str());
}

std::string runStopText(MechanismKind kind, const RunStop& stop)
{
    switch (stop.reason) {
    case RunStopReason::NegativeConstantSpeedTime:
        return negativeTimeText();
    case RunStopReason::InputOutOfRange:
        return fillIn(translate("RunTexts", "参数超出范围（%1），无法计算！"), {rowRangeText(kind, stop.row)});
    case RunStopReason::ImpossibleResult:
        return fillIn(translate("RunTexts", "计算结果 %1 为无穷大、非数或负的惯量或时间，请确保输入值合理！"),
                      {stop.quantity});
    }
    // Reached only for a reason value outside the enumerators.
    return {};
}

} // namespace servosel
