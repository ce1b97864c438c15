/*
 * Holds the tables of number keys for a move, a dwell and the axis. Each entry gives the key's
 * bound and machine scale, whether only the ball screw and the rack take it, and whether it must
 * be given. It also names the member it fills: a plain value, or an optional one that a
 * parameter-table row fills when left out. The reader, writer and planner walk these tables
 * through the span accessors. checkBound tests a value against its bound before its scale, so a
 * number that is not finite or has the wrong sign is reported before a size fault. The caller sets
 * the fault's place with joinPlace and segmentPlace.
 */
#include "cycle/CycleKeys.h"

#include <cmath>

namespace servosel {

namespace {

constexpr double kSecondsPerMinute = 60;

// The scales, one per kind of quantity, in the cycle's units; the README lists them.
constexpr MachineScale kDistanceScale{1e-6, 1e7};    // mm: a nanometre to ten kilometres
constexpr MachineScale kSpeedScale{1e-6, 1e5};       // m/min
constexpr MachineScale kRampScale{1e-6, 1e4};        // s
constexpr MachineScale kFractionScale{0.0, 1.0};
constexpr MachineScale kMassScale{0.0, 1e6};         // kg: up to a thousand tonnes
constexpr MachineScale kForceScale{0.0, 1e8};        // N
constexpr MachineScale kDwellScale{0.0, 1e6};        // s: eleven days
constexpr MachineScale kAngleScale{0.0, 90.0};       // °

// The move key comes first and is required. Speed, accel, decel and force are optional members;
// when left out, each is filled from the table row named beside it, through its lambda. Smoothing
// and payload are plain values, 0 when left out.
constexpr CycleKey<CycleMove> kMoveKeys[] = {
    {"move", ValueBound::Distance, kDistanceScale, false, true, &CycleMove::distance},
    {"speed", ValueBound::Positive, kSpeedScale, false, false, nullptr, &CycleMove::speed, "V",
     // The table holds m/s, the cycle m/min.
     [](const SizingInputs& in) { return in.V * kSecondsPerMinute; }},
    {"accel", ValueBound::Positive, kRampScale, false, false, nullptr, &CycleMove::accelTime, "tA",
     [](const SizingInputs& in) { return in.tA; }},
    {"decel", ValueBound::Positive, kRampScale, false, false, nullptr, &CycleMove::decelTime, "tD",
     [](const SizingInputs& in) { return in.tD; }},
    {"smoothing", ValueBound::Fraction, kFractionScale, false, false, &CycleMove::smoothing},
    {"payload", ValueBound::NotNegative, kMassScale, true, false, &CycleMove::payload},
    {"force", ValueBound::Any, kForceScale, true, false, nullptr, &CycleMove::force, "F",
     [](const SizingInputs& in) { return in.F; }},
};

constexpr CycleKey<CycleDwell> kDwellKeys[] = {
    {"dwell", ValueBound::NotNegative, kDwellScale, false, true, &CycleDwell::duration},
};

constexpr CycleKey<CycleAxis> kAxisNumberKeys[] = {
    {"angle", ValueBound::Angle, kAngleScale, true, false, &CycleAxis::angle},
    {"counterweight", ValueBound::NotNegative, kMassScale, true, false, &CycleAxis::counterweight},
};

// The fault of a value, within its bound, whose size no machine has.
std::optional<CycleError> checkScale(double value, ValueBound bound, MachineScale scale)
{
    // The scale bounds the magnitude, so a move of -0.5 mm is checked as 0.5 against 1e-6 to 1e7.
    const double size = std::fabs(value);
    // Zero may skip the scale's lower limit only where the bound allows zero. A Positive or
    // Distance value of 0 never gets here, because checkBound runs checkWithinBound first.
    const bool mayBeZero = bound != ValueBound::Positive && bound != ValueBound::Distance;
    if ((size == 0 && mayBeZero) || (size >= scale.smallest && size <= scale.largest))
        return std::nullopt;
    // A signed value's limits apply to its size, so its fault is SizeOutOfRange. For example, a
    // force of -2e8 N fails with low 0 and high 1e8.
    const bool signedValue = bound == ValueBound::Any || bound == ValueBound::Distance;
    CycleError error = cycleError(signedValue ? CycleFault::SizeOutOfRange : CycleFault::OutOfRange, {});
    error.low = scale.smallest;
    error.high = scale.largest;
    return error;
}

std::optional<CycleError> checkWithinBound(double value, ValueBound bound, MechanismKind kind)
{
    // This runs first because NaN fails every comparison. Without it, a NaN would pass an Any
    // bound, and an infinite value would pass NotNegative.
    if (!std::isfinite(value))
        return cycleError(CycleFault::NotFinite, {});
    const auto within = [&](double low, double high) -> std::optional<CycleError> {
        if (value >= low && value <= high)
            return std::nullopt;
        CycleError error = cycleError(CycleFault::OutOfRange, {});
        error.low = low;
        error.high = high;
        return error;
    };
    switch (bound) {
    case ValueBound::Any:
        return std::nullopt;
    case ValueBound::Positive:
        if (value > 0)
            return std::nullopt;
        return cycleError(CycleFault::NotPositive, {});
    case ValueBound::NotNegative:
        if (value >= 0)
            return std::nullopt;
        return cycleError(CycleFault::Negative, {});
    case ValueBound::Distance:
        if (value == 0)
            return cycleError(CycleFault::Zero, {});
        // A backward move is refused only on the roller and the conveyor. A ball screw may move
        // -300 mm.
        if (value < 0 && movesForwardOnly(kind))
            return cycleError(CycleFault::BackwardOnKind, {});
        return std::nullopt;
    case ValueBound::Fraction:
        return within(0, 1);
    case ValueBound::Angle:
        return within(-90, 90);
    }
    // Reached only by a value outside the enumerators.
    return std::nullopt;
}

} // namespace

std::span<const CycleKey<CycleMove>> moveKeys()
{
    return kMoveKeys;
}

std::span<const CycleKey<CycleDwell>> dwellKeys()
{
    return kDwellKeys;
}

std::span<const CycleKey<CycleAxis>> axisNumberKeys()
{
    return kAxisNumberKeys;
}

bool isLinearAxis(MechanismKind kind)
{
    return kind == MechanismKind::BallScrew || kind == MechanismKind::RackPinion;
}

bool movesForwardOnly(MechanismKind kind)
{
    return kind == MechanismKind::Roller || kind == MechanismKind::Conveyor;
}

std::string joinPlace(const std::string& place, std::string_view key)
{
    // An empty place gives the bare key, so a fault on a top-level key reads as just its name.
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

std::string segmentPlace(std::size_t index)
{
    return std::string(kSegmentsKey) + "[" + std::to_string(index) + "]";
}

std::optional<CycleError> checkBound(double value, ValueBound bound, MachineScale scale, MechanismKind kind)
{
    // The bound is checked first, so a dwell of -1 s reports Negative, not a size fault.
    if (auto problem = checkWithinBound(value, bound, kind))
        return problem;
    return checkScale(value, bound, scale);
}

} // namespace servosel
