#include "motordrive/WindingTemperature.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace servosel {

namespace {

constexpr double kSecondsPerMinute = 60.0;
// Below this x = t/τ the integrals of the decay are summed as series: their closed forms take
// differences of near equals there.
constexpr double kSeriesBelow = 0.05;
// Grid intervals of a piece whose inside may hold the peak, and the bracket's end width (s).
constexpr int kGridIntervals = 16;
constexpr double kBracketTime = 1e-9;
// "Come within 1 K of the steady peak."
constexpr double kSteadyWithin = 1.0;

// e^(−x) and E_k(x) = ∫₀ˣ e^(−v)·v^k/k! dv for k = 0, 1, 2: what the forced response of a
// piece is made of.
struct DecayIntegrals {
    double decay;
    double e0;
    double e1;
    double e2;
};

DecayIntegrals decayIntegrals(double x)
{
    const double m1 = std::expm1(-x);
    const double decay = 1 + m1;
    if (x < kSeriesBelow) {
        const double e1 =
            x * x * (1.0 / 2 - x * (1.0 / 3 - x * (1.0 / 8 - x * (1.0 / 30 - x * (1.0 / 144 - x / 840)))));
        const double e2 =
            x * x * x / 2 * (1.0 / 3 - x * (1.0 / 4 - x * (1.0 / 10 - x * (1.0 / 36 - x * (1.0 / 168 - x / 960)))));
        return {decay, -m1, e1, e2};
    }
    const double e1 = -m1 - x * decay;
    return {decay, -m1, e1, e1 - x * x / 2 * decay};
}

// The decay integrals of the durations a cycle's pieces take, each worked out once: cycles
// repeat their moves, and e^(−x) costs more than the rest of a piece.
class DecayMemo {
public:
    explicit DecayMemo(double timeConstant) : timeConstant_(timeConstant) {}

    const DecayIntegrals& of(double duration)
    {
        Entry& entry = entries_[std::bit_cast<std::uint64_t>(duration) * 0x9e3779b97f4a7c15u >> kShift];
        if (!entry.filled || entry.duration != duration)
            entry = {true, duration, decayIntegrals(duration / timeConstant_)};
        return entry.integrals;
    }

private:
    static constexpr int kBits = 6;
    static constexpr int kShift = 64 - kBits;
    struct Entry {
        bool filled = false;
        double duration = 0.0;
        DecayIntegrals integrals{};
    };
    double timeConstant_;
    std::array<Entry, 1u << kBits> entries_{};
};

// The rise t seconds into a piece that started at `start`. With the forcing f = k·T² quadratic in
// time and u measured back from t,
//   θ(t) = e^(−t/τ)·θ(0) + (1/τ)∫₀ᵗ e^(−u/τ)·f(t − u) du
//        = e^(−t/τ)·θ(0) + f(t)·E0 − f'(t)·τ·E1 + f''·τ²·E2.
double riseAfter(const OperatingPiece& piece, const WindingHeating& heating, double start, double t,
                 const DecayIntegrals& d)
{
    const double tau = heating.timeConstant;
    const double k = heating.risePerTorqueSquared;
    const double slope = piece.duration > 0 ? (piece.endTorque - piece.startTorque) / piece.duration : 0.0;
    const double torque = torqueAt(piece, t);
    const double f = k * torque * torque;
    const double f1 = 2 * k * slope * torque;
    const double f2 = 2 * k * slope * slope;
    return d.decay * start + f * d.e0 - f1 * tau * d.e1 + f2 * tau * tau * d.e2;
}

double riseAfter(const OperatingPiece& piece, const WindingHeating& heating, double start, double t)
{
    return riseAfter(piece, heating, start, t, decayIntegrals(t / heating.timeConstant));
}

// The highest rise a piece can reach inside: a first-order body never rises above the larger of
// where it started and its forcing's peak, nor faster than that gap over τ from either end.
double riseBound(const OperatingPiece& piece, const WindingHeating& heating, double start, double end)
{
    const double k = heating.risePerTorqueSquared;
    const double T0 = piece.startTorque;
    const double T1 = piece.endTorque;
    const double forcingHigh = k * std::max(T0 * T0, T1 * T1);
    const bool crossesZero = (T0 < 0 && T1 > 0) || (T0 > 0 && T1 < 0);
    const double forcingLow = crossesZero ? 0.0 : k * std::min(T0 * T0, T1 * T1);
    const double high = std::max(start, forcingHigh);
    const double rate = (high - std::min(start, forcingLow)) / heating.timeConstant;
    return std::min(high, (start + end + rate * piece.duration) / 2);
}

// The highest rise inside a piece: the best point of a grid, narrowed by golden sections. The
// rise has at most one peak inside a piece (its slope is a line less an exponential).
TemperaturePoint peakInside(const OperatingPiece& piece, const WindingHeating& heating, double start)
{
    const double step = piece.duration / kGridIntervals;
    TemperaturePoint best{0.0, -1.0};
    int bestIndex = 1;
    for (int i = 1; i < kGridIntervals; ++i) {
        const double rise = riseAfter(piece, heating, start, step * i);
        if (rise > best.rise) {
            best = {step * i, rise};
            bestIndex = i;
        }
    }
    const double invPhi = (std::sqrt(5.0) - 1) / 2;
    double low = step * (bestIndex - 1);
    double high = step * (bestIndex + 1);
    double x1 = high - invPhi * (high - low);
    double x2 = low + invPhi * (high - low);
    double f1 = riseAfter(piece, heating, start, x1);
    double f2 = riseAfter(piece, heating, start, x2);
    while (high - low > kBracketTime) {
        if (f1 < f2) {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + invPhi * (high - low);
            f2 = riseAfter(piece, heating, start, x2);
        } else {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - invPhi * (high - low);
            f1 = riseAfter(piece, heating, start, x1);
        }
    }
    const double middle = (low + high) / 2;
    const double rise = riseAfter(piece, heating, start, middle);
    return rise > best.rise ? TemperaturePoint{middle, rise} : best;
}

// The highest rise of a cycle from cold whose own start lies `offset` cycles' decay below the
// steady one: θ(t) = θ_steady(t) − c·e^(−t/τ), looked at where the steady rise was worked out.
double highestWithOffset(const std::vector<TemperaturePoint>& points, const std::vector<double>& decays,
                         const TemperaturePoint& peak, double peakDecay, double c)
{
    double highest = peak.rise - c * peakDecay;
    for (std::size_t i = 0; i < points.size(); ++i)
        highest = std::max(highest, points[i].rise - c * decays[i]);
    return highest;
}

std::int64_t cyclesToSteady(const SteadyWinding& steady, const std::vector<double>& decays)
{
    const double start = steady.startRise();
    const double peakDecay = std::exp(-steady.peak.time / steady.timeConstant);
    if (start * peakDecay <= kSteadyWithin)
        return 1;
    // Cycle k starts c_k = θ0·e^(−(k−1)·T/τ) below the steady cycle. Its peak comes within 1 K
    // once c_k·e^(−t_peak/τ) ≤ 1 K, and not before c_k·e^(−T/τ) ≤ 1 K: between the two lie at
    // most two cycles, which are looked at.
    const double perCycle = steady.cycleTime / steady.timeConstant;
    const double enough = std::log(start * peakDecay / kSteadyWithin) / perCycle;
    const double needed = std::log(start / kSteadyWithin) / perCycle - 1;
    const auto last = static_cast<std::int64_t>(std::ceil(enough)) + 1;
    for (auto k = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(needed)) + 1); k < last; ++k) {
        const double c = start * std::exp(-static_cast<double>(k - 1) * perCycle);
        if (highestWithOffset(steady.pieceEnds, decays, steady.peak, peakDecay, c) >= steady.peak.rise - kSteadyWithin)
            return k;
    }
    return last;
}

} // namespace

WindingHeating windingHeatingOf(const MotorElectrical& motor, double ratedTorque)
{
    return {motor.ratedRise / (ratedTorque * ratedTorque), motor.thermalTimeConstant * kSecondsPerMinute};
}

SteadyWinding steadyWinding(std::span<const OperatingPiece> cycle, const WindingHeating& heating)
{
    SteadyWinding steady;
    steady.timeConstant = heating.timeConstant;
    // Each piece maps a starting rise θ to decay·θ + forced; the cycle's forced part F follows.
    std::vector<double> pieceDecays(cycle.size());
    std::vector<double> forced(cycle.size());
    double cycleForced = 0.0;
    DecayMemo memo(heating.timeConstant);
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        const DecayIntegrals& d = memo.of(cycle[i].duration);
        pieceDecays[i] = d.decay;
        forced[i] = riseAfter(cycle[i], heating, 0.0, cycle[i].duration, d);
        cycleForced = pieceDecays[i] * cycleForced + forced[i];
        steady.cycleTime += cycle[i].duration;
    }
    const double kept = -std::expm1(-steady.cycleTime / heating.timeConstant);
    double rise = kept > 0 ? cycleForced / kept : 0.0;

    // The steady cycle's rise at every piece's end, and e^(−t/τ) there for the cycles from cold.
    std::vector<double> decays;
    decays.reserve(cycle.size() + 1);
    steady.pieceEnds.reserve(cycle.size() + 1);
    double time = 0.0;
    double decay = 1.0;
    steady.pieceEnds.push_back({0.0, rise});
    decays.push_back(decay);
    steady.peak = steady.pieceEnds.front();
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        rise = pieceDecays[i] * rise + forced[i];
        time += cycle[i].duration;
        decay *= pieceDecays[i];
        steady.pieceEnds.push_back({time, rise});
        decays.push_back(decay);
        if (rise > steady.peak.rise)
            steady.peak = steady.pieceEnds.back();
    }
    // Inside a piece the rise can pass its ends only where the bound allows.
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        const double start = steady.pieceEnds[i].rise;
        if (!(cycle[i].duration > 0) ||
            riseBound(cycle[i], heating, start, steady.pieceEnds[i + 1].rise) <= steady.peak.rise)
            continue;
        const TemperaturePoint inside = peakInside(cycle[i], heating, start);
        if (inside.rise > steady.peak.rise)
            steady.peak = {steady.pieceEnds[i].time + inside.time, inside.rise};
    }
    steady.cyclesToSteady = cyclesToSteady(steady, decays);
    return steady;
}

std::vector<TemperaturePoint> windingRiseFromCold(const SteadyWinding& steady, std::int64_t cycles,
                                                  std::size_t maxPoints)
{
    std::vector<TemperaturePoint> series;
    if (cycles < 1 || steady.pieceEnds.empty())
        return series;
    const double start = steady.startRise();
    const auto count = static_cast<std::size_t>(cycles);
    const auto fromCold = [&](std::int64_t k, const TemperaturePoint& point) {
        const double time = static_cast<double>(k) * steady.cycleTime + point.time;
        return TemperaturePoint{time, point.rise - start * std::exp(-time / steady.timeConstant)};
    };
    if (count <= maxPoints / steady.pieceEnds.size()) {
        for (std::int64_t k = 0; k < cycles; ++k) {
            // A cycle's start is the previous cycle's end.
            for (std::size_t i = k == 0 ? 0 : 1; i < steady.pieceEnds.size(); ++i)
                series.push_back(fromCold(k, steady.pieceEnds[i]));
        }
        return series;
    }
    // Two points a cycle: every stride-th cycle, so that about maxPoints/2 of them are kept.
    const std::size_t cyclesKept = std::max<std::size_t>(maxPoints / 2, 1);
    const auto stride = static_cast<std::int64_t>((count + cyclesKept - 1) / cyclesKept);
    for (std::int64_t k = 0; k < cycles; k += stride) {
        series.push_back(fromCold(k, steady.pieceEnds.front()));
        series.push_back(fromCold(k, steady.peak));
    }
    if ((cycles - 1) % stride != 0) {
        series.push_back(fromCold(cycles - 1, steady.pieceEnds.front()));
        series.push_back(fromCold(cycles - 1, steady.peak));
    }
    return series;
}

} // namespace servosel
