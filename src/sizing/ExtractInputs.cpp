#include "ExtractInputs.h"

#include <array>
#include <span>
#include <string_view>

namespace servosel {

namespace {

// How a row's value is brought into SI units. The tests look at single bytes of the unit
// text, so that any text sharing those bytes with a unit of the choice lists converts alike.
enum class Rule {
    None,
    Reciprocal,
    Speed,
    Length,
    Time,
    Mass,
    Inertia,
    Density,
};

struct RowField {
    double SizingInputs::*field;
    Rule rule;
};

// A position at or beyond the end of the text never matches.
bool byteIs(std::string_view unit, std::size_t position, char expected)
{
    return position < unit.size() && unit[position] == expected;
}

double convert(double x, std::string_view unit, Rule rule)
{
    switch (rule) {
    case Rule::None:
        return x;
    case Rule::Reciprocal:
        return 1.0 / x;
    case Rule::Speed:
        if (byteIs(unit, 0, 'c') && byteIs(unit, 3, 'm'))
            return x / 100 / 60;
        if (byteIs(unit, 0, 'c') && byteIs(unit, 3, 's'))
            return x / 100;
        if (byteIs(unit, 0, 'm') && byteIs(unit, 2, 'm'))
            return x / 60;
        return x;
    case Rule::Length:
        if (byteIs(unit, 0, 'm'))
            return x / 1000;
        if (byteIs(unit, 0, 'c'))
            return x / 100;
        return x;
    case Rule::Time:
        return byteIs(unit, 0, 'm') ? x * 60 : x;
    case Rule::Mass:
        return byteIs(unit, 0, 'g') ? x / 1000 : x;
    case Rule::Inertia:
        return byteIs(unit, 3, 'c') ? x / 10000 : x;
    case Rule::Density:
        return byteIs(unit, 3, 'c') ? x / 1000000 : x;
    }
    return x;
}

using In = SizingInputs;

constexpr std::array<RowField, 18> kBallScrewRows{{
    {&In::invRN, Rule::Reciprocal},
    {&In::V, Rule::Speed},
    {&In::S, Rule::Length},
    {&In::F, Rule::None},
    {&In::rho, Rule::Density},
    {&In::mu, Rule::None},
    {&In::eta, Rule::None},
    {&In::tA, Rule::Time},
    {&In::tD, Rule::Time},
    {&In::tS, Rule::Time},
    {&In::ML, Rule::Mass},
    {&In::MT, Rule::Mass},
    {&In::PB, Rule::Length},
    {&In::LB, Rule::Length},
    {&In::DB, Rule::Length},
    {&In::JR, Rule::Inertia},
    {&In::JC, Rule::Inertia},
    {&In::JS, Rule::Inertia},
}};

constexpr std::array<RowField, 17> kRackPinionRows{{
    {&In::invRN, Rule::Reciprocal},
    {&In::V, Rule::Speed},
    {&In::S, Rule::Length},
    {&In::F, Rule::None},
    {&In::rho, Rule::Density},
    {&In::mu, Rule::None},
    {&In::eta, Rule::None},
    {&In::tA, Rule::Time},
    {&In::tD, Rule::Time},
    {&In::tS, Rule::Time},
    {&In::ML, Rule::Mass},
    {&In::MT, Rule::Mass},
    {&In::LG, Rule::Length},
    {&In::DG, Rule::Length},
    {&In::JR, Rule::Inertia},
    {&In::JC, Rule::Inertia},
    {&In::JS, Rule::Inertia},
}};

constexpr std::array<RowField, 16> kRollerRows{{
    {&In::invRN, Rule::Reciprocal},
    {&In::V, Rule::Speed},
    {&In::S, Rule::Length},
    {&In::F, Rule::None},
    {&In::FP, Rule::None},
    {&In::mu, Rule::None},
    {&In::eta, Rule::None},
    {&In::tA, Rule::Time},
    {&In::tD, Rule::Time},
    {&In::tS, Rule::Time},
    {&In::DR, Rule::Length},
    {&In::DS, Rule::Length},
    {&In::JRO, Rule::Inertia},
    {&In::JR, Rule::Inertia},
    {&In::JC, Rule::Inertia},
    {&In::JS, Rule::Inertia},
}};

constexpr std::array<RowField, 17> kConveyorRows{{
    {&In::invRN, Rule::Reciprocal},
    {&In::V, Rule::Speed},
    {&In::S, Rule::Length},
    {&In::theta, Rule::None},
    {&In::mu, Rule::None},
    {&In::eta, Rule::None},
    {&In::tA, Rule::Time},
    {&In::tD, Rule::Time},
    {&In::tS, Rule::Time},
    {&In::ML, Rule::Mass},
    {&In::MB, Rule::Mass},
    {&In::DR, Rule::Length},
    {&In::JRO, Rule::Inertia},
    {&In::JR, Rule::Inertia},
    {&In::JC, Rule::Inertia},
    {&In::JS, Rule::Inertia},
    {&In::WRN, Rule::None},
}};

std::span<const RowField> rowFields(MechanismKind kind)
{
    switch (kind) {
    case MechanismKind::BallScrew:
        return kBallScrewRows;
    case MechanismKind::RackPinion:
        return kRackPinionRows;
    case MechanismKind::Roller:
        return kRollerRows;
    case MechanismKind::Conveyor:
        return kConveyorRows;
    case MechanismKind::None:
        break;
    }
    return {};
}

} // namespace

SizingInputs extractInputs(MechanismKind kind, const ParameterSet& set)
{
    SizingInputs inputs;
    const auto fields = rowFields(kind);
    for (std::size_t position = 0; position < fields.size(); ++position) {
        // A set cut short (a damaged settings table) reads its missing rows as 0 with no unit,
        // so the run goes on and shows the infinite or not-a-number results that follow.
        const bool present = position < set.size();
        const double value = present ? set[position].value : 0.0;
        const std::string_view unit = present ? std::string_view(set[position].unit) : std::string_view();
        inputs.*fields[position].field = convert(value, unit, fields[position].rule);
    }
    return inputs;
}

} // namespace servosel
