/*
 * Describes the motor's electrical constants and torque curves, which follow the motor fields in
 * one shared index space, and checks values entered for them. Each MachineField gives its kind,
 * the MotorElectrical member or MotorRecord curve it reaches, and the rule its value must keep.
 * Pole pairs alone has no double member, so constantValue and setConstant treat a null member as
 * that int.
 */
#include "data/MachineFields.h"

#include "data/MotorFields.h"
#include "i18n/Translate.h"

#include <array>
#include <cmath>

namespace servosel {

namespace {

using Kind = MachineFieldKind;
using Rule = MachineValueRule;

// The order here fixes each field's value index, so reordering shifts indices; each curve has two
// entries sharing one curve member, told apart by kind (points or voltage).
constexpr std::array<MachineField, 12> kMachineFields{{
    {"kt", "Kt", QT_TRANSLATE_NOOP("CatalogueView", "转矩常数Kt(N.m/A)"), Kind::Constant,
     &MotorElectrical::torqueConstant, nullptr, Rule::Positive},
    {"ke", "Ke", QT_TRANSLATE_NOOP("CatalogueView", "反电势常数Ke(V/krpm)"), Kind::Constant,
     &MotorElectrical::backEmfConstant, nullptr, Rule::Positive},
    {"resistance", "R_ohm", QT_TRANSLATE_NOOP("CatalogueView", "线电阻R(Ω)"), Kind::Constant,
     &MotorElectrical::resistance, nullptr, Rule::Positive},
    {"inductance", "L_mH", QT_TRANSLATE_NOOP("CatalogueView", "线电感L(mH)"), Kind::Constant,
     &MotorElectrical::inductance, nullptr, Rule::NonNegative},
    {"polePairs", "pole_pairs", QT_TRANSLATE_NOOP("CatalogueView", "极对数"), Kind::Constant, nullptr, nullptr,
     Rule::WholeCount},
    {"thermalTimeConstant", "tau_min", QT_TRANSLATE_NOOP("CatalogueView", "热时间常数(min)"), Kind::Constant,
     &MotorElectrical::thermalTimeConstant, nullptr, Rule::Positive},
    {"ratedRise", "rise_K", QT_TRANSLATE_NOOP("CatalogueView", "额定温升(K)"), Kind::Constant,
     &MotorElectrical::ratedRise, nullptr, Rule::Positive},
    {"insulationLimit", "insulation_C", QT_TRANSLATE_NOOP("CatalogueView", "绝缘限值(℃)"), Kind::Constant,
     &MotorElectrical::insulationLimit, nullptr, Rule::Positive},
    {"peakCurve", "intermittent", QT_TRANSLATE_NOOP("CatalogueView", "峰值曲线(rpm:N.m;…)"), Kind::CurvePoints,
     nullptr, &MotorRecord::intermittentCurve},
    {"peakCurveVoltage", "intermittent_voltage", QT_TRANSLATE_NOOP("CatalogueView", "峰值曲线电压(V)"),
     Kind::CurveVoltage, nullptr, &MotorRecord::intermittentCurve},
    {"continuousCurve", "continuous", QT_TRANSLATE_NOOP("CatalogueView", "连续曲线(rpm:N.m;…)"), Kind::CurvePoints,
     nullptr, &MotorRecord::continuousCurve},
    {"continuousCurveVoltage", "continuous_voltage", QT_TRANSLATE_NOOP("CatalogueView", "连续曲线电压(V)"),
     Kind::CurveVoltage, nullptr, &MotorRecord::continuousCurve},
}};

} // namespace

std::span<const MachineField> machineFields()
{
    return kMachineFields;
}

std::size_t motorValueCount()
{
    return motorFields().size() + kMachineFields.size();
}

const MachineField* machineFieldAt(std::size_t index)
{
    const std::size_t first = motorFields().size();
    // Example: with 10 motor fields, index 10 gives kMachineFields[0] (kt), 21 gives the last
    // entry, and 9 or 22 give null.
    return index >= first && index < motorValueCount() ? &kMachineFields[index - first] : nullptr;
}

std::size_t motorValueIndex(const MachineField& field)
{
    // The position is taken from the field's address, so `field` must be an entry of
    // machineFields() itself, not a copy.
    return motorFields().size() + static_cast<std::size_t>(&field - kMachineFields.data());
}

std::optional<MachineValueFault> constantFault(MachineValueRule rule, double value)
{
    // Non-finite values fail before any rule, so NaN never reaches the comparisons below, where it
    // would compare false.
    if (!std::isfinite(value))
        return MachineValueFault::NotFinite;
    switch (rule) {
    case Rule::Positive:
        return value > 0.0 ? std::nullopt : std::optional(MachineValueFault::NotPositive);
    case Rule::NonNegative:
        return value >= 0.0 ? std::nullopt : std::optional(MachineValueFault::Negative);
    case Rule::WholeCount:
        // Pole pairs must be a whole number from 1 to kMostPolePairs: 3.0 passes, while 2.5 and 0
        // fail.
        return value >= 1.0 && value <= kMostPolePairs && value == std::floor(value)
                   ? std::nullopt
                   : std::optional(MachineValueFault::NotWholeCount);
    }
    // Reached only by a rule value outside the enumeration.
    return std::nullopt;
}

std::optional<MachineValueFault> curveVoltageFault(double voltage)
{
    return constantFault(Rule::Positive, voltage);
}

std::optional<MachineValueFault> pointSpeedFault(std::span<const TorqueSpeedPoint> before, double speed)
{
    if (const auto fault = constantFault(Rule::NonNegative, speed))
        return fault;
    // Speeds must rise strictly: a point at the same speed as the one before it fails.
    if (!before.empty() && speed <= before.back().speed)
        return MachineValueFault::SpeedNotRising;
    return std::nullopt;
}

std::optional<MachineValueFault> pointTorqueFault(double torque)
{
    return constantFault(Rule::NonNegative, torque);
}

std::optional<MachineValueFault> curvePointsFault(std::span<const TorqueSpeedPoint> points)
{
    if (points.empty())
        return MachineValueFault::NoPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each point is checked against those before it, so the first fault in point order is the
        // one reported.
        if (const auto fault = pointSpeedFault(points.first(i), points[i].speed))
            return fault;
        if (const auto fault = pointTorqueFault(points[i].torque))
            return fault;
    }
    return std::nullopt;
}

double constantValue(const MotorElectrical& constants, const MachineField& field)
{
    // A null number member means pole pairs, stored as an int.
    return field.number ? constants.*field.number : static_cast<double>(constants.polePairs);
}

void setConstant(MotorElectrical& constants, const MachineField& field, double value)
{
    // Other constants are stored as given, unchecked; a pole-pair value breaking its rule is
    // stored as 0.
    if (field.number)
        constants.*field.number = value;
    else
        constants.polePairs = constantFault(field.rule, value) ? 0 : static_cast<int>(value);
}

} // namespace servosel
