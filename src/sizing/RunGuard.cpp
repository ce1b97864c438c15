/*
 * Checks a run's inputs against their row ranges and its computed results for values no machine
 * has. Both functions scan in a fixed order and return the first failure, so that order decides
 * which row or symbol the user is told about.
 */
#include "sizing/RunGuard.h"

#include "data/MechanismRows.h"

#include <cmath>

namespace servosel {

namespace {

// Pairs the symbol reported to the user with the result field it checks.
struct CheckedResult {
    std::string_view symbol;
    double SizingResult::*field;
    bool neverNegative; // an inertia or a time
};

// dS comes before tM and NV, so a non-finite dS is named ahead of the results derived from it.
constexpr CheckedResult kCheckedResults[]{
    {"dS", &SizingResult::dS, false}, {"dP", &SizingResult::dP, false},   {"tR", &SizingResult::tR, true},
    {"tE", &SizingResult::tE, true},  {"tM", &SizingResult::tM, true},    {"tP", &SizingResult::tP, true},
    {"JB", &SizingResult::JB, true},  {"JG", &SizingResult::JG, true},    {"JF", &SizingResult::JF, true},
    {"JL", &SizingResult::JL, true},  {"TL", &SizingResult::TL, false},   {"TRO", &SizingResult::TRO, false},
    {"TF", &SizingResult::TF, false}, {"TW", &SizingResult::TW, false},   {"NV", &SizingResult::NV, false},
};

} // namespace

std::optional<std::size_t> firstInputOutsideRange(MechanismKind kind, const SizingInputs& inputs)
{
    const auto rows = kindRows(kind);
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const MechanismRow& row = rows[position];
        const double fed = inputs.*row.field;
        // A reciprocal feed takes 1/RN: a ratio of 0 or beyond a double comes back as 0 or inf.
        const double value = row.feed == Feed::Reciprocal ? 1.0 / fed : fed;
        // A stored 1/RN of 0.5 is checked as 2 against the ratio row's range.
        if (!row.range.contains(value))
            return position;
    }
    return std::nullopt;
}

std::optional<std::string_view> firstImpossibleResult(const SizingResult& result)
{
    for (const CheckedResult& checked : kCheckedResults) {
        const double value = result.*checked.field;
        // NaN fails isfinite here; the later value < 0 test alone would let it pass.
        if (!std::isfinite(value) || (checked.neverNegative && value < 0))
            return checked.symbol;
    }
    return std::nullopt;
}

} // namespace servosel
