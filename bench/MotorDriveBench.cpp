// The motor and drive checks over long cycles: every check of 60 invented motors (about the
// shipped catalogue's size) over a cycle of 1000 segments, the target being at most 10 ms, and
// the steady winding temperature of one motor over the same cycle, at most 0.5 ms.
#include "motordrive/MachineChecks.h"
#include "motordrive/WindingTemperature.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace servosel;

constexpr int kMotors = 60;

struct Machine {
    MotorMachine motor;
    DriveCurrent drive;
};

// Motors from 0.16 to 60 N·m rated, 11 % apart, made by the rules a maker follows at 220 V: Kt
// such that the no-load speed is 1.25 times the maximum speed, Ke = 1000·2π/60·Kt/√3, copper
// losses of 8 % of the rated power, an electrical time constant of 5 ms, τ growing with the frame.
std::vector<Machine> inventedMotors()
{
    std::vector<Machine> machines;
    const double phaseVoltage = phaseVoltageLimit(busVoltage(220));
    for (int i = 0; i < kMotors; ++i) {
        const double rated = 0.16 * std::pow(1.106, i);
        const bool large = rated > 10;
        const double ratedSpeed = large ? 2000 : 3000;
        const double maxSpeed = large ? 3000 : 5000;
        const double emfPerRpm = phaseVoltage / (1.25 * maxSpeed); // V rms of a phase per rpm
        const double ke = emfPerRpm * 1000 * std::sqrt(3.0);
        const double kt = ke * std::sqrt(3.0) * 60 / (2 * std::numbers::pi * 1000);
        const double current = rated / kt;
        const double losses = 0.08 * rated * ratedSpeed * 2 * std::numbers::pi / 60;
        const double resistance = 2 * losses / (3 * current * current);
        Machine machine;
        machine.motor.ratings = {rated, 3 * rated, ratedSpeed, maxSpeed};
        machine.motor.electrical =
            MotorElectrical{kt, ke, resistance, 5 * resistance, large ? 5 : 4, 10 + 0.5 * i, 100, 155};
        machine.drive = {current, 3 * current, 3};
        machines.push_back(machine);
    }
    return machines;
}

// The seven pieces of an S-curve move from standstill to `top` rpm and back, its ramps `ramp`
// seconds with `jerk` seconds of changing acceleration at each end, and its torque `accelTorque`
// at the peak acceleration on top of `staticTorque` (signed as the motion).
void addMove(std::vector<OperatingPiece>& cycle, double top, double ramp, double jerk, double cruise,
             double accelTorque, double staticTorque)
{
    const double peak = top / (ramp - jerk); // rpm/s
    const double perAccel = accelTorque / peak;
    double speed = 0;
    const auto add = [&](double duration, double a0, double a1) {
        cycle.push_back({duration, staticTorque + perAccel * a0, staticTorque + perAccel * a1, speed, a0, a1});
        speed += (a0 + a1) / 2 * duration;
    };
    if (jerk > 0)
        add(jerk, 0, peak);
    add(ramp - 2 * jerk, peak, peak);
    if (jerk > 0)
        add(jerk, peak, 0);
    add(cruise, 0, 0);
    if (jerk > 0)
        add(jerk, 0, -peak);
    add(ramp - 2 * jerk, -peak, -peak);
    if (jerk > 0)
        add(jerk, -peak, 0);
}

// A pick and place of `segments` moves and dwells, the same load for every motor: a fast S-curve
// stroke forward at 2700 rpm, a dwell holding the load, a trapezoidal stroke back, two short
// corrections and a dwell. The small motors fail it, the large ones run near their voltage limit.
std::vector<OperatingPiece> pickAndPlace(std::size_t segments)
{
    std::vector<OperatingPiece> cycle;
    for (std::size_t i = 0; i < segments; ++i) {
        switch (i % 6) {
        case 0: addMove(cycle, 2700, 0.1, 0.025, 0.2, 4.0, 1.0); break;
        case 1: cycle.push_back({0.2, 0.6, 0.6, 0, 0, 0}); break;
        case 2: addMove(cycle, -1800, 0.1, 0, 0.25, -3.0, -0.6); break;
        case 3: addMove(cycle, 500, 0.02, 0.01, 0, 2.5, 1.0); break;
        case 4: addMove(cycle, -500, 0.02, 0.005, 0, -2.5, -0.6); break;
        default: cycle.push_back({0.4, 0.6, 0.6, 0, 0, 0}); break;
        }
    }
    return cycle;
}

void everyCheck(benchmark::State& state, std::size_t segments)
{
    const std::vector<Machine> machines = inventedMotors();
    const std::vector<OperatingPiece> cycle = pickAndPlace(segments);
    std::size_t passing = 0;
    for (auto _ : state) {
        passing = 0;
        for (const Machine& machine : machines) {
            const MachineShares shares = machineShares(machine.motor, machine.drive, {}, cycle);
            passing += shares.envelope.share <= 1 && shares.continuous.share <= 1 && shares.thermal->share <= 1 &&
                               shares.current->peakShare <= 1 && shares.current->rmsShare <= 1 &&
                               shares.current->overloadShare <= 1
                           ? 1
                           : 0;
            benchmark::DoNotOptimize(shares);
        }
    }
    state.counters["motors"] = static_cast<double>(machines.size());
    state.counters["pieces"] = static_cast<double>(cycle.size());
    state.counters["passing"] = static_cast<double>(passing);
}

// The target: at most 10 ms.
void BM_EveryCheck60Motors1000Segments(benchmark::State& state)
{
    everyCheck(state, 1000);
}
BENCHMARK(BM_EveryCheck60Motors1000Segments)->Unit(benchmark::kMillisecond);

// The target: at most 0.5 ms.
void BM_SteadyTemperatureOneMotor1000Segments(benchmark::State& state)
{
    const Machine machine = inventedMotors()[30];
    const std::vector<OperatingPiece> cycle = pickAndPlace(1000);
    const WindingHeating heating = windingHeatingOf(*machine.motor.electrical, machine.motor.ratings.ratedTorque);
    for (auto _ : state)
        benchmark::DoNotOptimize(steadyWinding(cycle, heating));
    state.counters["pieces"] = static_cast<double>(cycle.size());
}
BENCHMARK(BM_SteadyTemperatureOneMotor1000Segments)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
