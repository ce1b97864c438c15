#pragma once

#include "data/MotorCatalogue.h"

#include <span>
#include <string_view>

namespace servosel {

// What a value of a motor record may be, for the records a user enters.
enum class MotorValueRule {
    ModelText,   // a model name: not empty
    Positive,    // a rating the sizing divides by or compares with: finite and above zero
    NonNegative, // finite, zero allowed (a drive that stores no braking energy)
    Finite,      // a value a run writes over: any finite number
};

// One column of Motor_PARAM and the record's member it fills.
struct MotorField {
    std::string_view key;    // the field's name in the command line's JSON and in CSV headers
    std::string_view column; // the column's name in Motor_PARAM
    std::string MotorRecord::*text = nullptr;
    double MotorRecord::*number = nullptr;
    MotorValueRule rule = MotorValueRule::Finite;
};

// The 18 columns of Motor_PARAM, in the table's order: the two model texts, then the numbers.
std::span<const MotorField> motorFields();

// The index in motorFields() of the motor model, where a model pair that is already taken is
// reported.
inline constexpr std::size_t kMotorModelField = 1;

} // namespace servosel
