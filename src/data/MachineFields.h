#pragma once

#include "data/MotorCatalogue.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace servosel {

// What a motor's data sheet adds to its ratings, field by field: its electrical and thermal
// constants and its two curves, each curve as its points and the voltage they were drawn at.
// The settings database's machine tables, the user's catalogue file, its CSV files and the
// command line all read and check these values by this one list and these rules.

enum class MachineFieldKind {
    Constant,     // a number of MotorElectrical
    CurvePoints,  // the points of a curve
    CurveVoltage, // the voltage a curve was drawn at
};

// What a constant may be.
enum class MachineValueRule {
    Positive,    // finite and above zero
    NonNegative, // finite, zero allowed (a winding whose inductance is not given)
    WholeCount,  // a whole number from 1 to kMostPolePairs
};

inline constexpr int kMostPolePairs = 1000;

struct MachineField {
    std::string_view key;   // the field's name in the command line and CSV headers
    std::string_view column; // the column's name in the machine tables ("Kt"), the curve's name for a curve
    const char* title;      // the column's title, marked for translation in the context "CatalogueView"
    MachineFieldKind kind = MachineFieldKind::Constant;
    double MotorElectrical::*number = nullptr; // a constant other than the pole pairs
    std::optional<TorqueCurve> MotorRecord::*curve = nullptr;
    MachineValueRule rule = MachineValueRule::Positive;
};

// The constants in the order of the settings database's Motor_ELECTRICAL, then the intermittent
// curve's points and voltage, then the continuous curve's.
std::span<const MachineField> machineFields();

// A motor's values are numbered as one list: motorFields() first, then machineFields().
std::size_t motorValueCount();
// The machine field at `index` of that list, or none for a field of motorFields().
const MachineField* machineFieldAt(std::size_t index);
// The place in that list of a machine field.
std::size_t motorValueIndex(const MachineField& field);

// What breaks a rule of the machine values.
enum class MachineValueFault {
    NotFinite,
    NotPositive,
    Negative,
    NotWholeCount,   // pole pairs that are no whole number from 1 to kMostPolePairs
    SpeedNotRising,  // a point of a curve not faster than the one before it
    NoPoints,        // a curve without points
};

std::optional<MachineValueFault> constantFault(MachineValueRule rule, double value);
// The supply voltage a curve was drawn at: finite and positive.
std::optional<MachineValueFault> curveVoltageFault(double voltage);
// A point's speed after the points `before`: finite, not below 0, faster than the last of them.
std::optional<MachineValueFault> pointSpeedFault(std::span<const TorqueSpeedPoint> before, double speed);
// A point's torque: finite, not below 0.
std::optional<MachineValueFault> pointTorqueFault(double torque);
// The first fault of a curve's points, in order.
std::optional<MachineValueFault> curvePointsFault(std::span<const TorqueSpeedPoint> points);

// A constant's value as a number (the pole pairs too), and its setting; pole pairs that are no
// whole count are set as 0, which the checks refuse.
double constantValue(const MotorElectrical& constants, const MachineField& field);
void setConstant(MotorElectrical& constants, const MachineField& field, double value);

} // namespace servosel
