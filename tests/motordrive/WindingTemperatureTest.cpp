// The winding's temperature over repeated cycles, on machines::servoMotor(): Kt 0.8 N·m/A,
// R 2 Ω line to line (R_ph 1 Ω), rated 2.4 N·m (I_r 3 A, P = 3·1·3² = 27 W), rated rise 100 K:
// R_th = 100/27 K/W, so that P·R_th = 100 K·(T/2.4 N·m)².

#include "MachineFixtures.h"

#include "motordrive/WindingTemperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace servosel {
namespace {

WindingHeating heatingWithMinutes(double tau)
{
    MotorMachine motor = machines::servoMotor();
    motor.electrical->thermalTimeConstant = tau;
    return windingHeatingOf(*motor.electrical, motor.ratings.ratedTorque);
}

OperatingPiece held(double duration, double torque)
{
    return straightPiece(duration, torque, torque, 1000, 1000);
}

// 2.88 N·m held (3.6 A): P = 3·1·3.6² = 38.88 W, P·R_th = 144 K, τ = 20 min. From cold the rise
// is 144·(1 − e^(−t/1200 s)): 7.0229629 K after the first 60 s cycle, 91.025360 after 20 cycles,
// 143.029736 after 100. The steady rise is 144 K throughout; cycle 100 is the first within 1 K
// of it (after 99 cycles 144·e^(−4.95) = 1.0200 K are still missing).
TEST(WindingTemperature, ConstantTorqueRisesAsAFirstOrderBody)
{
    const WindingHeating heating = heatingWithMinutes(20);
    EXPECT_NEAR(heating.risePerTorqueSquared * 2.88 * 2.88, 38.88 * 100 / 27, 1e-12);
    EXPECT_EQ(heating.timeConstant, 1200);

    const std::vector<OperatingPiece> cycle{held(60, 2.88)};
    const SteadyWinding steady = steadyWinding(cycle, heating);
    EXPECT_NEAR(steady.startRise(), 144, 1e-9);
    EXPECT_NEAR(steady.peak.rise, 144, 1e-9);
    EXPECT_EQ(steady.cyclesToSteady, 100);

    const std::vector<TemperaturePoint> fromCold = windingRiseFromCold(steady, 100, 1000);
    ASSERT_EQ(fromCold.size(), 101u); // the cold start and every cycle's end
    EXPECT_EQ(fromCold.front().rise, 0.0);
    const struct {
        std::size_t cycle;
        double rise;
    } cases[] = {{1, 7.0229629}, {20, 91.025360}, {100, 143.029736}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        EXPECT_NEAR(fromCold[c.cycle].time, 60.0 * static_cast<double>(c.cycle), 1e-9);
        EXPECT_NEAR(fromCold[c.cycle].rise, c.rise, 1e-6);
    }
}

// 4.8 N·m (P·R_th = 400 K) for 60 s, then nothing for 240 s, τ = 10 min. With a1 = e^(−0.1) and
// a2 = e^(−0.4) the steady cycle ends its high part at θ_H = 400·(1 − a1)/(1 − a1·a2)
// = 38.065033/0.39346934 = 96.742056 K and starts at θ_L = θ_H·a2 = 64.848139 K. From cold,
// cycle k peaks at θ_H − θ_L·e^(−0.1)·e^(−0.5·(k − 1)): 95.667348 in cycle 9, 96.090213 in
// cycle 10, the first within 1 K.
TEST(WindingTemperature, PeriodicSteadyStateOfATwoLevelCycle)
{
    const std::vector<OperatingPiece> cycle{held(60, 4.8), held(240, 0)};
    const SteadyWinding steady = steadyWinding(cycle, heatingWithMinutes(10));
    EXPECT_NEAR(steady.startRise(), 64.848139, 1e-6);
    EXPECT_NEAR(steady.peak.rise, 96.742056, 1e-6);
    EXPECT_NEAR(steady.peak.time, 60, 1e-9);
    EXPECT_EQ(steady.cyclesToSteady, 10);
    ASSERT_EQ(steady.pieceEnds.size(), 3u);
    EXPECT_NEAR(steady.pieceEnds.back().rise, steady.startRise(), 1e-9);
}

// Rise over a cycle integrated step by step with Runge–Kutta, from cold: each cycle's highest.
std::vector<double> cycleHighsByIntegration(const std::vector<OperatingPiece>& cycle, const WindingHeating& heating,
                                            int cycles, double step)
{
    const auto forcing = [&](const OperatingPiece& piece, double t) {
        const double torque = torqueAt(piece, t);
        return heating.risePerTorqueSquared * torque * torque;
    };
    std::vector<double> highs;
    double rise = 0;
    for (int k = 0; k < cycles; ++k) {
        double high = rise;
        for (const OperatingPiece& piece : cycle) {
            const auto steps = static_cast<int>(std::lround(piece.duration / step));
            for (int i = 0; i < steps; ++i) {
                const double t = step * i;
                const auto slope = [&](double at, double theta) {
                    return (forcing(piece, at) - theta) / heating.timeConstant;
                };
                const double k1 = slope(t, rise);
                const double k2 = slope(t + step / 2, rise + step / 2 * k1);
                const double k3 = slope(t + step / 2, rise + step / 2 * k2);
                const double k4 = slope(t + step, rise + step * k3);
                rise += step / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
                high = std::fmax(high, rise);
            }
        }
        highs.push_back(high);
    }
    return highs;
}

// 7.2 N·m falling to nothing over 60 s, then 60 s standing, τ = 1 min: the winding peaks inside
// the ramp, where the falling losses meet the rising temperature. Integrated in 2 ms steps over
// twelve cycles: the steady peak is 232.9448 K at 29.475 s, and cycle 3 (232.26 K) is the first
// within 1 K of it (cycle 2: 227.87 K).
TEST(WindingTemperature, PeakInsideAPieceAgreesWithStepByStepIntegration)
{
    const std::vector<OperatingPiece> cycle{straightPiece(60, 7.2, 0, 3000, 0), held(60, 0)};
    const WindingHeating heating = heatingWithMinutes(1);
    const SteadyWinding steady = steadyWinding(cycle, heating);
    const std::vector<double> highs = cycleHighsByIntegration(cycle, heating, 12, 0.002);

    EXPECT_NEAR(steady.peak.rise, highs.back(), 1e-3); // the requirement is 0.1 K
    EXPECT_NEAR(steady.peak.time, 29.475, 0.01);
    EXPECT_EQ(steady.cyclesToSteady, 3);
    EXPECT_LT(highs[1], steady.peak.rise - 1);
    EXPECT_GE(highs[2], steady.peak.rise - 1);
}

// Longer than the budget, the series keeps each cycle's start and the instant of the steady peak,
// of evenly spaced cycles and the last, in time order.
TEST(WindingTemperature, RiseFromColdStaysWithinItsPoints)
{
    const std::vector<OperatingPiece> cycle{held(60, 4.8), held(240, 0)};
    const SteadyWinding steady = steadyWinding(cycle, heatingWithMinutes(10));
    const std::vector<TemperaturePoint> series = windingRiseFromCold(steady, 1000, 100);
    EXPECT_LE(series.size(), 102u);
    EXPECT_GE(series.size(), 90u);
    for (std::size_t i = 1; i < series.size(); ++i)
        EXPECT_GE(series[i].time, series[i - 1].time);
    // The last cycle's peak, at 999·300 + 60 s, is steady by then.
    EXPECT_NEAR(series.back().time, 999 * 300 + 60, 1e-6);
    EXPECT_NEAR(series.back().rise, 96.742056, 1e-6);
}

} // namespace
} // namespace servosel
