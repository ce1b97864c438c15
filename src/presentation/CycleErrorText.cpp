#include "presentation/CycleErrorText.h"

#include "data/NumberText.h"
#include "presentation/FileErrorText.h"

namespace servosel {

namespace {

std::string_view typeText(JsonType type)
{
    switch (type) {
    case JsonType::Number: return "a number";
    case JsonType::Boolean: return "true or false";
    case JsonType::Object: return "an object";
    case JsonType::Array: return "an array";
    }
    return {};
}

std::string faultText(const CycleError& error)
{
    switch (error.fault) {
    case CycleFault::CannotRead:
        return "cannot be read (" + fileErrorText(error.fileError) + ")";
    case CycleFault::TooLarge:
        return "too large for a cycle file";
    case CycleFault::NotJson:
        return "not valid JSON";
    case CycleFault::TooDeep:
        return "nested too deeply";
    case CycleFault::DuplicateKey:
        return "given twice";
    case CycleFault::UnknownKey:
        return "unknown key";
    case CycleFault::NotInDwell:
        return "not allowed in a dwell";
    case CycleFault::WrongType:
        return "must be " + std::string(typeText(error.expected));
    case CycleFault::Missing:
        return "missing";
    case CycleFault::MoveOrDwell:
        return "must have either \"move\" or \"dwell\"";
    case CycleFault::NotFinite:
        return "must be a finite number";
    case CycleFault::NotPositive:
        return "must be greater than 0";
    case CycleFault::Negative:
        return "must be 0 or more";
    case CycleFault::Zero:
        return "must not be 0";
    case CycleFault::OutOfRange:
        return "must be from " + formatNumber(error.low) + " to " + formatNumber(error.high);
    case CycleFault::SizeOutOfRange:
        return "must be from " + formatNumber(error.low) + " to " + formatNumber(error.high) + " in size, either sign";
    case CycleFault::NotForKind:
        return "only for the ball screw and the rack and pinion";
    case CycleFault::BackwardOnKind:
        return "must be greater than 0: the roller and the conveyor move forward only";
    case CycleFault::NoMove:
        return "must hold at least one move";
    }
    return {};
}

} // namespace

std::string cycleErrorText(const CycleError& error)
{
    std::string place = error.place.empty() ? std::string("top level") : error.place;
    if (error.fault == CycleFault::NotJson)
        place = "line " + std::to_string(error.line) + ", column " + std::to_string(error.column);
    std::string text = place + ": " + faultText(error);
    if (!error.tableRow.empty())
        text += " (taken from the table's " + error.tableRow + ")";
    return text;
}

} // namespace servosel
