#pragma once

#include "cycle/CycleError.h"
#include "cycle/DutyCycle.h"
#include "data/MechanismKind.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace servosel {

// The cycle file (JSON, UTF-8):
//   {"axis": {"angle": 90, "counterweight": 5, "brakeInDwell": false},
//    "segments": [
//      {"move": 300, "speed": 20, "accel": 0.1, "decel": 0.1, "smoothing": 0.5, "payload": 2, "force": 0},
//      {"dwell": 0.4},
//      {"move": -300}]}
// A move's keys beside "move" may be left out; "axis" and its keys may be left out.

// A cycle of 100 000 segments takes about 10 MB; anything far larger is not a cycle file.
inline constexpr std::uintmax_t kMaxCycleFileBytes = 64 * 1024 * 1024;

// Reads a cycle for a mechanism of `kind`, refusing the whole text at the first fault: not
// JSON, a key given twice, an unknown key, a value of the wrong type, a number out of range,
// a segment that is not exactly one of a move and a dwell, no move at all, a negative move on
// the roller or the conveyor, an angle, counterweight, payload or force on them.
CycleResult<DutyCycle> cycleFromJson(std::string_view text, MechanismKind kind);

// The cycle as the reader takes it, one segment a line; keys at their default or following
// the table are left out, so the text reads back to the same cycle.
std::string cycleToJson(const DutyCycle& cycle);

// cycleFromJson on a file's content; a file that cannot be read or is larger than
// kMaxCycleFileBytes is refused with the path as the place.
CycleResult<DutyCycle> openCycleFile(const std::string& path, MechanismKind kind);

} // namespace servosel
