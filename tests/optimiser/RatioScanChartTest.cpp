/*
 * Tests the chart drawn for one motor's ratio scan: margin against ratio as a line of its finite
 * points, a dashed line at margin 1 over the scanned ratios, a band for each feasible range and a
 * marker labelled with the best ratio at its margin. The axes take in every ratio and finite
 * margin and stay finite.
 */
#include "presentation/RatioScanChart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace servosel {
namespace {

// Four ratios: the motor fails at 1 (margin 2) and at 4 (no room at all), passes at 2 and 3,
// and has its smallest margin at 3.
TEST(RatioScanChart, MarginAgainstRatioWithTheLimitRangesAndBestRatio)
{
    RatioScan scan;
    scan.ratios = {1, 2, 3, 4};
    // The infinite margin at ratio 4 is left out of the margin line and of the y axis, so the line
    // has only three points.
    scan.margins = {2, 0.8, 0.5, INFINITY};
    scan.shares.resize(4);
    scan.feasible = {{2, 3}};
    scan.bestRatio = 3;
    const ChartDescription chart = ratioScanChartDescription(scan, "M1");

    EXPECT_NE(chart.title.find("M1"), std::string::npos);
    EXPECT_LE(chart.x.low, 1.0);
    EXPECT_GE(chart.x.high, 4.0);
    EXPECT_LE(chart.y.low, 0.0);
    EXPECT_GE(chart.y.high, 2.0);
    EXPECT_TRUE(std::isfinite(chart.y.high)) << "the infinite margin stays off the axis";
    ASSERT_EQ(chart.lines.size(), 2u);
    const std::vector<CurvePoint> finite{{1, 2}, {2, 0.8}, {3, 0.5}};
    EXPECT_EQ(chart.lines[0].points, finite);
    EXPECT_EQ(chart.lines[1].style, LineStyle::Dashed);
    // The limit line lies at margin 1 from the first scanned ratio (1) to the last (4).
    EXPECT_EQ(chart.lines[1].points, (std::vector<CurvePoint>{{1, 1}, {4, 1}}));
    ASSERT_EQ(chart.bands.size(), 1u);
    EXPECT_EQ(chart.bands[0].start, 2.0);
    EXPECT_EQ(chart.bands[0].end, 3.0);
    ASSERT_EQ(chart.markers.size(), 1u);
    EXPECT_EQ(chart.markers[0].at, (CurvePoint{3, 0.5}));
    EXPECT_EQ(chart.markers[0].label, "建议 3");
}

TEST(RatioScanChart, AScanWithoutFeasibleRatiosOrBestHasNoBandOrMarker)
{
    RatioScan scan;
    scan.ratios = {1, 2};
    // With every margin NaN the margin line is empty, and since feasible and bestRatio stay empty
    // there is no band and no marker.
    scan.margins = {NAN, NAN};
    scan.shares.resize(2);
    const ChartDescription chart = ratioScanChartDescription(scan, "M1");
    EXPECT_TRUE(chart.bands.empty());
    EXPECT_TRUE(chart.markers.empty());
    EXPECT_TRUE(chart.lines[0].points.empty());
}

} // namespace
} // namespace servosel
