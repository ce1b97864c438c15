#pragma once

#include "inertia/InertiaShapes.h"
#include "data/MechanismKind.h"
#include "data/ParameterSet.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace servosel::cli {

// Bad input on the command line: one line on standard error, exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "1" to "4" or "ball-screw", "rack-pinion", "roller", "conveyor".
MechanismKind parseKind(std::string_view text);

// "1" to "7".
InertiaShape parseShape(std::string_view text);

// A number as a whole text ("30", "-5", "2.5e-3"); nothing for anything else.
std::optional<double> parseWholeNumber(std::string_view text);

// Why parseWholeNumber gave nothing for the text, in the language in use: "is out of range" for a
// decimal number beyond what a double holds ("1e309", "1e-400"), else "is not a number".
std::string numberRefusal(std::string_view text);

// "the value of NAME is not a number: 'TEXT'", in the language in use, for a value given as `text`
// that parseWholeNumber refused.
std::string valueRefusal(std::string_view name, std::string_view text);

// The row a NAME of --set/--unit means: the name as the table shows it, or a 0-based index.
std::size_t findRow(const ParameterSet& set, std::string_view name);

// "NAME=VALUE" split at the first '='.
std::pair<std::string, std::string> splitAssignment(std::string_view text);

// "V,V,..." split at the commas.
std::vector<std::string> splitList(std::string_view text);

} // namespace servosel::cli
