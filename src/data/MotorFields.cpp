/*
 * Describes each Motor_PARAM column once: its JSON/CSV key, its column name, the MotorRecord
 * member it fills and the rule a user-entered value must meet. motorFromCells walks this table to
 * map a cell index to a member, so the entry order must match the table's columns.
 */
#include "data/MotorFields.h"

#include <array>

namespace servosel {

namespace {

using Rule = MotorValueRule;

// Each entry sets exactly one of the text and number member pointers, since motorFromCells uses
// number whenever text is null. The model texts must stay at indices 0 and 1 for kMotorModelField.
constexpr std::array<MotorField, 18> kMotorFields{{
    {"driveModel", "drive_model", &MotorRecord::driveModel, nullptr, Rule::ModelText},
    {"motorModel", "motor_model", &MotorRecord::motorModel, nullptr, Rule::ModelText},
    {"power", "power_kW", nullptr, &MotorRecord::power, Rule::Positive},
    {"ratedTorque", "rated_torque", nullptr, &MotorRecord::ratedTorque, Rule::Positive},
    {"maxTorque", "max_torque", nullptr, &MotorRecord::maxTorque, Rule::Positive},
    {"ratedSpeed", "rated_speed", nullptr, &MotorRecord::ratedSpeed, Rule::Positive},
    {"maxSpeed", "max_speed", nullptr, &MotorRecord::maxSpeed, Rule::Positive},
    {"rotorInertia", "rotor_inertia", nullptr, &MotorRecord::rotorInertia, Rule::Positive},
    {"capacitorEnergy", "capacitor_J", nullptr, &MotorRecord::capacitorEnergy, Rule::NonNegative},
    {"flange", "flange_mm", nullptr, &MotorRecord::flange, Rule::Positive},
    {"Trms", "Trms", nullptr, &MotorRecord::Trms, Rule::Finite},
    {"TA", "TA", nullptr, &MotorRecord::TA, Rule::Finite},
    {"TD", "TD", nullptr, &MotorRecord::TD, Rule::Finite},
    {"Pr", "Pr", nullptr, &MotorRecord::Pr, Rule::Finite},
    {"EA", "EA", nullptr, &MotorRecord::EA, Rule::Finite},
    {"ED", "ED", nullptr, &MotorRecord::ED, Rule::Finite},
    {"EE", "EE", nullptr, &MotorRecord::EE, Rule::Finite},
    {"ER", "ER", nullptr, &MotorRecord::ER, Rule::Finite},
}};

} // namespace

std::span<const MotorField> motorFields()
{
    return kMotorFields;
}

} // namespace servosel
