// The reducer PGX040-3 of the shipped table: ratio 3, input inertia 0.036·10^-4 kg·m², which is
// 0.036 kg·cm² or 3.6e-6 kg·m² as typed into JR.

#include "optimiser/ApplyTrain.h"

#include "sizing/ExtractInputs.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

// One entry per row of the kind, in row order, with the row's default value and unit, so an index
// from reducerInertiaRow addresses the JR entry.
ParameterSet defaults(MechanismKind kind)
{
    ParameterSet set;
    for (const MechanismRow& row : kindRows(kind))
        set.push_back({std::string(row.symbol), row.defaultValue, std::string(row.defaultUnit), {}});
    return set;
}

TEST(ApplyTrain, ReducerGoesIntoRnAndJrInTheRowsUnit)
{
    ReducerRecord reducer;
    reducer.ratio = 3;
    reducer.inputInertia = 0.036;
    struct Case {
        MechanismKind kind;
        const char* unit;
        double typed;
    };
    // The reducer's 0.036 is typed as 0.036 into a kg*cm^2 row and as 3.6e-6 into a kg*m^2 row;
    // either way extractInputs reads JR as 3.6e-6 kg·m².
    for (const Case& c : {Case{MechanismKind::BallScrew, "kg*cm^2", 0.036}, Case{MechanismKind::BallScrew, "kg*m^2", 3.6e-6},
                          Case{MechanismKind::RackPinion, "kg*cm^2", 0.036}, Case{MechanismKind::Conveyor, "kg*m^2", 3.6e-6}}) {
        SCOPED_TRACE(std::to_string(kindNumber(c.kind)) + " " + c.unit);
        ParameterSet set = defaults(c.kind);
        const auto jr = static_cast<std::size_t>(reducerInertiaRow(c.kind));
        set[jr].unit = c.unit;
        // Kept to count the changed entries afterwards: only the ratio's and JR's may differ,
        // hence 2.
        const ParameterSet before = set;
        applyReducer(c.kind, set, reducer);
        EXPECT_NEAR(set[jr].value, c.typed, c.typed * 1e-12);
        EXPECT_EQ(set[jr].unit, c.unit);
        const SizingInputs inputs = extractInputs(c.kind, set);
        EXPECT_NEAR(inputs.invRN, 1.0 / 3, 1e-15);
        EXPECT_NEAR(inputs.JR, 3.6e-6, 3.6e-18);
        // Nothing else changes.
        std::size_t changed = 0;
        for (std::size_t i = 0; i < set.size(); ++i)
            changed += set[i] != before[i];
        EXPECT_EQ(changed, 2u);
    }
}

TEST(ApplyTrain, RatioLeavesJrAsItIs)
{
    ParameterSet set = defaults(MechanismKind::Roller);
    const auto jr = static_cast<std::size_t>(reducerInertiaRow(MechanismKind::Roller));
    set[jr].value = 0.5;
    // applyRatio sets only the ratio: the JR value of 0.5 set just before is still there
    // afterwards.
    applyRatio(MechanismKind::Roller, set, 7.25);
    const SizingInputs inputs = extractInputs(MechanismKind::Roller, set);
    EXPECT_NEAR(inputs.invRN, 1 / 7.25, 1e-15);
    EXPECT_EQ(set[jr].value, 0.5);
}

} // namespace
} // namespace servosel
