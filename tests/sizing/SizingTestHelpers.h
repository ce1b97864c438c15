#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace servosel::test {

// True when `value` rounds to `expected` at `digits` significant digits, the precision a
// worked example gives its numbers in (6, as the tables show them, unless it gives fewer).
inline ::testing::AssertionResult agreesToDigits(double value, double expected, int digits = 6)
{
    const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - (digits - 1));
    if (std::fabs(value - expected) <= halfUnit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " is not " << expected << " to " << digits
                                         << " significant digits";
}

} // namespace servosel::test
