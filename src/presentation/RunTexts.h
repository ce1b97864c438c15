#pragma once

#include "i18n/Translate.h"
#include "sizing/CalculationRun.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace servosel {

// What the user is told when a run stops on a negative constant-speed time, as written; the
// user reads negativeTimeText().
inline constexpr std::string_view kNegativeTimeMessage =
    QT_TRANSLATE_NOOP("RunTexts", "电机定转速时间计算结果为负值，请确保输入值合理！");

// kNegativeTimeMessage in the language in use.
std::string negativeTimeText();

// Why a run of `kind` stopped, in the language in use: the negative constant-speed time, the
// row whose value no machine has with its range, or the result that came out impossible.
std::string runStopText(MechanismKind kind, const RunStop& stop);

inline constexpr std::string_view kSuggestionCountLabel = QT_TRANSLATE_NOOP("RunTexts", "建议选配组数:");

// "建议选配组数:" followed by the count.
std::string suggestionCountText(std::size_t count);

// The count line of a run: the count of its suggestions; empty after a negative
// constant-speed time.
std::string runCountText(const RunOutcome& outcome, const RunState& state);

} // namespace servosel
