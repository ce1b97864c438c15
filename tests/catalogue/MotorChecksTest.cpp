/*
 * Tests the motor checks by giving checkMotors motors that each break one rule, with the expected
 * fault given as motor index, field index and check. The field helper turns a field key into the
 * index that checkMotors reports, looking first in motorFields() and then in machineFields()
 * through motorValueIndex, so each case names its field rather than a bare number. soundMotor and
 * dataSheetMotor supply motors that pass, and each case changes one value through their chained
 * setters. The pair tests pass a taken list as the second argument to check clashes with motors
 * already held.
 */
#include "catalogue/MotorChecks.h"

#include "data/MachineFields.h"
#include "data/MotorFields.h"
#include "UserMotorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace servosel {
namespace {

using test::dataSheetMotor;
using test::soundConstants;
using test::soundMotor;

// The motorFields() index of a field key, found by its name so that a test reads as the rule.
std::size_t field(std::string_view key)
{
    // The record's own columns are searched first; a key that is not one of them falls through to
    // the data sheet's fields.
    const auto fields = motorFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].key == key)
            return i;
    }
    // Data sheet keys such as kt or polePairs are not in motorFields(); motorValueIndex maps them
    // to the index a fault carries for them.
    for (const MachineField& machine : machineFields()) {
        if (machine.key == key)
            return motorValueIndex(machine);
    }
    // An unknown key fails the test but still returns 0, so the case runs on and reports its own
    // mismatch as well.
    ADD_FAILURE() << "no field " << key;
    return 0;
}

// Copies the sound electrical constants and overwrites one member through a pointer to member, so
// each data sheet case changes a single constant; constantsWith(&MotorElectrical::torqueConstant,
// 0) gives sound constants with a zero Kt.
MotorElectrical constantsWith(double MotorElectrical::*member, double value)
{
    MotorElectrical constants = soundConstants();
    constants.*member = value;
    return constants;
}

// Pins the field order to the Motor_PARAM columns, so the field index in a fault names the same
// column as in the table.
TEST(MotorFields, FollowMotorParamColumnByColumn)
{
    const auto fields = motorFields();
    ASSERT_EQ(fields.size(), 18u);
    EXPECT_EQ(fields[0].column, "drive_model");
    EXPECT_EQ(fields[1].column, "motor_model");
    EXPECT_EQ(fields[kMotorModelField].key, "motorModel");
    EXPECT_EQ(fields[2].column, "power_kW");
    EXPECT_EQ(fields[9].column, "flange_mm");
    EXPECT_EQ(fields[17].column, "ER");
}

// One refused motor: field and check are the single fault that motor must yield, and what labels
// the failure message.
struct BadValue {
    const char* what;
    MotorRecord motor;
    std::size_t field;
    MotorCheck check;
};

TEST(MotorChecks, EachRuleNamesTheFieldItRefuses)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Each case breaks one rule of an otherwise sound motor, so checkMotors must return one fault
    // at index 0 and nothing more; a second fault would mean that one bad value trips two rules.
    const BadValue cases[] = {
        {"empty drive", soundMotor("", "M"), field("driveModel"), MotorCheck::EmptyModel},
        {"empty motor", soundMotor("D", ""), field("motorModel"), MotorCheck::EmptyModel},
        {"NUL in a model", soundMotor("D", std::string("M\0X", 3)), field("motorModel"), MotorCheck::ModelControlCharacter},
        {"ESC in a model", soundMotor("D\x1b[31m", "M"), field("driveModel"), MotorCheck::ModelControlCharacter},
        {"line break in a model", soundMotor("D", "M\n2"), field("motorModel"), MotorCheck::ModelControlCharacter},
        {"C1 control in a model", soundMotor("D", "M\xC2\x85"), field("motorModel"), MotorCheck::ModelControlCharacter},
        {"65 characters", soundMotor("D", std::string(65, 'M')), field("motorModel"), MotorCheck::ModelTooLong},
        {"65 Chinese characters", soundMotor([] { std::string s; for (int i = 0; i < 65; ++i) s += "伺"; return s; }(), "M"),
         field("driveModel"), MotorCheck::ModelTooLong},
        {"zero power", soundMotor("D", "M").power(0), field("power"), MotorCheck::NotPositive},
        {"negative inertia", soundMotor("D", "M").rotorInertia(-0.3), field("rotorInertia"), MotorCheck::NotPositive},
        {"zero flange", soundMotor("D", "M").flange(0), field("flange"), MotorCheck::NotPositive},
        {"NaN torque", soundMotor("D", "M").ratedTorque(nan), field("ratedTorque"), MotorCheck::NotFinite},
        {"infinite speed", soundMotor("D", "M").maxSpeed(inf), field("maxSpeed"), MotorCheck::NotFinite},
        // 1e-310 is below the smallest normal double (about 2.2e-308).
        {"subnormal inertia", soundMotor("D", "M").rotorInertia(1e-310), field("rotorInertia"), MotorCheck::Subnormal},
        {"subnormal capacitor energy", soundMotor("D", "M").capacitorEnergy(-4.9e-324), field("capacitorEnergy"),
         MotorCheck::Subnormal},
        {"negative capacitor energy", soundMotor("D", "M").capacitorEnergy(-1), field("capacitorEnergy"),
         MotorCheck::Negative},
        {"infinite run value", soundMotor("D", "M").Trms(inf), field("Trms"), MotorCheck::NotFinite},
        {"peak below rated torque", soundMotor("D", "M").maxTorque(1.2), field("maxTorque"),
         MotorCheck::MaxTorqueBelowRated},
        {"top below rated speed", soundMotor("D", "M").maxSpeed(2999), field("maxSpeed"),
         MotorCheck::MaxSpeedBelowRated},
    };
    // Each motor is checked alone against an empty taken list, so no pair clash can add to the
    // expected fault.
    for (const BadValue& bad : cases) {
        const std::vector<MotorFault> expected{{0, bad.field, bad.check}};
        EXPECT_EQ(checkMotors({bad.motor}, {}), expected) << bad.what;
    }
}

TEST(MotorChecks, TheDataSheetsValuesFollowTheRulesOfTheMachineTables)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Pole pairs just outside the allowed range on both sides, 0 and kMostPolePairs + 1, are both
    // refused as NotWholeCount.
    MotorElectrical noPolePairs = soundConstants();
    noPolePairs.polePairs = 0;
    MotorElectrical tooManyPolePairs = soundConstants();
    tooManyPolePairs.polePairs = kMostPolePairs + 1;
    const BadValue cases[] = {
        {"zero Kt", dataSheetMotor("D", "M").electrical(constantsWith(&MotorElectrical::torqueConstant, 0)),
         field("kt"), MotorCheck::NotPositive},
        {"NaN Ke", dataSheetMotor("D", "M").electrical(constantsWith(&MotorElectrical::backEmfConstant, nan)),
         field("ke"), MotorCheck::NotFinite},
        {"negative inductance", dataSheetMotor("D", "M").electrical(constantsWith(&MotorElectrical::inductance, -1)),
         field("inductance"), MotorCheck::Negative},
        {"no pole pairs", dataSheetMotor("D", "M").electrical(noPolePairs), field("polePairs"),
         MotorCheck::NotWholeCount},
        {"1001 pole pairs", dataSheetMotor("D", "M").electrical(tooManyPolePairs), field("polePairs"),
         MotorCheck::NotWholeCount},
        {"zero insulation limit",
         dataSheetMotor("D", "M").electrical(constantsWith(&MotorElectrical::insulationLimit, 0)),
         field("insulationLimit"), MotorCheck::NotPositive},
        {"a speed repeated", dataSheetMotor("D", "M").intermittentCurve({{{0, 3.81}, {3000, 3.81}, {3000, 2}}, 220}),
         field("peakCurve"), MotorCheck::SpeedNotRising},
        {"a negative torque", dataSheetMotor("D", "M").continuousCurve({{{0, 1.27}, {3000, -0.1}}, 220}),
         field("continuousCurve"), MotorCheck::Negative},
        {"a negative first speed", dataSheetMotor("D", "M").continuousCurve({{{-1, 1.27}, {3000, 1}}, 220}),
         field("continuousCurve"), MotorCheck::Negative},
        {"a curve without points", dataSheetMotor("D", "M").intermittentCurve({{}, 220}), field("peakCurve"),
         MotorCheck::NoPoints},
        {"a curve at 0 V", dataSheetMotor("D", "M").continuousCurve({{{0, 1.27}}, 0}), field("continuousCurveVoltage"),
         MotorCheck::NotPositive},
    };
    // A curve's faults name the curve's own field, except a curve at 0 V, which names its voltage
    // field.
    for (const BadValue& bad : cases) {
        const std::vector<MotorFault> expected{{0, bad.field, bad.check}};
        EXPECT_EQ(checkMotors({bad.motor}, {}), expected) << bad.what;
    }
    // A winding whose inductance is not given is no fault; neither is a motor with only a curve.
    EXPECT_TRUE(checkMotors({dataSheetMotor("D", "M").electrical(constantsWith(&MotorElectrical::inductance, 0))}, {})
                    .empty());
    EXPECT_TRUE(checkMotors({soundMotor("D", "M").continuousCurve({{{0, 1.27}}, 380})}, {}).empty());
}

TEST(MotorChecks, ModelsOfSixtyFourCharactersPassAndBlanksAroundAreTrimmed)
{
    std::string chinese;
    for (int i = 0; i < 64; ++i)
        chinese += "伺";
    // The limit of 64 is counted in characters, not bytes: 64 Chinese characters pass although
    // they take 192 bytes in UTF-8, while the 65-character cases above are refused.
    EXPECT_TRUE(checkMotors({soundMotor(chinese, std::string(64, 'M'))}, {}).empty());
    // trimmedBlanks strips spaces and tabs at both ends but keeps the blank inside the model; a
    // text of blanks alone trims to an empty one.
    EXPECT_EQ(trimmedBlanks(" \tSMQ 040 \t "), "SMQ 040");
    EXPECT_EQ(trimmedBlanks("  "), "");
}

TEST(MotorChecks, ZeroCapacitorEnergyAndNegativeRunValuesPass)
{
    // Capacitor energy may be zero, though not negative, and the run values TA and ER may be
    // negative, unlike the ratings.
    EXPECT_TRUE(checkMotors({soundMotor("D", "M").capacitorEnergy(0).TA(-2).ER(-5)}, {}).empty());
    // Equal maximum and rated values are a motor without overload room, not a fault.
    EXPECT_TRUE(checkMotors({soundMotor("D", "M").maxTorque(1.27).maxSpeed(3000)}, {}).empty());
}

TEST(MotorChecks, AModelPairMayBeTakenOnlyOnce)
{
    // The taken list stands for motors already held; a clash is by the pair of drive and motor
    // model, not by either model alone.
    const MotorList taken{soundMotor("SVD2-01A", "SMQ-005L40-30")};
    const MotorList candidates{
        soundMotor("SVD2-01A", "SMQ-005L40-30"), // in the taken list
        soundMotor("SVD2-01A", "X1"),            // new
        soundMotor("SVD2-02A", "SMQ-005L40-30"), // the same motor on another drive: a new pair
        soundMotor("SVD2-01A", "X1"),            // repeats the second candidate
    };
    // Faults come in candidate order: candidate 0 clashes with the taken list and candidate 3 with
    // candidate 1, which keeps its place as the earlier of the two; both faults name the motor
    // model field.
    const std::vector<MotorFault> expected{{0, kMotorModelField, MotorCheck::PairTaken},
                                           {3, kMotorModelField, MotorCheck::PairTaken}};
    EXPECT_EQ(checkMotors(candidates, taken), expected);
}

TEST(MotorChecks, AMaximumIsNotComparedWithARatingThatIsItselfRefused)
{
    // An infinite rated torque yields NotFinite alone, with no MaxTorqueBelowRated after it.
    const std::vector<MotorFault> expected{{0, field("ratedTorque"), MotorCheck::NotFinite}};
    EXPECT_EQ(checkMotors({soundMotor("D", "M").ratedTorque(std::numeric_limits<double>::infinity())}, {}),
              expected);
}

} // namespace
} // namespace servosel
