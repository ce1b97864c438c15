#pragma once

#include <optional>
#include <variant>
#include <vector>

namespace servosel {

// A machine's working cycle as the user writes it: an ordered list of moves and dwells on the
// mechanism of the parameter table, in the units of the cycle file. A key left out stays
// empty here, so that it keeps following the table when the table changes.

// One move from standstill to standstill.
struct CycleMove {
    double distance = 0.0;                // mm, signed: positive is forward (up on an inclined axis)
    std::optional<double> speed;          // m/min, the move's speed limit; empty: the table's V
    std::optional<double> accelTime;      // s; empty: the table's tA
    std::optional<double> decelTime;      // s; empty: the table's tD
    double smoothing = 0.0;               // share of each ramp spent changing the acceleration, 0 to 1
    double payload = 0.0;                 // kg carried during this move only
    std::optional<double> force;          // N against the motion; empty: the table's F

    bool operator==(const CycleMove&) const = default;
};

// Standstill.
struct CycleDwell {
    double duration = 0.0; // s

    bool operator==(const CycleDwell&) const = default;
};

using CycleSegment = std::variant<CycleMove, CycleDwell>;

// The axis the cycle runs on. Angle and counterweight belong to the ball screw and the rack;
// the conveyor keeps the incline of its own table.
struct CycleAxis {
    double angle = 0.0;         // degrees to the horizontal, -90 to 90
    double counterweight = 0.0; // kg
    bool brakeInDwell = false;  // a holding brake carries the load while standing

    bool operator==(const CycleAxis&) const = default;
};

struct DutyCycle {
    CycleAxis axis;
    std::vector<CycleSegment> segments;

    bool operator==(const DutyCycle&) const = default;
};

} // namespace servosel
