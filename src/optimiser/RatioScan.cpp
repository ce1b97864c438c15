#include "optimiser/RatioScan.h"

#include "cycle/CycleEvaluation.h"
#include "cycle/CyclePlan.h"

#include <cmath>
#include <utility>

namespace servosel {

CycleResult<RatioScan> scanRatios(MechanismKind kind, const SizingInputs& table, const DutyCycle& cycle,
                                  const MotorRecord& motor, const MarginPolicy& policy, double from, double to,
                                  std::size_t count)
{
    RatioScan scan;
    scan.ratios.reserve(count);
    scan.margins.reserve(count);
    scan.shares.reserve(count);
    const MotorList motors{motor};
    SizingInputs inputs = table;
    bool inRun = false;
    double runStart = 0;
    double bestMargin = 0;
    const double step = (to - from) / static_cast<double>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        // The last ratio is the upper bound itself, not the sum of the steps.
        const double ratio = i + 1 == count ? to : from + step * static_cast<double>(i);
        inputs.invRN = 1 / ratio;
        auto plan = planCycle(kind, inputs, cycle);
        if (!plan)
            return Failure(std::move(plan).error());
        const MotorVerdict verdict = std::move(evaluateMotors(*plan, motors, policy).front());
        scan.ratios.push_back(ratio);
        scan.margins.push_back(verdict.margin);
        scan.shares.push_back(verdict.shares);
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
