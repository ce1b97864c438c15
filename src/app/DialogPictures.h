#pragma once

#include "MechanismKind.h"

#include <string_view>

namespace servosel {

// The picture shown under the count box once a calculation has run.
inline constexpr std::string_view kResultPicture = "Data/1.PNG";

// The mechanism picture of a kind; empty for None.
constexpr std::string_view kindPicture(MechanismKind kind)
{
    switch (kind) {
    case MechanismKind::BallScrew:
        return "Data/1.JPG";
    case MechanismKind::RackPinion:
        return "Data/2.JPG";
    case MechanismKind::Roller:
        return "Data/3.jpg";
    case MechanismKind::Conveyor:
        return "Data/4.JPG";
    case MechanismKind::None:
        break;
    }
    return {};
}

} // namespace servosel
