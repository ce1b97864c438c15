#pragma once

#include <string>
#include <string_view>

namespace servosel {

// The mechanism the user sizes. The values are those of the kind buttons "1" to "4";
// None means that no parameter set is loaded.
enum class MechanismKind : int {
    None = 0,
    BallScrew = 1,
    RackPinion = 2,
    Roller = 3,
    Conveyor = 4,
};

constexpr int kKindCount = 4;

// 1 to 4 become their kind, anything else None.
MechanismKind kindFromNumber(int number);

// 0 for None, 1 to 4 otherwise; the index into per-kind arrays is kindNumber(kind) - 1.
constexpr int kindNumber(MechanismKind kind) { return static_cast<int>(kind); }

constexpr bool isMechanism(MechanismKind kind)
{
    return kind >= MechanismKind::BallScrew && kind <= MechanismKind::Conveyor;
}

// The caption shown in the kind box ("滚珠导螺", ...); empty for None.
std::string kindCaption(MechanismKind kind);

// The settings table that holds the kind's default set; empty for None.
std::string_view kindTable(MechanismKind kind);

// The picture of the mechanism ("Data/1.JPG", ...), relative to the data folder's parent;
// empty for None.
std::string_view kindPicture(MechanismKind kind);

} // namespace servosel
