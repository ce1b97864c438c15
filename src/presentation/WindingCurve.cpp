#include "presentation/WindingCurve.h"

#include "motordrive/WindingTemperature.h"

#include <algorithm>

namespace servosel {

namespace {

constexpr double kSecondsPerMinute = 60.0;
// Points a chart line carries at most; a long run from cold keeps two a cycle of some cycles.
constexpr std::size_t kMaxPoints = 2000;

// Cycles shown: those until steady and a quarter more, so that the flat end shows as flat.
std::int64_t cyclesShown(std::int64_t cyclesToSteady)
{
    return cyclesToSteady + std::max<std::int64_t>(1, cyclesToSteady / 4);
}

} // namespace

std::optional<WindingCurve> windingCurve(const MotorMachine& motor, std::span<const OperatingPiece> cycle,
                                         double ambientC, double thermalMargin)
{
    if (!motor.electrical || cycle.empty())
        return std::nullopt;
    const MotorElectrical& constants = *motor.electrical;
    const SteadyWinding steady = steadyWinding(cycle, windingHeatingOf(constants, motor.ratings.ratedTorque));

    WindingCurve curve;
    curve.ambient = ambientC;
    curve.insulationLimit = constants.insulationLimit;
    curve.allowed = constants.insulationLimit - thermalMargin;
    curve.cyclesToSteady = steady.cyclesToSteady;
    const std::int64_t cycles = cyclesShown(steady.cyclesToSteady);
    for (const TemperaturePoint& point : windingRiseFromCold(steady, cycles, kMaxPoints))
        curve.temperature.push_back({point.time / kSecondsPerMinute, ambientC + point.rise});
    const double lastStart = static_cast<double>(cycles - 1) * steady.cycleTime;
    curve.steadyPeak = {(lastStart + steady.peak.time) / kSecondsPerMinute, ambientC + steady.peak.rise};
    return curve;
}

} // namespace servosel
