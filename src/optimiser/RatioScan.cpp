#include "optimiser/RatioScan.h"

#include "cycle/CycleEvaluation.h"
#include "cycle/CyclePlan.h"
#include "cycle/InParallel.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

namespace servosel {

namespace {

SizingInputs atRatio(const SizingInputs& table, double ratio)
{
    SizingInputs inputs = table;
    inputs.invRN = 1 / ratio;
    return inputs;
}

// How a plan follows the ratio r: the cycle fixes the motion along the axis, so times, distances
// and forces stay; the motor's speeds and accelerations grow as r, the load's torques at the motor
// fall as 1/r, and the inertia at the motor is what sits on the motor's shaft (JR, JC, JS) plus
// what the ratio reflects, falling as 1/r². Planning the cycle at every ratio costs the whole
// layout each time; scaling one plan costs a few multiplications per segment.
class RatioModel {
public:
    // From the plans at r = 1 and r = 2.
    RatioModel(CyclePlan unit, const CyclePlan& doubled) : unit_(std::move(unit))
    {
        const auto split = [](double atOne, double atTwo) {
            // L(1) = A + B, L(2) = A + B/4.
            const double reflected = (atOne - atTwo) * 4 / 3;
            return std::pair{atOne - reflected, reflected};
        };
        mechanism_ = split(unit_.mechanismInertia, doubled.mechanismInertia);
        for (std::size_t i = 0; i < unit_.segments.size() && i < doubled.segments.size(); ++i)
            segments_.push_back(split(unit_.segments[i].loadInertia, doubled.segments[i].loadInertia));
    }

    // Writes the plan at `ratio` into `plan`, which starts as a copy of the plan at r = 1.
    void apply(double ratio, CyclePlan& plan) const
    {
        const double reflection = 1 / (ratio * ratio);
        plan.topSpeed = unit_.topSpeed * ratio;
        plan.radius = unit_.radius / ratio;
        plan.mechanismInertia = mechanism_.first + mechanism_.second * reflection;
        plan.mechanismTorque = unit_.mechanismTorque / ratio;
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const PlannedSegment& from = unit_.segments[i];
            PlannedSegment& to = plan.segments[i];
            to.peakSpeed = from.peakSpeed * ratio;
            to.accel.peakAcceleration = from.accel.peakAcceleration * ratio;
            to.decel.peakAcceleration = from.decel.peakAcceleration * ratio;
            to.loadInertia = segments_[i].first + segments_[i].second * reflection;
            to.staticTorque = from.staticTorque / ratio;
        }
    }

    const CyclePlan& unit() const { return unit_; }

private:
    CyclePlan unit_;
    std::pair<double, double> mechanism_; // fixed and reflected inertia of the table's JL
    std::vector<std::pair<double, double>> segments_;
};

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)) + 1e-300;
}

bool sameRamp(const SpeedRamp& a, const SpeedRamp& b)
{
    return close(a.duration, b.duration) && close(a.jerkTime, b.jerkTime) &&
           close(a.peakAcceleration, b.peakAcceleration);
}

// Whether the scaled plan is the planned one: the model's check at a third ratio.
bool samePlan(const CyclePlan& a, const CyclePlan& b)
{
    if (a.segments.size() != b.segments.size() || !close(a.cycleTime, b.cycleTime) ||
        !close(a.topSpeed, b.topSpeed) || !close(a.mechanismInertia, b.mechanismInertia) ||
        !close(a.mechanismTorque, b.mechanismTorque))
        return false;
    for (std::size_t i = 0; i < a.segments.size(); ++i) {
        const PlannedSegment& x = a.segments[i];
        const PlannedSegment& y = b.segments[i];
        if (x.type != y.type || x.triangular != y.triangular || x.braked != y.braked ||
            x.loadDrivesMotor != y.loadDrivesMotor || !close(x.start, y.start) || !close(x.duration, y.duration) ||
            !close(x.peakSpeed, y.peakSpeed) || !close(x.loadInertia, y.loadInertia) ||
            !close(x.staticTorque, y.staticTorque) || !close(x.cruiseTime, y.cruiseTime) ||
            !sameRamp(x.accel, y.accel) || !sameRamp(x.decel, y.decel))
            return false;
    }
    return true;
}

// The model of the table's plans, when scaling reproduces the plan at r = 3; none otherwise, and
// then every ratio is planned.
CycleResult<std::optional<RatioModel>> ratioModel(MechanismKind kind, const SizingInputs& table,
                                                  const DutyCycle& cycle)
{
    auto unit = planCycle(kind, atRatio(table, 1), cycle);
    if (!unit)
        return Failure(std::move(unit).error());
    auto doubled = planCycle(kind, atRatio(table, 2), cycle);
    auto tripled = planCycle(kind, atRatio(table, 3), cycle);
    if (!doubled || !tripled)
        return std::optional<RatioModel>{};
    RatioModel model(std::move(*unit), *doubled);
    CyclePlan scaled = model.unit();
    model.apply(3, scaled);
    if (!samePlan(scaled, *tripled))
        return std::optional<RatioModel>{};
    return std::optional<RatioModel>{std::move(model)};
}

} // namespace

CycleResult<RatioScan> scanRatios(MechanismKind kind, const SizingInputs& table, const DutyCycle& cycle,
                                  const MotorRecord& motor, const MarginPolicy& policy, double from, double to,
                                  std::size_t count)
{
    auto model = ratioModel(kind, table, cycle);
    if (!model)
        return Failure(std::move(model).error());
    std::vector<double> ratios(count);
    const double step = (to - from) / static_cast<double>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        // The last ratio is the upper bound itself, not the sum of the steps.
        ratios[i] = i + 1 == count ? to : from + step * static_cast<double>(i);
    }

    // Each ratio is judged on its own; a ratio the plan refuses ends the scan there, so the
    // refusal kept is that of the lowest such ratio.
    std::vector<MotorVerdict> verdicts(count);
    std::vector<std::pair<std::size_t, CycleError>> refusals;
    std::mutex refusalsGuard;
    const MotorList motors{motor};
    // A move is up to seven pieces, a dwell one.
    const std::size_t piecesPerRatio = cycle.segments.size() * 4;
    inParallel(count, count * piecesPerRatio, kCheckedPiecesPerThread, [&](std::size_t begin, std::size_t end) {
        CyclePlan scaled = *model ? (*model)->unit() : CyclePlan{};
        for (std::size_t i = begin; i < end; ++i) {
            if (*model) {
                (*model)->apply(ratios[i], scaled);
                verdicts[i] = std::move(evaluateMotors(scaled, motors, policy).front());
                continue;
            }
            auto plan = planCycle(kind, atRatio(table, ratios[i]), cycle);
            if (!plan) {
                const std::lock_guard lock(refusalsGuard);
                refusals.emplace_back(i, std::move(plan).error());
                return;
            }
            verdicts[i] = std::move(evaluateMotors(*plan, motors, policy).front());
        }
    });
    if (!refusals.empty()) {
        const auto first = std::min_element(refusals.begin(), refusals.end(),
                                            [](const auto& a, const auto& b) { return a.first < b.first; });
        return Failure(std::move(first->second));
    }

    RatioScan scan;
    scan.ratios = std::move(ratios);
    scan.margins.reserve(count);
    scan.shares.reserve(count);
    scan.machines.reserve(count);
    bool inRun = false;
    double runStart = 0;
    double bestMargin = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double ratio = scan.ratios[i];
        MotorVerdict& verdict = verdicts[i];
        scan.margins.push_back(verdict.margin);
        scan.shares.push_back(verdict.shares);
        scan.machines.push_back(std::move(verdict.machine));
        if (verdict.passes() && !inRun)
            runStart = ratio;
        if (!verdict.passes() && inRun)
            scan.feasible.emplace_back(runStart, scan.ratios[i - 1]);
        inRun = verdict.passes();
        if (!std::isnan(verdict.margin) && (!scan.bestRatio || verdict.margin < bestMargin)) {
            scan.bestRatio = ratio;
            bestMargin = verdict.margin;
        }
    }
    if (inRun)
        scan.feasible.emplace_back(runStart, scan.ratios.back());
    return scan;
}

} // namespace servosel
