// The duty-cycle window's rules without widgets: its columns, its cells, the texts it takes.
#include "EnglishTexts.h"
#include "appcore/CycleEditing.h"
#include "cycle/CycleFile.h"
#include "presentation/CycleErrorText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace servosel {
namespace {

// Collects the column keys in their given order, so a whole column layout can be checked against
// one expected vector with a single equality.
std::vector<std::string> keysOf(const std::vector<SegmentColumn>& columns)
{
    std::vector<std::string> keys;
    for (const SegmentColumn& column : columns)
        keys.emplace_back(column.key);
    return keys;
}

// Both lists open with the same unnamed first column and share their first seven keys in the same
// order; the linear kinds add payload and force after them, nine columns in all.
TEST(CycleEditing, PayloadAndForceAreColumnsOfTheBallScrewAndTheRackOnly)
{
    const std::vector<std::string> linear{"",      "move",      "dwell",   "speed", "accel",
                                          "decel", "smoothing", "payload", "force"};
    const std::vector<std::string> forwardOnly{"", "move", "dwell", "speed", "accel", "decel", "smoothing"};
    EXPECT_EQ(keysOf(segmentColumns(MechanismKind::BallScrew)), linear);
    EXPECT_EQ(keysOf(segmentColumns(MechanismKind::RackPinion)), linear);
    EXPECT_EQ(keysOf(segmentColumns(MechanismKind::Roller)), forwardOnly);
    EXPECT_EQ(keysOf(segmentColumns(MechanismKind::Conveyor)), forwardOnly);
}

// The table's V = 0.5 m/s is 30 m/min in a cycle; tA, tD and F carry over as they are.
SizingInputs table()
{
    // Values the cells and new segments fall back on: V = 0.5 m/s shows as 0.5 × 60 = 30 in a
    // speed cell, the stroke S = 0.25 gives new moves a length of 250, and tS = 0.7 becomes a new
    // dwell's duration.
    SizingInputs inputs;
    inputs.V = 0.5;
    inputs.tA = 0.2;
    inputs.tD = 0.3;
    inputs.F = 40;
    inputs.S = 0.25;
    inputs.tS = 0.7;
    return inputs;
}

TEST(CycleEditing, ACellShowsItsOwnValueOrWhatItTakesFromTheTable)
{
    // Only distance, accelTime and smoothing are set, so speed, decel and force stay unset and
    // show what the table gives, and payload stays at its default.
    CycleMove move;
    move.distance = 120;
    move.accelTime = 0.05;
    move.smoothing = 0.5;
    const CycleSegment segment = move;
    const CycleSegment dwell = CycleDwell{1.5};

    // A value the segment holds itself fills `value` and leaves `tableValue` empty.
    const SegmentCell distance = segmentCell(segment, "move", table());
    EXPECT_TRUE(distance.editable);
    EXPECT_EQ(distance.value, 120.0);
    EXPECT_FALSE(distance.tableValue);

    // The move has no speed of its own, so `value` is empty and `tableValue` is the table's 0.5
    // m/s turned into 30.
    const SegmentCell speed = segmentCell(segment, "speed", table());
    EXPECT_TRUE(speed.editable);
    EXPECT_FALSE(speed.value);
    EXPECT_EQ(speed.tableValue, 30.0);

    // A cell can carry both at once: the move's own 0.05 and the table's tA of 0.2 that it
    // overrides.
    const SegmentCell accel = segmentCell(segment, "accel", table());
    EXPECT_EQ(accel.value, 0.05);
    EXPECT_EQ(accel.tableValue, 0.2);
    EXPECT_EQ(segmentCell(segment, "force", table()).tableValue, 40.0);
    EXPECT_EQ(segmentCell(segment, "smoothing", table()).value, 0.5);
    // Payload has no table counterpart here: an unset payload reads as 0 in the cell's own value.
    EXPECT_EQ(segmentCell(segment, "payload", table()).value, 0.0);

    // A key that does not belong to the segment's type gives a cell that cannot be edited, in a
    // move as in a dwell; a dwell's own cell shows its duration.
    EXPECT_FALSE(segmentCell(segment, "dwell", table()).editable);
    EXPECT_FALSE(segmentCell(dwell, "speed", table()).editable);
    EXPECT_EQ(segmentCell(dwell, "dwell", table()).value, 1.5);
}

// One row of the parameterised suite: the mechanism kind, the index of the segment in editedCycle,
// the column key, the typed text and the exact error text expected.
struct EditCase {
    const char* name;
    MechanismKind kind;
    std::size_t segment;
    const char* key;
    const char* text;
    const char* fault; // empty: taken
};

// Empty on purpose: it only ties the EditCase rows to the TEST_P below.
class CycleCellEdits : public testing::TestWithParam<EditCase> {};

// The cycle a file names, in which every edit below goes: a move, a dwell, a move.
DutyCycle editedCycle(MechanismKind kind)
{
    // Segment 0 is a move of 100 with its own speed 20 and smoothing 0.5, segment 1 a dwell of
    // 0.4, segment 2 a move of 50 with nothing of its own.
    constexpr std::string_view kCycle =
        R"({"segments": [{"move": 100, "speed": 20, "smoothing": 0.5}, {"dwell": 0.4}, {"move": 50}]})";
    // Its moves go forward and it has no payload or force, so the same cycle serves both the
    // ball-screw and the roller rows.
    return *cycleFromJson(kCycle, kind);
}

TEST_P(CycleCellEdits, ATextIsTakenWhole)
{
    // Stays alive for the whole test, while the error texts are compared with the English strings
    // in the table.
    const test::EnglishTexts english;
    const EditCase& c = GetParam();
    DutyCycle cycle = editedCycle(c.kind);
    // The copy lets both branches check that an edit is all or nothing: an accepted text must
    // change the cycle, and a refused one must leave it equal.
    const DutyCycle before = cycle;
    const std::optional<CycleError> fault = editSegmentCell(cycle, c.segment, c.key, c.text, c.kind);
    if (std::string(c.fault).empty()) {
        // The streamed text is built only when the check fails, which is exactly when `fault`
        // holds an error.
        EXPECT_FALSE(fault) << cycleErrorText(*fault);
        // Each accepted row changes something; for example "empty follows the table again" removes
        // segment 0's speed of 20.
        EXPECT_NE(cycle, before);
    } else {
        // ASSERT ends the test before `*fault` is read when no error came back.
        ASSERT_TRUE(fault);
        EXPECT_EQ(cycleErrorText(*fault), c.fault);
        EXPECT_EQ(cycle, before) << "a refused text changes nothing";
    }
}

// Short names keep each row of the case table on as few lines as possible.
constexpr auto kBall = MechanismKind::BallScrew;
constexpr auto kRoller = MechanismKind::Roller;

// Expected texts take the form segments[index].key: reason. Text that overflows a double ("1e400")
// counts as not finite, while "inf" counts as no number at all; "1e-400" reads as 0 and so fails
// the greater-than-0 rule.
INSTANTIATE_TEST_SUITE_P(
    Cells, CycleCellEdits,
    testing::Values(EditCase{"a distance", kBall, 0, "move", "-250.5", ""},
                    EditCase{"blanks around it", kBall, 2, "speed", "  12 ", ""},
                    EditCase{"an exponent", kBall, 1, "dwell", "2.5e-1", ""},
                    EditCase{"a plus sign", kBall, 0, "force", "+15", ""},
                    EditCase{"empty follows the table again", kBall, 0, "speed", "", ""},
                    EditCase{"empty is no smoothing", kBall, 0, "smoothing", " ", ""},
                    EditCase{"no number", kBall, 0, "accel", "fast", "segments[0].accel: must be a number"},
                    EditCase{"a number and more", kBall, 0, "accel", "0.1s", "segments[0].accel: must be a number"},
                    EditCase{"a decimal comma", kBall, 0, "accel", "0,1", "segments[0].accel: must be a number"},
                    EditCase{"infinity", kBall, 0, "speed", "inf", "segments[0].speed: must be a number"},
                    EditCase{"beyond a double", kBall, 0, "speed", "1e400",
                             "segments[0].speed: must be a finite number"},
                    EditCase{"below a double", kBall, 0, "speed", "1e-400",
                             "segments[0].speed: must be greater than 0"},
                    EditCase{"a ramp of no time", kBall, 2, "accel", "0", "segments[2].accel: must be greater than 0"},
                    EditCase{"a move of no length", kBall, 2, "move", "0", "segments[2].move: must not be 0"},
                    EditCase{"a distance left empty", kBall, 0, "move", "", "segments[0].move: missing"},
                    EditCase{"a dwell left empty", kBall, 1, "dwell", "", "segments[1].dwell: missing"},
                    EditCase{"a negative dwell", kBall, 1, "dwell", "-1", "segments[1].dwell: must be 0 or more"},
                    EditCase{"too much smoothing", kBall, 0, "smoothing", "1.5",
                             "segments[0].smoothing: must be from 0 to 1"},
                    EditCase{"a negative payload", kBall, 2, "payload", "-2", "segments[2].payload: must be 0 or more"},
                    EditCase{"backwards on the roller", kRoller, 0, "move", "-100",
                             "segments[0].move: must be greater than 0: the roller and the conveyor move forward only"},
                    EditCase{"a payload on the roller", kRoller, 0, "payload", "2",
                             "segments[0].payload: only for the ball screw and the rack and pinion"},
                    EditCase{"a move's key in a dwell", kBall, 1, "speed", "20", "segments[1].speed: unknown key"}),
    [](const testing::TestParamInfo<EditCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_'; for example "a move's key in a dwell" becomes "a_move_s_key_in_a_dwell".
        std::string name = info.param.name;
        // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Clearing speed and smoothing removes those keys from segment 0 altogether, decel lands on
// segment 2 only, and the dwell reads 2.5e-1 as 0.25, as the expected JSON shows.
TEST(CycleEditing, EditsLandInTheirKeys)
{
    DutyCycle cycle = editedCycle(kBall);
    ASSERT_FALSE(editSegmentCell(cycle, 0, "speed", "", kBall));
    ASSERT_FALSE(editSegmentCell(cycle, 0, "smoothing", "", kBall));
    ASSERT_FALSE(editSegmentCell(cycle, 2, "decel", "0.25", kBall));
    ASSERT_FALSE(editSegmentCell(cycle, 1, "dwell", "2.5e-1", kBall));
    EXPECT_EQ(cycle, *cycleFromJson(R"({"segments": [{"move": 100}, {"dwell": 0.25}, {"move": 50, "decel": 0.25}]})",
                                    kBall));
}

TEST(CycleEditing, TheAxisTakesItsRangesOnItsKinds)
{
    const test::EnglishTexts english;
    CycleAxis axis;
    EXPECT_FALSE(editAxisValue(axis, "angle", "-90", kBall));
    EXPECT_FALSE(editAxisValue(axis, "counterweight", "4.5", kBall));
    EXPECT_EQ(axisValue(axis, "angle"), -90.0);
    EXPECT_EQ(axisValue(axis, "counterweight"), 4.5);

    // Taken after the two accepted edits, so each refused edit must leave the angle at -90 and the
    // counterweight at 4.5.
    const CycleAxis before = axis;
    // Gives the error text, or an empty string when the edit was taken, so an edit taken by
    // mistake shows up as a mismatch with the expected text.
    const auto refused = [&](const char* key, const char* text, MechanismKind kind) {
        const std::optional<CycleError> fault = editAxisValue(axis, key, text, kind);
        EXPECT_EQ(axis, before);
        return fault ? cycleErrorText(*fault) : std::string();
    };
    // -90 was taken above and 91 is refused here, so the angle's range is -90 to 90.
    EXPECT_EQ(refused("angle", "91", kBall), "axis.angle: must be from -90 to 90");
    EXPECT_EQ(refused("counterweight", "-1", kBall), "axis.counterweight: must be 0 or more");
    EXPECT_EQ(refused("angle", "ten", kBall), "axis.angle: must be a number");
    // On the roller the angle key itself is refused, whatever its value.
    EXPECT_EQ(refused("angle", "10", kRoller), "axis.angle: only for the ball screw and the rack and pinion");

    EXPECT_FALSE(editAxisValue(axis, "angle", "", kBall));
    EXPECT_EQ(axisValue(axis, "angle"), 0.0) << "empty is level";
}

TEST(CycleEditing, ANewMoveGoesBackTheWayThePreviousMoveCame)
{
    DutyCycle cycle = editedCycle(kBall); // +100, dwell, +50
    // The table's stroke S = 0.25 m.
    EXPECT_EQ(newMove(cycle, 3, kBall, table()).distance, -250.0) << "after +50";
    // Inserting at index 2 skips back over the dwell to segment 0 (+100), so the new move goes
    // -250.
    EXPECT_EQ(newMove(cycle, 2, kBall, table()).distance, -250.0) << "before +50, after the dwell after +100";
    EXPECT_EQ(newMove(cycle, 0, kBall, table()).distance, 250.0) << "nothing before";
    // Turning segment 2 to -50 flips the direction that a move appended after it takes.
    ASSERT_FALSE(editSegmentCell(cycle, 2, "move", "-50", kBall));
    EXPECT_EQ(newMove(cycle, 3, kBall, table()).distance, 250.0) << "after -50";
    EXPECT_EQ(newMove(cycle, 3, kRoller, table()).distance, 250.0) << "the roller goes forward only";

    const CycleMove move = newMove(cycle, 3, kBall, table());
    // The new move leaves these values unset, so its cells show the table's values.
    EXPECT_FALSE(move.speed || move.accelTime || move.decelTime || move.force) << "they follow the table";
    EXPECT_EQ(move.smoothing, 0.0);
    EXPECT_EQ(move.payload, 0.0);

    // With a stroke of 0 and an empty cycle, newMove still gives a positive length.
    SizingInputs noStroke = table();
    noStroke.S = 0;
    EXPECT_GT(newMove({}, 0, kBall, noStroke).distance, 0.0) << "a move has a length";
    EXPECT_EQ(newDwell(table()).duration, 0.7) << "the table's tS";
}

} // namespace
} // namespace servosel
