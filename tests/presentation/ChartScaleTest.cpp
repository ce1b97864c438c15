#include "presentation/ChartScale.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <limits>
#include <vector>

namespace servosel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ValueExtent extentOf(std::initializer_list<double> values)
{
    ValueExtent extent;
    for (const double value : values)
        extent.add(value);
    return extent;
}

std::vector<double> ticksOf(const AxisScale& scale)
{
    std::vector<double> ticks;
    for (int i = 0; i <= scale.intervals; ++i)
        ticks.push_back(scale.tick(i));
    return ticks;
}

TEST(ChartScale, RoundStepIsTheFirstOf1_2_2point5_5TimesAPowerOfTenThatCoversTheRoughStep)
{
    const struct {
        double rough;
        double step;
    } cases[] = {
        {1.0, 1.0},        // a power of ten is its own step
        {1.01, 2.0},       {2.2, 2.5},   {3.12, 5.0}, {5.5, 10.0},
        {20.8, 25.0},      {624, 1000},  {1300, 2000},
        {0.2743, 0.5},     {0.7904, 1.0}, {0.0012, 0.002},
        {0.0, 1.0},        {-3.0, 1.0},  {kInf, 1.0}, {kNaN, 1.0}, // nothing to step over
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundStep(c.rough), c.step) << c.rough;
}

TEST(ChartScale, OneAxisTakesFourPercentHeadroomAndPlacesZeroWhereTheExtentIsFilledBest)
{
    // [0, 100] with headroom reaches 104: 104 / 5 = 20.8 rounds up to 25.
    EXPECT_EQ(axisScale(extentOf({0, 100}), 5), (AxisScale{25, 0, 5}));
    EXPECT_EQ(ticksOf(axisScale(extentOf({0, 100}), 5)), (std::vector<double>{0, 25, 50, 75, 100, 125}));

    // [-3, 0] reaches -3.12. Zero on the lowest line leaves no room below; on line 1 a step of
    // 5 fills 3.12 / 25; on lines 2 and 3 a step of 2 fills 3.12 / 10; on line 4 a step of 1
    // fills 3.12 / 5, the most.
    EXPECT_EQ(axisScale(extentOf({-3, 0}), 5), (AxisScale{1, -4, 5}));
    EXPECT_EQ(ticksOf(axisScale(extentOf({-3, 0}), 5)), (std::vector<double>{-4, -3, -2, -1, 0, 1}));

    // Nothing but zero, or nothing finite: steps of one from zero.
    EXPECT_EQ(axisScale(extentOf({}), 5), (AxisScale{1, 0, 5}));
    EXPECT_EQ(axisScale(extentOf({kNaN, kInf, -kInf}), 5), (AxisScale{1, 0, 5}));

    // 1.5e308 reaches 1.56e308: its step 5e307 would end the axis at 3e308, beyond the doubles.
    EXPECT_EQ(axisScale(extentOf({1.5e308}), 6), (AxisScale{1, 0, 6}));
}

// Zero on the same grid line of both axes: both scales start the same number of steps below it.
TEST(ChartScale, SharedAxesPutZeroOnOneGridLine)
{
    const struct {
        const char* name;
        ValueExtent speed;
        ValueExtent torque;
        AxisScale speedScale;
        AxisScale torqueScale;
    } cases[] = {
        // Speed reaches 3120, torque -0.459992 and 3.952. Zero on line 0 leaves the braking
        // torque out. On line 1: speed 3120 / 5 = 624 → 1000, torque max(0.459992, 3.952 / 5)
        // → 1; the axes are filled 3120 / 6000 + 4.411992 / 6. Line 2 gives the same steps and
        // the same fill, so line 1 stays; lines 3 to 5 need larger steps.
        {"a motor that brakes a little", extentOf({0, 3000}), extentOf({1.4423, 0.5, -0.4423, 1.27, 3.8}),
         {1000, -1, 6}, {1, -1, 6}},
        // Speed reaches 3744, torque -0.6966232 and 1.9864. On line 1: steps 1000 and 1 fill
        // 0.624 + 0.4472; on line 2: 3744 / 4 = 936 → 1000 and max(0.3483, 0.4966) → 0.5 fill
        // 0.624 + 0.8943, the most; on line 3: 2000 and 1 fill 0.312 + 0.4472.
        {"a motor that brakes harder", extentOf({0, 3600}), extentOf({0.844546, 0.0873584, -0.66983, 0.637, 1.91}),
         {1000, -2, 6}, {0.5, -2, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<ValueExtent, 2> extents{c.speed, c.torque};
        const std::vector<AxisScale> scales = sharedGridScales(extents, 6);
        ASSERT_EQ(scales.size(), 2u);
        EXPECT_EQ(scales[0], c.speedScale);
        EXPECT_EQ(scales[1], c.torqueScale);
    }
}

} // namespace
} // namespace servosel
