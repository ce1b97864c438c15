#pragma once

#include <limits>

namespace servosel {

// `value` over `limit`, 1 exactly at the limit. A limit that leaves no room (0 or less) is used up
// infinitely by anything, so that a check fails on it instead of dividing by zero; callers test
// the infinity as a value.
inline double shareOfLimit(double value, double limit)
{
    if (!(limit > 0))
        return std::numeric_limits<double>::infinity();
    return value / limit;
}

} // namespace servosel
