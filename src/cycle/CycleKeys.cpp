#include "cycle/CycleKeys.h"

#include <cmath>

namespace servosel {

namespace {

constexpr double kSecondsPerMinute = 60;

constexpr CycleKey<CycleMove> kMoveKeys[] = {
    {"move", ValueBound::Distance, false, true, &CycleMove::distance},
    {"speed", ValueBound::Positive, false, false, nullptr, &CycleMove::speed, "V",
     // The table holds m/s, the cycle m/min.
     [](const SizingInputs& in) { return in.V * kSecondsPerMinute; }},
    {"accel", ValueBound::Positive, false, false, nullptr, &CycleMove::accelTime, "tA",
     [](const SizingInputs& in) { return in.tA; }},
    {"decel", ValueBound::Positive, false, false, nullptr, &CycleMove::decelTime, "tD",
     [](const SizingInputs& in) { return in.tD; }},
    {"smoothing", ValueBound::Fraction, false, false, &CycleMove::smoothing},
    {"payload", ValueBound::NotNegative, true, false, &CycleMove::payload},
    {"force", ValueBound::Any, true, false, nullptr, &CycleMove::force, "F",
     [](const SizingInputs& in) { return in.F; }},
};

constexpr CycleKey<CycleDwell> kDwellKeys[] = {
    {"dwell", ValueBound::NotNegative, false, true, &CycleDwell::duration},
};

constexpr CycleKey<CycleAxis> kAxisNumberKeys[] = {
    {"angle", ValueBound::Angle, true, false, &CycleAxis::angle},
    {"counterweight", ValueBound::NotNegative, true, false, &CycleAxis::counterweight},
};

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
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

std::string segmentPlace(std::size_t index)
{
    return std::string(kSegmentsKey) + "[" + std::to_string(index) + "]";
}

std::optional<CycleError> checkBound(double value, ValueBound bound, MechanismKind kind)
{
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
        if (value < 0 && movesForwardOnly(kind))
            return cycleError(CycleFault::BackwardOnKind, {});
        return std::nullopt;
    case ValueBound::Fraction:
        return within(0, 1);
    case ValueBound::Angle:
        return within(-90, 90);
    }
    return std::nullopt;
}

} // namespace servosel
