/*
 * Re-evaluates a duty cycle after each edit, keeping the motors' braking peaks between calls.
 * whole clears and rebuilds everything. edited patches the stored BrakingPeaks for one segment,
 * but only when the segment count still matches the last accepted cycle. Both end in judged, which
 * evaluates the motors, sizes the resistors and picks the chart's motor.
 */
#include "presentation/EditedCycleSection.h"

#include "sizing/ExtractInputs.h"

#include <utility>

namespace servosel {

EditedCycleSection::EditedCycleSection(MechanismKind kind, const ParameterSet& set, MotorList catalogue,
                                       DriveList drives, MarginPolicy policy)
    : kind(kind), inputs(extractInputs(kind, set)), catalogue(std::move(catalogue)), drives(std::move(drives)),
      policy(policy)
{
}

CycleSection EditedCycleSection::whole(const DutyCycle& cycle, std::optional<std::size_t> picked)
{
    // Cleared first, so a cycle refused below leaves no peaks and the next edit falls back to
    // whole.
    peaks.reset();
    CycleSection section;
    if (auto problem = cycleProblem(cycle, kind)) {
        section.evaluated = Failure(std::move(*problem));
        return section;
    }
    auto plan = planCycle(kind, inputs, cycle);
    if (!plan) {
        section.evaluated = Failure(std::move(plan).error());
        return section;
    }
    peaks = BrakingPeaks(*plan, catalogue);
    // Recorded only once the plan succeeds; edited compares the new cycle's size against it.
    segmentCount = cycle.segments.size();
    return judged(std::move(*plan), picked);
}

CycleSection EditedCycleSection::edited(const DutyCycle& cycle, std::size_t index, std::optional<std::size_t> picked)
{
    // With no peaks, a changed segment count or an index out of range, the stored peaks cannot be
    // patched.
    if (!peaks || cycle.segments.size() != segmentCount || index >= segmentCount)
        return whole(cycle, picked);
    auto plan = planCycle(kind, inputs, cycle);
    if (!plan) {
        // The peaks belong to the last good cycle, which this one no longer matches.
        peaks.reset();
        CycleSection section;
        section.evaluated = Failure(std::move(plan).error());
        return section;
    }
    peaks->update(*plan, catalogue, index);
    return judged(std::move(*plan), picked);
}

CycleSection EditedCycleSection::judged(CyclePlan plan, std::optional<std::size_t> picked) const
{
    CycleSection section;
    MotorsOverCycle motors = evaluateMotorsWithIntervals(plan, catalogue, policy);
    // Dereferences peaks, so judged may run only after whole or edited has set them.
    section.resistors = sizeBrakingResistors(plan.cycleTime, catalogue, drives, policy.resistorFactor,
                                             motors.intervals, *peaks);
    section.evaluated = CycleEvaluation{std::move(plan), std::move(motors.verdicts)};
    const MotorVerdict* chart = cycleChartVerdict(section.evaluated->motors, picked);
    // The chart motor is copied only when its catalogue index lies within the catalogue.
    if (chart != nullptr && chart->catalogueIndex < catalogue.size()) {
        section.chartMotorIndex = chart->catalogueIndex;
        section.chartMotor = catalogue[chart->catalogueIndex];
    }
    return section;
}

} // namespace servosel
