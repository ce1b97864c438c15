#include "presentation/PolicyErrorText.h"

#include "data/NumberText.h"
#include "policy/MarginPolicy.h"
#include "presentation/FileErrorText.h"

#include <cmath>

namespace servosel {

namespace {

std::string rangeText(const PolicyRange& range)
{
    std::string text = range.lowIncluded ? "must be at least " + formatNumber(range.low)
                                         : "must be greater than " + formatNumber(range.low);
    if (std::isfinite(range.high))
        text += " and at most " + formatNumber(range.high);
    return text;
}

// "rms, peak, speed, inertia, ambient or resistorFactor"
std::string keyNames()
{
    const auto keys = policyKeys();
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i)
        text += (i == 0 ? "" : i + 1 == keys.size() ? " or " : ", ") + std::string(keys[i].name);
    return text;
}

std::string faultText(const PolicyError& error)
{
    switch (error.fault) {
    case PolicyFault::CannotRead: return "cannot be read (" + fileErrorText(error.fileError) + ")";
    case PolicyFault::TooLarge: return "too large for a policy file";
    case PolicyFault::NotJson: return "not valid JSON";
    case PolicyFault::NotObject: return "must be an object";
    case PolicyFault::DuplicateKey: return "given twice";
    case PolicyFault::UnknownKey: return "unknown key: use " + keyNames();
    case PolicyFault::NotNumber: return "must be a number";
    case PolicyFault::NotAssignment: return "expected NAME=VALUE";
    case PolicyFault::OutOfRange: return rangeText(error.range);
    }
    return {};
}

} // namespace

std::string policyErrorText(const PolicyError& error)
{
    std::string place = error.place.empty() ? std::string("top level") : error.place;
    if (error.fault == PolicyFault::NotJson)
        place = "line " + std::to_string(error.line) + ", column " + std::to_string(error.column);
    return place + ": " + faultText(error);
}

} // namespace servosel
