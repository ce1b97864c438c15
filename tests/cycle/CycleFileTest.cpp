/*
 * Checks the reader and writer of cycle files. cycleOf (from CycleFixtures.h) parses JSON text
 * into a DutyCycle for a mechanism kind, cycleToJson writes a DutyCycle back, and openCycleFile
 * reads the text from disk first. Each refusal comes back as an error that cycleErrorText words,
 * and the tests compare that wording against exact English strings. The tests that compare wording
 * construct a test::EnglishTexts before they call cycleErrorText. The cases cover every key, the
 * rules for the roller and the conveyor, round trips, one refusal per fault, the nesting limit and
 * files that cannot be read.
 */
#include "EnglishTexts.h"
#include "cycle/CycleFile.h"

#include "CycleFixtures.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/CycleErrorText.h"

#include <gtest/gtest.h>

#include <string>

namespace servosel {
namespace {

using test::cycleOf;

// Short names for the kinds that the reader checks the text against; cycleOf reads for the ball
// screw unless it is given another kind.
constexpr auto kBallScrew = MechanismKind::BallScrew;
constexpr auto kRoller = MechanismKind::Roller;
constexpr auto kConveyor = MechanismKind::Conveyor;

// The example of the cycle file's description.
constexpr std::string_view kExample = R"({"axis": {"angle": 90, "counterweight": 5, "brakeInDwell": false},
 "segments": [
   {"move": 300, "speed": 20, "accel": 0.1, "decel": 0.1, "smoothing": 0.5, "payload": 2, "force": 0},
   {"dwell": 0.4},
   {"move": -300},
   {"dwell": 0.6}]})";

TEST(CycleFile, ReadsEveryKeyAndLeavesOutWhatFollowsTheTable)
{
    // kExample gives every key once, so the first move fills all seven fields and the axis fills
    // all three.
    const DutyCycle cycle = cycleOf(kExample);
    // CycleAxis keeps the file's order: angle, counterweight, brakeInDwell.
    EXPECT_EQ(cycle.axis, (CycleAxis{90, 5, false}));
    ASSERT_EQ(cycle.segments.size(), 4u);
    // CycleMove's fields follow the file's key order: move, speed, accel, decel, smoothing,
    // payload, force.
    EXPECT_EQ(std::get<CycleMove>(cycle.segments[0]), (CycleMove{300, 20, 0.1, 0.1, 0.5, 2, 0}));
    // An exact comparison holds because 0.4 is parsed from the same literal that the double 0.4 is
    // built from.
    EXPECT_EQ(std::get<CycleDwell>(cycle.segments[1]).duration, 0.4);
    // Speed, ramps and force stay empty, to follow the table; smoothing and payload are 0.
    EXPECT_EQ(std::get<CycleMove>(cycle.segments[2]), (CycleMove{-300, {}, {}, {}, 0, 0, {}}));
    EXPECT_EQ(std::get<CycleDwell>(cycle.segments[3]).duration, 0.6);

    // Without "axis" the axis is horizontal, without counterweight or brake; a dwell may be 0.
    const DutyCycle plain = cycleOf(R"({"segments": [{"move": 5}, {"dwell": 0}]})");
    EXPECT_EQ(plain.axis, CycleAxis{});
    EXPECT_EQ(std::get<CycleDwell>(plain.segments[1]).duration, 0.0);
}

// Only the keys these two kinds accept are used here: a forward move, speed, smoothing and the
// brake. kBadCycles shows the same kinds refusing angle, counterweight, payload, force and a
// backward move.
TEST(CycleFile, RollerAndConveyorTakeForwardMovesAndTheBrake)
{
    for (const auto kind : {kRoller, kConveyor}) {
        const DutyCycle cycle = cycleOf(
            R"({"axis": {"brakeInDwell": true}, "segments": [{"move": 2000, "speed": 12, "smoothing": 1}]})", kind);
        EXPECT_TRUE(cycle.axis.brakeInDwell);
        // A smoothing of 1 is the top of the accepted 0 to 1 range.
        EXPECT_EQ(std::get<CycleMove>(cycle.segments[0]).smoothing, 1.0);
    }
}

TEST(CycleFile, WrittenCycleReadsBackTheSame)
{
    const DutyCycle example = cycleOf(kExample);
    // text is kept so that its keys can be searched after the round trip.
    const std::string text = cycleToJson(example);
    // The round trip must give a DutyCycle equal field for field, including fields left empty.
    EXPECT_EQ(cycleOf(text), example);
    // Keys that follow the table are not written, so they keep following it.
    EXPECT_EQ(text.find("\"speed\"", text.find("-300")), std::string::npos) << text;

    // The smallest move and the fastest speed a machine may have.
    DutyCycle awkward;
    // These values lie inside the axis ranges that kBadCycles enforces: the angle from -90 to 90
    // and the counterweight from 0 to 1e6.
    awkward.axis = {-37.25, 0.1, true};
    // Fields in order: move 1e-6 (the smallest size allowed), speed 1e5 (the largest), accel
    // 0.30000000000000004 (it needs all 17 digits to read back equal), decel 7, smoothing 1,
    // payload 1e-5 and a negative force. The second move gives decel without accel, so each ramp
    // must stay empty or set on its own.
    awkward.segments = {CycleMove{1e-6, 1e5, 0.30000000000000004, 7, 1, 1e-5, -2.5}, CycleDwell{0},
                        CycleMove{-0.1, {}, {}, 2, 0.25, 0, {}}};
    EXPECT_EQ(cycleOf(cycleToJson(awkward)), awkward);

    // The roller's cycle has nothing to write in its axis but the brake.
    DutyCycle roller;
    // Payload 0 is the field's default value here. The reader refuses any payload key for the
    // roller, even 0, so this round trip passes only if the writer leaves payload out.
    roller.segments = {CycleMove{10, 5, {}, {}, 0.5, 0, {}}};
    EXPECT_EQ(cycleOf(cycleToJson(roller), kRoller), roller);
}

// One refusal case: the kind the text is read for, the JSON text, and the exact wording
// cycleErrorText must give. Syntax faults are placed by line and column, and content faults by a
// key path with segment indices.
struct BadCycle {
    MechanismKind kind;
    std::string_view text;
    std::string_view message;
};

// One refusal per fault, each naming its place.
const BadCycle kBadCycles[] = {
    {kBallScrew, "", "line 1, column 1: not valid JSON"},
    {kBallScrew, "{\n  \"segments\": [\n    {\"move\": 300,}\n  ]\n}", "line 3, column 18: not valid JSON"},
    {kBallScrew, R"({"segments": [{"move": 1}]} x)", "line 1, column 29: not valid JSON"},
    {kBallScrew, "{\"segments\": [{\"move\": 1, \"\xff\": 2}]}", "line 1, column 28: not valid JSON"},
    {kBallScrew, "[]", "top level: must be an object"},
    {kBallScrew, "{}", "segments: missing"},
    {kBallScrew, R"({"segments": [{"move": 300}], "extra": 1})", "extra: unknown key"},
    {kBallScrew, R"({"segments": [{"move": 300, "move": 200}]})", "segments[0].move: given twice"},
    {kBallScrew, R"({"axis": {}, "segments": [{"move": 1}], "axis": {}})", "axis: given twice"},
    {kBallScrew, R"({"segments": {}})", "segments: must be an array"},
    {kBallScrew, R"({"segments": []})", "segments: must hold at least one move"},
    {kBallScrew, R"({"segments": [{"dwell": 1}]})", "segments: must hold at least one move"},
    {kBallScrew, R"({"segments": [{"move": 300}, 5]})", "segments[1]: must be an object"},
    {kBallScrew, R"({"segments": [{"speed": 20}]})", "segments[0]: must have either \"move\" or \"dwell\""},
    {kBallScrew, R"({"segments": [{"move": 1, "dwell": 1}]})", "segments[0]: must have either \"move\" or \"dwell\""},
    {kBallScrew, R"({"segments": [{"move": "300"}]})", "segments[0].move: must be a number"},
    {kBallScrew, R"({"segments": [{"move": null}]})", "segments[0].move: must be a number"},
    {kBallScrew, R"({"segments": [{"move": [300]}]})", "segments[0].move: must be a number"},
    {kBallScrew, R"({"segments": [{"move": 300, "speed": 1e999}]})", "segments[0].speed: must be a finite number"},
    {kBallScrew, R"({"segments": [{"move": 300}, {"dwell": -1e400}]})", "segments[1].dwell: must be a finite number"},
    {kBallScrew, R"({"segments": [{"move": 300}, {"move": -300}, {"move": 10, "accel": 0}]})",
     "segments[2].accel: must be greater than 0"},
    {kBallScrew, R"({"segments": [{"move": 10, "decel": -0.1}]})", "segments[0].decel: must be greater than 0"},
    {kBallScrew, R"({"segments": [{"move": 10, "speed": 0}]})", "segments[0].speed: must be greater than 0"},
    {kBallScrew, R"({"segments": [{"move": 0}]})", "segments[0].move: must not be 0"},
    {kBallScrew, R"({"segments": [{"move": 10, "smoothing": 1.5}]})", "segments[0].smoothing: must be from 0 to 1"},
    {kBallScrew, R"({"segments": [{"move": 10, "smoothing": -0.1}]})", "segments[0].smoothing: must be from 0 to 1"},
    {kBallScrew, R"({"segments": [{"move": 10, "payload": -1}]})", "segments[0].payload: must be 0 or more"},
    {kBallScrew, R"({"segments": [{"move": 10, "force": true}]})", "segments[0].force: must be a number"},
    {kBallScrew, R"({"segments": [{"move": 10, "Speed": 3}]})", "segments[0].Speed: unknown key"},
    {kBallScrew, R"({"segments": [{"move": 10}, {"dwell": -0.1}]})", "segments[1].dwell: must be 0 or more"},
    {kBallScrew, R"({"segments": [{"move": 10}, {"dwell": 1, "speed": 3}]})",
     "segments[1].speed: not allowed in a dwell"},
    {kBallScrew, R"({"segments": [{"move": 10}, {"dwell": 1, "pause": 3}]})", "segments[1].pause: unknown key"},
    {kBallScrew, R"({"axis": [], "segments": [{"move": 10}]})", "axis: must be an object"},
    {kBallScrew, R"({"axis": {"angle": 90.5}, "segments": [{"move": 10}]})", "axis.angle: must be from -90 to 90"},
    // Sizes no machine has: a move of 1e-300 mm, a counterweight of 1e300 kg, a speed of 1e300
    // m/min, a ramp of a year, a force of 1e12 N.
    {kBallScrew, R"({"segments": [{"move": 1e-300}]})",
     "segments[0].move: must be from 1e-06 to 1e+07 in size, either sign"},
    {kBallScrew, R"({"segments": [{"move": -2e7}]})",
     "segments[0].move: must be from 1e-06 to 1e+07 in size, either sign"},
    {kBallScrew, R"({"axis": {"counterweight": 1e300}, "segments": [{"move": 10}]})",
     "axis.counterweight: must be from 0 to 1e+06"},
    {kBallScrew, R"({"segments": [{"move": 10, "speed": 1e300}]})", "segments[0].speed: must be from 1e-06 to 100000"},
    {kBallScrew, R"({"segments": [{"move": 10, "accel": 31536000}]})", "segments[0].accel: must be from 1e-06 to 10000"},
    {kBallScrew, R"({"segments": [{"move": 10, "force": -1e12}]})",
     "segments[0].force: must be from 0 to 1e+08 in size, either sign"},
    {kBallScrew, R"({"segments": [{"move": 10}, {"dwell": 1e7}]})", "segments[1].dwell: must be from 0 to 1e+06"},
    {kBallScrew, R"({"axis": {"counterweight": -2}, "segments": [{"move": 10}]})",
     "axis.counterweight: must be 0 or more"},
    {kBallScrew, R"({"axis": {"brakeInDwell": 1}, "segments": [{"move": 10}]})",
     "axis.brakeInDwell: must be true or false"},
    {kBallScrew, R"({"axis": {"tilt": 3}, "segments": [{"move": 10}]})", "axis.tilt: unknown key"},
    {kRoller, R"({"segments": [{"move": 10}, {"move": -10}]})",
     "segments[1].move: must be greater than 0: the roller and the conveyor move forward only"},
    {kConveyor, R"({"segments": [{"move": -10}]})",
     "segments[0].move: must be greater than 0: the roller and the conveyor move forward only"},
    {kRoller, R"({"segments": [{"move": 10, "payload": 0}]})",
     "segments[0].payload: only for the ball screw and the rack and pinion"},
    {kConveyor, R"({"segments": [{"move": 10, "force": 5}]})",
     "segments[0].force: only for the ball screw and the rack and pinion"},
    {kConveyor, R"({"axis": {"angle": 0}, "segments": [{"move": 10}]})",
     "axis.angle: only for the ball screw and the rack and pinion"},
    {kRoller, R"({"axis": {"counterweight": 1}, "segments": [{"move": 10}]})",
     "axis.counterweight: only for the ball screw and the rack and pinion"},
};

TEST(CycleFile, RefusesTheWholeFileNamingThePlace)
{
    const test::EnglishTexts english;
    for (const BadCycle& bad : kBadCycles) {
        // Several cases share a message, so the trace shows which text failed.
        SCOPED_TRACE(bad.text);
        const auto read = cycleFromJson(bad.text, bad.kind);
        EXPECT_FALSE(read);
        EXPECT_EQ(cycleErrorText(read.error()), bad.message);
    }
}

// The text opens 100000 lists and never closes them. The error must still be TooDeep and not "not
// valid JSON", so reading stops at the depth limit before it reaches the end of the text.
TEST(CycleFile, NestingFarDeeperThanACycleIsRefusedEarly)
{
    const test::EnglishTexts english;
    // 16 open containers are the limit: the document, the segment list and 14 more lists.
    const std::string text = R"({"segments": )" + std::string(100000, '[');
    const auto read = cycleFromJson(text, kBallScrew);
    EXPECT_EQ(read.error().fault, CycleFault::TooDeep);
    // The refused container is the 17th. It is reached from "segments" through 15 first elements,
    // which gives 15 "[0]" in the place.
    std::string place = "segments";
    for (int i = 0; i < 15; ++i)
        place += "[0]";
    EXPECT_EQ(cycleErrorText(read.error()), place + ": nested too deeply");
}

// openCycleFile reads the file at a path and parses it like cycleFromJson. A file that cannot be
// read is named by its path with a reason, while a parse fault keeps the place inside the text
// without the path.
TEST(CycleFile, OpensAFileAndNamesAnUnreadableOne)
{
    const test::EnglishTexts english;
    test::TempFolder folder;
    const std::string path = (folder.path() / "cycle.json").string();
    test::writeFile(path, kExample);
    const auto opened = openCycleFile(path, kBallScrew);
    ASSERT_TRUE(opened) << cycleErrorText(opened.error());
    EXPECT_EQ(*opened, cycleOf(kExample));

    const std::string missing = (folder.path() / "missing.json").string();
    // A path to nothing is worded with the path and the reason in brackets.
    EXPECT_EQ(cycleErrorText(openCycleFile(missing, kBallScrew).error()),
              missing + ": cannot be read (no such file or folder)");
    // Passing the folder itself gives its own reason rather than a JSON fault.
    EXPECT_EQ(cycleErrorText(openCycleFile(folder.path().string(), kBallScrew).error()),
              folder.path().string() + ": cannot be read (this is a folder)");
    // A damaged file names the place inside it.
    test::writeFile(path, R"({"segments": [{"move": 0}]})");
    // This place carries no file path, unlike the two read failures above.
    EXPECT_EQ(cycleErrorText(openCycleFile(path, kBallScrew).error()), "segments[0].move: must not be 0");
}

} // namespace
} // namespace servosel
