/*
 * Tests that extractInputs fills SizingInputs by row position for each mechanism kind. It converts
 * a row's value by bytes of its unit text and turns row 0 into a reciprocal. It also covers sets
 * that are too long, too short or empty, and kind None. numberedSet gives the baseline in which
 * each row's value names its position, and each case then changes one row.
 */
#include "sizing/ExtractInputs.h"
#include "SampleRuns.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace servosel {
namespace {

using test::makeSet;

// A set of `count` rows whose values are 1, 2, 3, ... and whose unit is a blank, so that only
// the reciprocal of row 0 converts anything.
ParameterSet numberedSet(int count)
{
    ParameterSet set;
    // Values start at 1 rather than 0 so that no row is zero: row 0 then gives 1 / 1 = 1 instead
    // of an infinite reciprocal.
    for (int i = 0; i < count; ++i)
        set.push_back(ParamRow{"", static_cast<double>(i + 1), " ", ""});
    return set;
}

using Field = double SizingInputs::*;

// Position k in fields names the SizingInputs member that row k must land in.
struct RowLayout {
    MechanismKind kind;
    std::vector<Field> fields; // the field each row fills, by position
};

// A field filled from the wrong row shows up as a wrong number; a field of another kind as a
// nonzero value where zero is expected.
TEST(ExtractInputs, FillsEachFieldFromItsRowOfTheKind)
{
    using In = SizingInputs;
    // The twelve leading rows shared by ball screw and rack; withTail appends each kind's own rows
    // after them.
    const std::vector<Field> linearHead{&In::invRN, &In::V, &In::S, &In::F, &In::rho, &In::mu,
                                        &In::eta, &In::tA, &In::tD, &In::tS, &In::ML, &In::MT};
    // head is taken by value, so linearHead stays intact for the second layout built from it.
    auto withTail = [](std::vector<Field> head, std::initializer_list<Field> tail) {
        head.insert(head.end(), tail);
        return head;
    };
    const RowLayout layouts[] = {
        {MechanismKind::BallScrew, withTail(linearHead, {&In::PB, &In::LB, &In::DB, &In::JR, &In::JC, &In::JS})},
        {MechanismKind::RackPinion, withTail(linearHead, {&In::LG, &In::DG, &In::JR, &In::JC, &In::JS})},
        {MechanismKind::Roller,
         {&In::invRN, &In::V, &In::S, &In::F, &In::FP, &In::mu, &In::eta, &In::tA, &In::tD, &In::tS, &In::DR,
          &In::DS, &In::JRO, &In::JR, &In::JC, &In::JS}},
        {MechanismKind::Conveyor,
         {&In::invRN, &In::V, &In::S, &In::theta, &In::mu, &In::eta, &In::tA, &In::tD, &In::tS, &In::ML, &In::MB,
          &In::DR, &In::JRO, &In::JR, &In::JC, &In::JS, &In::WRN}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(kindNumber(layout.kind));
        // A kind that gains or loses a row without this table changing fails here, before any
        // field is compared.
        ASSERT_EQ(static_cast<int>(layout.fields.size()), kindRowCount(layout.kind));
        SizingInputs expected;
        for (std::size_t row = 0; row < layout.fields.size(); ++row)
            expected.*layout.fields[row] = static_cast<double>(row + 1);
        expected.invRN = 1.0; // row 0 holds RN = 1
        EXPECT_EQ(extractInputs(layout.kind, numberedSet(kindRowCount(layout.kind))), expected);
    }
}

struct UnitCase {
    const char* what;
    MechanismKind kind;
    int row;
    double value;
    const char* unit;
    Field field;
    double expected;
};

TEST(ExtractInputs, ConvertsEachRowByTheBytesOfItsUnit)
{
    using In = SizingInputs;
    constexpr auto ball = MechanismKind::BallScrew;
    constexpr auto conveyor = MechanismKind::Conveyor;
    const UnitCase cases[] = {
        {"speed m/min", ball, 1, 30, "m/min", &In::V, 0.5},
        {"speed cm/min", ball, 1, 30, "cm/min", &In::V, 0.005},
        {"speed cm/sec", ball, 1, 30, "cm/sec", &In::V, 0.3},
        {"speed m/sec", ball, 1, 30, "m/sec", &In::V, 30},
        {"speed c shorter than byte 3", ball, 1, 30, "cm", &In::V, 30},
        {"speed m shorter than byte 2", ball, 1, 30, "m", &In::V, 30},
        {"speed of another text with matching bytes", ball, 1, 30, "c??m", &In::V, 0.005},
        {"length mm", ball, 2, 500, "mm", &In::S, 0.5},
        {"length cm", ball, 2, 50, "cm", &In::S, 0.5},
        {"length m reads as mm by its first byte", ball, 2, 500, "m", &In::S, 0.5},
        {"length without unit", ball, 2, 0.5, "", &In::S, 0.5},
        {"time min", ball, 7, 0.1, "min", &In::tA, 6},
        {"time sec", ball, 8, 0.1, "sec", &In::tD, 0.1},
        {"stop time min", ball, 9, 2, "min", &In::tS, 120},
        {"mass g", ball, 10, 2500, "g", &In::ML, 2.5},
        {"mass kg", ball, 11, 2.5, "kg", &In::MT, 2.5},
        {"inertia kg*cm^2", ball, 15, 2, "kg*cm^2", &In::JR, 0.0002},
        {"inertia kg*m^2", ball, 16, 2, "kg*m^2", &In::JC, 2},
        {"inertia text shorter than byte 3", ball, 17, 2, "kg", &In::JS, 2},
        {"density with c at byte 3", ball, 4, 7850, "kg/cm^3", &In::rho, 0.00785},
        {"density kg/m^3", ball, 4, 7850, "kg/m^3", &In::rho, 7850},
        {"force never converts", ball, 3, 12, "mm", &In::F, 12},
        {"friction never converts", ball, 5, 0.2, "min", &In::mu, 0.2},
        {"reduction ratio 5", ball, 0, 5, " ", &In::invRN, 0.2},
        {"angle in degrees", conveyor, 3, 30, "\xC2\xB0", &In::theta, 30},
        {"roller count", conveyor, 16, 3, "mm", &In::WRN, 3},
        {"conveyor belt mass g", conveyor, 10, 500, "g", &In::MB, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from the numbered set keeps row 0 at RN = 1, so invRN never disturbs the field
        // under test.
        ParameterSet set = numberedSet(kindRowCount(c.kind));
        set[c.row].value = c.value;
        set[c.row].unit = c.unit;
        EXPECT_DOUBLE_EQ(extractInputs(c.kind, set).*c.field, c.expected);
    }
}

// 23 is a value for which dividing by 6000 at once would round differently: (23 / 100) / 60 in
// doubles, from expected_quantities.py, is the number below, 0.52 units in its last place above
// the exact 23 / 6000; 23 / 6000 in one step rounds to its neighbour.
TEST(ExtractInputs, CentimetresPerMinuteDivideBy100ThenBy60)
{
    // Row 1 is V for a ball screw.
    ParameterSet set = numberedSet(kindRowCount(MechanismKind::BallScrew));
    set[1].value = 23;
    set[1].unit = "cm/min";
    EXPECT_EQ(extractInputs(MechanismKind::BallScrew, set).V, 0x1.f671529a485cep-9); // exact 0.0038333333333333333
}

TEST(ExtractInputs, ReductionRatioOfZeroGivesInfiniteReciprocal)
{
    // A zero ratio is not rejected: 1 / 0 yields infinity.
    ParameterSet set = numberedSet(kindRowCount(MechanismKind::Roller));
    set[0].value = 0;
    EXPECT_EQ(extractInputs(MechanismKind::Roller, set).invRN, std::numeric_limits<double>::infinity());
}

TEST(ExtractInputs, IgnoresRowsBeyondTheKind)
{
    // Two extra rows with non-blank units and large values would change some field if they were
    // read at all.
    const ParameterSet exact = numberedSet(kindRowCount(MechanismKind::Roller));
    ParameterSet longer = exact;
    longer.push_back(ParamRow{"X", 99, "mm", ""});
    longer.push_back(ParamRow{"Y", 98, "kg", ""});
    EXPECT_EQ(extractInputs(MechanismKind::Roller, longer), extractInputs(MechanismKind::Roller, exact));
}

TEST(ExtractInputs, MissingRowsReadAsZeroWithoutUnit)
{
    // Rows: RN = 4 gives invRN 0.25; 30 m/min gives 30 / 60 = 0.5 m/s; 200 mm gives 0.2 m. Every
    // later row is absent and leaves its field at zero.
    const ParameterSet shortSet = makeSet({{4, " "}, {30, "m/min"}, {200, "mm"}});
    const SizingInputs inputs = extractInputs(MechanismKind::BallScrew, shortSet);

    SizingInputs expected;
    expected.invRN = 0.25;
    expected.V = 0.5;
    expected.S = 0.2;
    EXPECT_EQ(inputs, expected);

    // With no rows, row 0 reads as 0, so invRN is 1 / 0 = infinity while every other field, WRN
    // included, stays 0.
    const SizingInputs fromEmpty = extractInputs(MechanismKind::Conveyor, ParameterSet{});
    EXPECT_EQ(fromEmpty.invRN, std::numeric_limits<double>::infinity());
    EXPECT_EQ(fromEmpty.WRN, 0.0);
}

TEST(ExtractInputs, KindNoneGivesZeroInputs)
{
    // Eighteen rows matches the longest layout above, so any row None read would show as a nonzero
    // field.
    EXPECT_EQ(extractInputs(MechanismKind::None, numberedSet(18)), SizingInputs{});
}

} // namespace
} // namespace servosel
