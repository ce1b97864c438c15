#pragma once

#include "ParameterSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace servosel::test {

struct ValueAndUnit {
    double value;
    std::string unit;
};

// A parameter set of rows with the given values and units, in order; names and descriptions
// play no part in a calculation.
inline ParameterSet makeSet(std::initializer_list<ValueAndUnit> rows)
{
    ParameterSet set;
    for (const auto& row : rows)
        set.push_back(ParamRow{"", row.value, row.unit, ""});
    return set;
}

// True when `value` rounds to `expected` at 6 significant digits, the precision the
// worked examples are given in.
inline ::testing::AssertionResult agreesToSixDigits(double value, double expected)
{
    const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 5);
    if (std::fabs(value - expected) <= halfUnit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " is not " << expected << " to 6 significant digits";
}

} // namespace servosel::test
