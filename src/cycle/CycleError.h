#pragma once

#include "data/FileError.h"
#include "data/Result.h"

#include <cstddef>
#include <string>

namespace servosel {

// What a value of the cycle file must be.
enum class JsonType { Number, Boolean, Object, Array };

// Why a cycle was refused.
enum class CycleFault {
    CannotRead,        // the file cannot be read; fileError: why
    TooLarge,          // the file is far larger than any cycle
    NotJson,           // line, column: where the parser stopped
    TooDeep,           // arrays or objects nested far deeper than a cycle's
    DuplicateKey,      // a key given twice in one object
    UnknownKey,
    NotInDwell,        // a move's key in a dwell
    WrongType,         // expected: what it must be
    Missing,           // a required key
    MoveOrDwell,       // a segment is neither a move nor a dwell, or both
    NotFinite,         // a number beyond the range of a double
    NotPositive,       // must be greater than 0
    Negative,          // must be 0 or more
    Zero,              // must not be 0
    OutOfRange,        // must lie within [low, high]
    SizeOutOfRange,    // a signed value whose size must lie within [low, high]
    NotForKind,        // angle, counterweight, payload or force on the roller or the conveyor
    BackwardOnKind,    // a negative move on the roller or the conveyor
    NoMove,            // a cycle without a single move
};

// The facts of a refusal: what is wrong and where, as a path into the cycle file
// ("segments[2].accel"; empty for the document itself, and for text that is not JSON).
struct CycleError {
    CycleFault fault = CycleFault::NotJson;
    std::string place;
    std::size_t line = 0;                 // NotJson, from 1
    std::size_t column = 0;               // NotJson, from 1
    JsonType expected = JsonType::Number; // WrongType
    double low = 0.0;                     // OutOfRange, SizeOutOfRange
    double high = 0.0;                    // OutOfRange, SizeOutOfRange
    // The value was not in the cycle but taken from this row of the parameter table ("tA").
    std::string tableRow;
    FileError fileError; // CannotRead

    bool operator==(const CycleError&) const = default;
};

inline CycleError cycleError(CycleFault fault, std::string place)
{
    CycleError error;
    error.fault = fault;
    error.place = std::move(place);
    return error;
}

inline CycleError wrongType(std::string place, JsonType expected)
{
    CycleError error = cycleError(CycleFault::WrongType, std::move(place));
    error.expected = expected;
    return error;
}

// A cycle value, or why there is none.
template <typename Value>
using CycleResult = Result<Value, CycleError>;

} // namespace servosel
