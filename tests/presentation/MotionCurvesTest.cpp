/*
 * Checks that motionCurves turns one known run into chart data: a speed trapezoid, a stepped
 * torque line, and named phase spans that cover the stroke and the dwell after it. Each test
 * builds its own KnownRun, so the last test can overwrite fields without affecting the others.
 */
#include "presentation/MotionCurves.h"
#include "SampleRuns.h"

#include "KnownRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace servosel {
namespace {

using test::KnownRun;

TEST(MotionCurves, SpeedRampsHoldsAndStopsOverOneStroke)
{
    const KnownRun run;
    const MotionCurves curves = motionCurves(run.result, run.inputs, run.motor);

    // The five cumulative phase ends, in time order: acceleration, constant speed, deceleration,
    // then the tR and tS phases.
    const auto [t1, t2, t3, t4, t5] = KnownRun::phaseEnds;
    const std::vector<CurvePoint> speed{{0, 0}, {t1, 3000}, {t2, 3000}, {t3, 0}, {t4, 0}, {t5, 0}};
    EXPECT_EQ(curves.speed, speed);
    // The spans are contiguous: each starts where the one before ends, running from 0 up to t5.
    const std::vector<PhaseSpan> phases{{"tA", 0, t1}, {"tE", t1, t2}, {"tD", t2, t3}, {"tR", t3, t4}, {"tS", t4, t5}};
    EXPECT_EQ(curves.phases, phases);
    // The last phase ends where the stroke does, and the motion where the positioning does.
    EXPECT_EQ(curves.phases[3].end, run.result.tM);
    EXPECT_EQ(curves.phases[4].end, run.result.tP);
}

TEST(MotionCurves, TorqueStepsThroughThePhases)
{
    const KnownRun run;
    const MotionCurves curves = motionCurves(run.result, run.inputs, run.motor);

    const auto [t1, t2, t3, t4, t5] = KnownRun::phaseEnds;
    // Torque has two points per phase, one at its start and one at its end, so each boundary time
    // appears twice and the line steps straight up or down instead of sloping.
    const std::vector<CurvePoint> torque{{0, 1.4423},   {t1, 1.4423}, {t1, 0.5}, {t2, 0.5}, {t2, -0.4423},
                                         {t3, -0.4423}, {t3, 0},      {t4, 0},   {t4, 0},   {t5, 0}};
    EXPECT_EQ(curves.torque, torque);
    EXPECT_EQ(curves.ratedTorque, 1.27);
    EXPECT_EQ(curves.maxTorque, 3.8);
}

TEST(MotionCurves, NonFiniteValuesAreKeptAsTheyAre)
{
    KnownRun run;
    // There is one non-finite value per source: the result's speed, the motor's acceleration
    // torque and the input deceleration time.
    run.result.NV = std::numeric_limits<double>::infinity();
    run.motor.TA = std::numeric_limits<double>::quiet_NaN();
    run.inputs.tD = std::numeric_limits<double>::infinity();

    const MotionCurves curves = motionCurves(run.result, run.inputs, run.motor);

    // The point counts stay at 6 and 10, so no point is dropped for being non-finite.
    ASSERT_EQ(curves.speed.size(), 6u);
    ASSERT_EQ(curves.torque.size(), 10u);
    EXPECT_TRUE(std::isinf(curves.speed[1].y));
    EXPECT_TRUE(std::isnan(curves.torque[0].y));
    EXPECT_TRUE(std::isinf(curves.phases[2].end));
    EXPECT_TRUE(std::isinf(curves.phases[4].end));
    // The constant-speed torque, which none of the three changes touched, still reads 0.5.
    EXPECT_EQ(curves.torque[2].y, 0.5);
}

} // namespace
} // namespace servosel
