#pragma once

#include "data/FileError.h"
#include "data/Result.h"

#include <cstddef>
#include <string>

namespace servosel {

// The range a policy value must lie in: from `low` (excluded unless lowIncluded) to `high`
// (included; infinity for none).
struct PolicyRange {
    double low = 0.0;
    bool lowIncluded = false;
    double high = 0.0;

    bool operator==(const PolicyRange&) const = default;
};

} // namespace servosel

namespace servosel {

// Why a margin policy was refused.
enum class PolicyFault {
    CannotRead,   // the file cannot be read; fileError: why
    TooLarge,     // the file is far larger than any policy
    NotJson,      // line, column: where the parser stopped
    NotObject,    // the policy, or the value of a key that must be a number, is not what it must be
    DuplicateKey, // a key given twice
    UnknownKey,
    NotNumber,    // a value that is not a number
    NotAssignment, // a command-line value that is not NAME=VALUE
    OutOfRange,   // a value outside its key's range (not finite, or beyond its bounds)
};

// The facts of a refusal: what is wrong and where ("rms"; "policy.rms" in a project file; empty
// for the document itself).
struct PolicyError {
    PolicyFault fault = PolicyFault::NotJson;
    std::string place;
    std::size_t line = 0;   // NotJson, from 1
    std::size_t column = 0; // NotJson, from 1
    FileError fileError;    // CannotRead
    PolicyRange range;      // OutOfRange: the key's

    bool operator==(const PolicyError&) const = default;
};

inline PolicyError policyError(PolicyFault fault, std::string place)
{
    PolicyError error;
    error.fault = fault;
    error.place = std::move(place);
    return error;
}

template <typename Value>
using PolicyResult = Result<Value, PolicyError>;

} // namespace servosel
