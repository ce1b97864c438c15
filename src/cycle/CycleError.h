#pragma once

#include "FileError.h"
#include "Result.h"

#include <string>

namespace servosel {

// Why a cycle was refused.
enum class CycleFault {
    CannotRead,        // the file cannot be read; fileError: why
    TooLarge,          // the file is far larger than any cycle
    NotJson,           // place: "line L, column C"
    TooDeep,           // arrays or objects nested far deeper than a cycle's
    DuplicateKey,      // a key given twice in one object
    UnknownKey,
    NotInDwell,        // a move's key in a dwell
    WrongType,         // detail: what it must be ("a number", "an object", ...)
    Missing,           // a required key
    MoveOrDwell,       // a segment is neither a move nor a dwell, or both
    NotFinite,         // a number beyond the range of a double
    NotPositive,       // must be greater than 0
    Negative,          // must be 0 or more
    Zero,              // must not be 0
    OutOfRange,        // must lie within [low, high]
    NotForKind,        // angle, counterweight, payload or force on the roller or the conveyor
    BackwardOnKind,    // a negative move on the roller or the conveyor
    NoMove,            // a cycle without a single move
};

// The facts of a refusal: what is wrong and where, as a path into the cycle file
// ("segments[2].accel"; empty for the document itself).
struct CycleError {
    CycleFault fault = CycleFault::NotJson;
    std::string place;
    std::string detail;
    double low = 0.0;  // OutOfRange
    double high = 0.0; // OutOfRange
    // The value was not in the cycle but taken from this row of the parameter table ("tA").
    std::string tableRow;
    FileError fileError; // CannotRead

    bool operator==(const CycleError&) const = default;
};

inline CycleError cycleError(CycleFault fault, std::string place, std::string detail = {})
{
    CycleError error;
    error.fault = fault;
    error.place = std::move(place);
    error.detail = std::move(detail);
    return error;
}

// A cycle value, or why there is none.
template <typename Value>
using CycleResult = Result<Value, CycleError>;

} // namespace servosel
