#pragma once

#include "cycle/CycleError.h"
#include "cycle/DutyCycle.h"
#include "data/MechanismKind.h"
#include "data/SizingInputs.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace servosel {

// The rules of the duty-cycle window, free of widgets: the columns of its segment list, what a
// cell shows, how an edited text is stored, and the segments its buttons add.

// The duty cycle of the main window's session and the motor its chart shows. Both belong to the
// kind: choosing a kind starts an empty cycle.
struct CycleSession {
    DutyCycle cycle;
    std::optional<std::size_t> pickedMotor; // the motor's index in the catalogue

    bool operator==(const CycleSession&) const = default;
};

// A column of the segment list: its title with the unit (as written; shown through the
// translation of context "CycleEditing"), and the cycle file's key it edits.
// The first column shows the segment's type and edits nothing (an empty key).
struct SegmentColumn {
    std::string_view title;
    std::string_view key;
};

// The columns for a mechanism of `kind`: payload and force only on the ball screw and the rack.
std::vector<SegmentColumn> segmentColumns(MechanismKind kind);

// What a cell of the segment list holds.
struct SegmentCell {
    bool editable = false;             // the segment has this key
    std::optional<double> value;       // the segment's own value; empty when it follows the table
    std::optional<double> tableValue;  // what an empty cell takes from the parameter table
};

SegmentCell segmentCell(const CycleSegment& segment, std::string_view key, const SizingInputs& table);

// Stores an edited text into `key` of segment `index`. An empty text lets a key that follows the
// table follow it again and sets smoothing and payload to 0; a move's distance and a dwell's
// time must be given. A refused text leaves the cycle as it was; the error names its place as
// the cycle file's reader does ("segments[2].accel: must be greater than 0").
std::optional<CycleError> editSegmentCell(DutyCycle& cycle, std::size_t index, std::string_view key,
                                          std::string_view text, MechanismKind kind);

// The same for the axis's "angle" and "counterweight"; an empty text is 0.
std::optional<CycleError> editAxisValue(CycleAxis& axis, std::string_view key, std::string_view text,
                                        MechanismKind kind);
double axisValue(const CycleAxis& axis, std::string_view key);

// A move to go in at `index`: as long as the table's stroke and, on the ball screw and the rack,
// back the way the move before it went, so that moves added one after the other return; its
// speed, ramps and force follow the table.
CycleMove newMove(const DutyCycle& cycle, std::size_t index, MechanismKind kind, const SizingInputs& table);

// A dwell as long as the table's standstill time tS.
CycleDwell newDwell(const SizingInputs& table);

} // namespace servosel
