#pragma once

#include "data/MechanismKind.h"
#include "data/MechanismRows.h"
#include "data/Result.h"
#include "data/SettingsDatabase.h"

#include <string>
#include <vector>

namespace servosel {

// One parameter of a mechanism: the value is in the unit of the row, exactly as entered.
struct ParamRow {
    std::string name;
    double value = 0.0;
    std::string unit; // at most kMaxUnitBytes bytes
    std::string description;

    bool operator==(const ParamRow&) const = default;
};

// The rows of one kind, in the order of its settings table; the engine reads them by position.
using ParameterSet = std::vector<ParamRow>;

// Unit texts are kept to 79 bytes, the size of the buffer the settings files were made for.
constexpr std::size_t kMaxUnitBytes = 79;

// Sets the descriptions and fixed names of the kind's rows by position; rows beyond the kind's
// table, and every row when the kind is None, are left as they are. Idempotent.
void applyRowTexts(ParameterSet& set, MechanismKind kind);

// The rows of the kind's settings table, with the fixed texts applied.
Result<ParameterSet, DatabaseError> loadParameterSet(const std::string& databasePath, MechanismKind kind);

} // namespace servosel
