/*
 * Checks inParallel, which hands the worker ranges [begin, end) of the items. The tests require
 * every item to be covered exactly once, an empty item count to give one empty call, and an
 * exception thrown in any range to reach the caller. They then check that evaluateMotors, given a
 * catalogue long enough to be judged on several threads, gives each motor the verdict it gets when
 * judged alone.
 */
#include "cycle/InParallel.h"

#include "cycle/CycleEvaluation.h"
#include "CycleFixtures.h"
#include "PickAndPlaceCycle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace servosel {
namespace {

TEST(InParallel, EveryItemIsWorkedOnceWhateverTheShare)
{
    // Costs below one thread's worth, at a few threads' worth and far beyond the cores.
    for (const std::size_t cost : {std::size_t{10}, std::size_t{40}, std::size_t{1'000'000}}) {
        // Atomic counters let ranges run at the same time; each must end at 1, so no item is
        // skipped or worked twice.
        std::vector<std::atomic<int>> visits(1000);
        inParallel(visits.size(), cost, 10, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                ++visits[i];
        });
        for (std::size_t i = 0; i < visits.size(); ++i)
            ASSERT_EQ(visits[i].load(), 1) << "item " << i << " at cost " << cost;
    }
    int calls = 0;
    // With no items, the worker is still called once, with begin equal to end.
    inParallel(0, 1'000'000, 1, [&](std::size_t begin, std::size_t end) {
        ++calls;
        EXPECT_EQ(begin, end);
    });
    EXPECT_EQ(calls, 1) << "nothing to do is one empty range";
}

TEST(InParallel, AFailureInAnyRangeReachesTheCaller)
{
    std::atomic<int> ended{0};
    EXPECT_THROW(inParallel(100, 1'000'000, 1,
                            [&](std::size_t begin, std::size_t end) {
                                ++ended;
                                // Only the range holding the last item throws; at least that range
                                // ran, hence ended ≥ 1.
                                if (begin <= 99 && 99 < end)
                                    throw std::runtime_error("the last item");
                            }),
                 std::runtime_error);
    EXPECT_GE(ended.load(), 1);
}

// A catalogue long enough on a long cycle is judged on several threads; each verdict must be what
// the motor gets judged alone, bit for bit.
TEST(InParallel, AMotorsVerdictIsTheSameJudgedWithOthersOrAlone)
{
    const auto plan = planCycle(MechanismKind::BallScrew, test::workedBallScrew(), test::pickAndPlaceCycle(2000));
    ASSERT_TRUE(plan);
    MotorList catalogue;
    for (int i = 0; i < 6; ++i) {
        MotorRecord motor = test::workedMotor(("M" + std::to_string(i)).c_str());
        // Each motor gets a different rotor inertia so that the six verdicts differ and a mix-up
        // between them would show.
        motor.rotorInertia = 0.5 + i;
        motor.electrical = MotorElectrical{0.5, 20, 1, 1, 4, 10, 100, 155};
        motor.driveCurrent = DriveCurrent{4, 12, 3};
        catalogue.push_back(motor);
    }
    const std::vector<MotorVerdict> together = evaluateMotors(*plan, catalogue, MarginPolicy{});
    ASSERT_EQ(together.size(), catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        MotorVerdict alone = evaluateMotors(*plan, {catalogue[i]}, MarginPolicy{}).front();
        // Judged alone, the motor sits at index 0, so its index is set to i to let every other
        // field decide the comparison.
        alone.catalogueIndex = i;
        EXPECT_EQ(together[i], alone) << catalogue[i].motorModel;
    }
}

} // namespace
} // namespace servosel
