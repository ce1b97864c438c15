// The cycle window's section after an edit of one segment, worked only where the edit reaches,
// against the section worked from scratch: the same to the last bit.
#include "appcore/CycleEditing.h"
#include "DefaultsReport.h"
#include "PickAndPlaceCycle.h"
#include "presentation/CycleErrorText.h"
#include "presentation/EditedCycleSection.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

// Segments of the pick and place: more than three blocks of the braking peaks, with lowering
// moves that brake.
constexpr std::size_t kSegments = 200;

void expectSameSection(const CycleSection& edited, const CycleSection& whole)
{
    ASSERT_EQ(edited.evaluated.has_value(), whole.evaluated.has_value());
    if (whole.evaluated) {
        EXPECT_TRUE(edited.evaluated->plan == whole.evaluated->plan);
        EXPECT_TRUE(edited.evaluated->motors == whole.evaluated->motors);
    } else {
        EXPECT_EQ(cycleErrorText(edited.evaluated.error()), cycleErrorText(whole.evaluated.error()));
    }
    EXPECT_TRUE(edited.resistors == whole.resistors);
    EXPECT_EQ(edited.chartMotorIndex, whole.chartMotorIndex);
}

TEST(EditedCycleSection, AnEditedSegmentGivesTheSectionWorkedFromScratchToTheLastBit)
{
    const std::string database = test::shippedDatabasePath();
    const ParameterSet set = loadParameterSet(database, MechanismKind::BallScrew).value_or({});
    const MotorList catalogue = loadMotorCatalogue(database).value_or({});
    const DriveList drives = test::storedDrives(database);
    ASSERT_FALSE(catalogue.empty());
    const MarginPolicy policy;
    DutyCycle cycle = test::pickAndPlaceCycle(kSegments);
    EditedCycleSection work(MechanismKind::BallScrew, set, catalogue, drives, policy);
    CycleSection before = work.whole(cycle, std::nullopt);
    ASSERT_TRUE(before.evaluated) << cycleErrorText(before.evaluated.error());
    const auto brakes = [](const CycleSection& section) {
        return std::any_of(section.resistors.begin(), section.resistors.end(),
                           [](const auto& resistor) { return resistor && resistor->peakPower > 0; });
    };
    EXPECT_TRUE(brakes(before)) << "the lowering moves brake";

    struct Edit {
        std::size_t segment;
        std::string_view key;
        std::string_view text;
    };
    // The first segment, both sides of the blocks' first border, a dwell, the last segment; a
    // value taken back to the table's.
    for (const Edit& edit : {Edit{0, "speed", "35"}, Edit{63, "accel", "0.05"}, Edit{64, "payload", "12"},
                             Edit{2, "move", "-150"}, Edit{1, "dwell", "1.5"}, Edit{199, "dwell", "0"},
                             Edit{0, "speed", ""}, Edit{128, "smoothing", "0.9"}}) {
        SCOPED_TRACE(testing::Message() << "segments[" << edit.segment << "]." << edit.key << " = " << edit.text);
        const auto problem = editSegmentCell(cycle, edit.segment, edit.key, edit.text, MechanismKind::BallScrew);
        ASSERT_FALSE(problem) << cycleErrorText(*problem);
        const CycleSection edited = work.edited(cycle, edit.segment, 3);
        const CycleSection whole = cycleSection(MechanismKind::BallScrew, set, cycle, catalogue, drives, policy, 3);
        expectSameSection(edited, whole);
        EXPECT_FALSE(edited.evaluated->plan == before.evaluated->plan) << "the edit changed the cycle";
        EXPECT_TRUE(brakes(edited));
        before = edited;
    }
}

// Anything but one edited segment of the cycle last given is worked from scratch.
TEST(EditedCycleSection, ACycleOfAnotherLengthOrARefusedOneIsWorkedFromScratch)
{
    const std::string database = test::shippedDatabasePath();
    const ParameterSet set = loadParameterSet(database, MechanismKind::BallScrew).value_or({});
    const MotorList catalogue = loadMotorCatalogue(database).value_or({});
    const DriveList drives = test::storedDrives(database);
    EditedCycleSection work(MechanismKind::BallScrew, set, catalogue, drives, {});
    DutyCycle cycle = test::pickAndPlaceCycle(kSegments);
    ASSERT_TRUE(work.whole(cycle, std::nullopt).evaluated);

    cycle.segments.erase(cycle.segments.begin(), cycle.segments.begin() + 70);
    expectSameSection(work.edited(cycle, 0, std::nullopt),
                      cycleSection(MechanismKind::BallScrew, set, cycle, catalogue, drives, {}));

    DutyCycle dwellsOnly{cycle.axis, {CycleDwell{1}}};
    const CycleSection refused = work.whole(dwellsOnly, std::nullopt);
    ASSERT_FALSE(refused.evaluated);
    EXPECT_EQ(refused.evaluated.error().fault, CycleFault::NoMove);
    dwellsOnly.segments[0] = CycleMove{100, {}, {}, {}, 0, 0, {}};
    expectSameSection(work.edited(dwellsOnly, 0, std::nullopt),
                      cycleSection(MechanismKind::BallScrew, set, dwellsOnly, catalogue, drives, {}));
}

} // namespace
} // namespace servosel
