// The physical range of every row of every kind, checked against what each quantity is: a
// transmission ratio, a length to divide by, a mass, an inertia, a ramp time, an efficiency.
// The expectations are written per symbol from the physics, not read from the row table.
#include "data/MechanismRows.h"
#include "data/ParameterSet.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace servosel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr MechanismKind kKinds[]{MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                 MechanismKind::Conveyor};

struct Probes {
    std::vector<double> taken;
    std::vector<double> refused;
};

// Something that must be greater than zero: a ratio, a speed, a divisor, a ramp time.
const Probes kMustBePositive{{1e-9, 1, 1e6}, {0, -0.0, -1e-9, -1}};
// Something that can be zero but never below: a mass, an inertia, a length that adds inertia,
// a friction coefficient, a pause, a count of rollers.
const Probes kMustNotBeNegative{{0, 1e-9, 1, 1e6}, {-1e-9, -1}};

const std::map<std::string, Probes, std::less<>>& expectations()
{
    static const std::map<std::string, Probes, std::less<>> table{
        {"RN", kMustBePositive},       {"V", kMustBePositive},        {"S", kMustBePositive},
        {"ρ", kMustBePositive},        {"PB", kMustBePositive},       {"DB", kMustBePositive},
        {"DG", kMustBePositive},       {"DR", kMustBePositive},       {"tA", kMustBePositive},
        {"tD", kMustBePositive},       {"tS", kMustNotBeNegative},    {"ML", kMustNotBeNegative},
        {"MT", kMustNotBeNegative},    {"MB", kMustNotBeNegative},    {"LB", kMustNotBeNegative},
        {"LG", kMustNotBeNegative},    {"DS", kMustNotBeNegative},    {"FP", kMustNotBeNegative},
        {"JRO", kMustNotBeNegative},   {"JR", kMustNotBeNegative},    {"JC", kMustNotBeNegative},
        {"JS", kMustNotBeNegative},    {"μ", kMustNotBeNegative},     {"WRN", kMustNotBeNegative},
        // The efficiency of a real transmission: above nothing, at most everything.
        {"η", {{1e-9, 0.5, 0.85, 1}, {0, -0.1, 1.0000001, 2}}},
        // The incline of a conveyor: from straight down to straight up.
        {"θ", {{-90, -5, 0, 5, 90}, {-90.5, 90.5, 180, 360}}},
        // An external force may push along as well as hold back.
        {"F", {{-1e6, -20, 0, 20, 1e6}, {}}},
    };
    return table;
}

TEST(RowRanges, EveryRowTakesWhatItsQuantityCanBeAndNothingElse)
{
    for (const MechanismKind kind : kKinds) {
        const auto rows = kindRows(kind);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const std::string symbol(rows[position].symbol);
            const std::string where = symbol + " of kind " + std::to_string(kindNumber(kind));
            const auto expected = expectations().find(symbol);
            ASSERT_NE(expected, expectations().end()) << "no physical expectation for " << where;
            for (const double value : expected->second.taken)
                EXPECT_TRUE(rowTakesValue(kind, position, value)) << where << " refuses " << value;
            for (const double value : expected->second.refused)
                EXPECT_FALSE(rowTakesValue(kind, position, value)) << where << " takes " << value;
            // A quantity of a machine is a finite number, whatever row it is.
            for (const double value : {std::nan(""), kInf, -kInf})
                EXPECT_FALSE(rowTakesValue(kind, position, value)) << where << " takes " << value;
        }
    }
}

TEST(RowRanges, RowsBeyondTheKindsTableTakeAnyValue)
{
    const auto beyond = static_cast<std::size_t>(kindRowCount(MechanismKind::BallScrew));
    EXPECT_TRUE(rowTakesValue(MechanismKind::BallScrew, beyond, -1));
    EXPECT_TRUE(rowTakesValue(MechanismKind::BallScrew, beyond, std::nan("")));
}

TEST(RowRanges, EveryShippedDefaultIsInsideItsRange)
{
    const std::string database = test::shippedDatabasePath();
    for (const MechanismKind kind : kKinds) {
        const auto rows = kindRows(kind);
        const auto shipped = loadParameterSet(database, kind);
        ASSERT_TRUE(shipped) << kindNumber(kind);
        ASSERT_EQ(shipped->size(), rows.size()) << kindNumber(kind);
        for (std::size_t position = 0; position < rows.size(); ++position) {
            EXPECT_TRUE(rowTakesValue(kind, position, (*shipped)[position].value))
                << rows[position].symbol << " of kind " << kindNumber(kind) << " ships " << (*shipped)[position].value;
            EXPECT_TRUE(rows[position].range.contains(rows[position].defaultValue)) << rows[position].symbol;
        }
    }
}

} // namespace
} // namespace servosel
