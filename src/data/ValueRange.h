#pragma once

#include <limits>

namespace servosel {

// The values a quantity can physically take. Every range holds finite numbers only, so that a
// value that is not a number or is infinite falls outside each of them.
struct ValueRange {
    static constexpr double kUnbounded = std::numeric_limits<double>::max();

    double lowest = -kUnbounded;
    bool lowestIncluded = true;
    double highest = kUnbounded;
    bool highestIncluded = true;

    constexpr bool contains(double value) const
    {
        // Written so that NaN fails each comparison.
        const bool aboveLowest = lowestIncluded ? value >= lowest : value > lowest;
        const bool belowHighest = highestIncluded ? value <= highest : value < highest;
        return aboveLowest && belowHighest;
    }

    constexpr bool hasLowest() const { return lowest != -kUnbounded; }
    constexpr bool hasHighest() const { return highest != kUnbounded; }

    bool operator==(const ValueRange&) const = default;
};

inline constexpr ValueRange kAnyFinite{};
inline constexpr ValueRange kPositive{0.0, false};
inline constexpr ValueRange kNonNegative{0.0, true};

} // namespace servosel
