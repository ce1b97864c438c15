#pragma once

#include "optimiser/RatioScan.h"
#include "presentation/ChartDescription.h"

#include <string>

namespace servosel {

// A motor's worst share of its limits (the margin) against the reducer ratio over a scan, the
// limit of 1 as a dashed line across, the feasible ranges named along the top and the ratio of
// the smallest margin marked: the picture of "which ratio to order". Drawn with the helpers of
// the other charts (ChartDescription.cpp).
ChartDescription ratioScanChartDescription(const RatioScan& scan, const std::string& motorModel);

} // namespace servosel
