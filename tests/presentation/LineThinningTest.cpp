#include "presentation/LineThinning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace servosel {
namespace {

// A flat line of `count` points one apart on x, with the spikes given.
std::vector<CurvePoint> flatLine(std::size_t count, std::initializer_list<CurvePoint> spikes)
{
    std::vector<CurvePoint> line;
    for (std::size_t i = 0; i < count; ++i)
        line.push_back({static_cast<double>(i), 0.0});
    for (const CurvePoint& spike : spikes)
        line[static_cast<std::size_t>(spike.x)].y = spike.y;
    return line;
}

bool holds(const std::vector<CurvePoint>& line, CurvePoint point)
{
    return std::find(line.begin(), line.end(), point) != line.end();
}

TEST(LineThinning, AShortLineStaysAsItIs)
{
    const std::vector<CurvePoint> line = flatLine(64, {{10, 1.5}, {11, -2}});
    EXPECT_EQ(thinnedForColumns(line, 16), line);
    EXPECT_EQ(thinnedForColumns(line, 0), line);
}

TEST(LineThinning, EveryColumnKeepsItsEndsAndExtremesInOrder)
{
    // 100 000 points over 16 columns of 6250 points each: column 0 holds x 0…6249, column 1
    // 6250…12499, and so on. Two spikes in column 0 (the low one first), one in column 12.
    const std::vector<CurvePoint> line = flatLine(100000, {{1234, -3}, {2000, 5}, {77777, 7}});
    const std::vector<CurvePoint> thinned = thinnedForColumns(line, 16);

    EXPECT_LE(thinned.size(), 4u * 16u);
    EXPECT_EQ(thinned.front(), line.front());
    EXPECT_EQ(thinned.back(), line.back());
    for (const CurvePoint spike : {CurvePoint{1234, -3}, CurvePoint{2000, 5}, CurvePoint{77777, 7}})
        EXPECT_TRUE(holds(thinned, spike)) << spike.x;
    // Each column's first and last point, so that the lines between columns stay where they were.
    for (const double edge : {6249.0, 6250.0, 12499.0, 12500.0, 93749.0, 93750.0})
        EXPECT_TRUE(holds(thinned, {edge, 0.0})) << edge;
    EXPECT_TRUE(std::is_sorted(thinned.begin(), thinned.end(),
                               [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; }));
}

TEST(LineThinning, AStepKeepsBothOfItsValues)
{
    // A torque step: two points at x = 500, from 1 to -1, inside one column of a long line.
    std::vector<CurvePoint> line;
    for (int i = 0; i <= 500; ++i)
        line.push_back({static_cast<double>(i), 1.0});
    for (int i = 500; i < 1000; ++i)
        line.push_back({static_cast<double>(i), -1.0});
    const std::vector<CurvePoint> thinned = thinnedForColumns(line, 4);

    ASSERT_LT(thinned.size(), line.size());
    EXPECT_TRUE(holds(thinned, {500, 1.0}));
    EXPECT_TRUE(holds(thinned, {500, -1.0}));
}

TEST(LineThinning, ALineOfNoWidthStaysAsItIs)
{
    const std::vector<CurvePoint> line(100, CurvePoint{2.0, 1.0});
    EXPECT_EQ(thinnedForColumns(line, 4), line);
}

} // namespace
} // namespace servosel
