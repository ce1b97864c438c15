#pragma once

#include "presentation/ChartDescription.h"

#include <string>

namespace servosel {

// What a chart shows, in words for whoever cannot see it (a screen reader): its title, its axes
// with their ranges, its lines, its named spans with their bounds and its marks, one sentence
// each, in the language in use.
std::string chartReading(const ChartDescription& chart);

} // namespace servosel
