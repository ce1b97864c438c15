#pragma once

#include "data/MotorCatalogue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// What is wrong with one value of a motor the user enters.
enum class MotorCheck {
    EmptyModel,          // a model text is empty
    ModelControlCharacter, // a model text holds a control character (a line break, a tab, NUL, ESC...)
    ModelTooLong,        // a model text is longer than kMaxModelCharacters
    NotFinite,           // a number is infinite or not a number
    Subnormal,           // a number too close to 0 for a double to hold it at full precision
    NotPositive,         // a rating is zero or below
    Negative,            // a value that may be zero is below it
    MaxTorqueBelowRated, // the maximum torque is below the rated torque
    MaxSpeedBelowRated,  // the maximum speed is below the rated speed
    PairTaken,           // the drive/motor model pair is already in a catalogue
    NotWholeCount,       // pole pairs that are no whole number from 1 to kMostPolePairs
    SpeedNotRising,      // a point of a curve not faster than the one before it
    NoPoints,            // a curve without points
};

// A model names a motor on one line of a list, a report or a CSV cell.
constexpr std::size_t kMaxModelCharacters = 64;

// A text as every entry takes it — a model, a CSV cell or header, a number typed — without the
// blanks (spaces and tabs) around it.
std::string trimmedBlanks(std::string_view text);

// One refused value: the record's place in the list checked, the field's index in the list of a
// motor's values (motorFields(), then machineFields()).
struct MotorFault {
    std::size_t record = 0;
    std::size_t field = 0;
    MotorCheck check = MotorCheck::EmptyModel;

    bool operator==(const MotorFault&) const = default;
};

// Every fault of `candidates`, record by record: each value against its field's rule (the
// constants and curves, where a motor has them, against the rules of machine values),
// the maximum ratings against the rated ones, and each model pair against the pairs of `taken`
// and of the candidates before it. Model texts are compared as they are.
std::vector<MotorFault> checkMotors(const MotorList& candidates, const MotorList& taken);

} // namespace servosel
