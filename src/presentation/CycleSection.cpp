/*
 * Gathers the duty cycle window's helpers. One checks a cycle by the file reader's own rules, one
 * orders and picks the verdicts, the section itself is built through EditedCycleSection, and one
 * writes a one-line summary.
 */
#include "presentation/CycleSection.h"

#include "cycle/CycleFile.h"
#include "data/NumberText.h"
#include "presentation/EditedCycleSection.h"
#include "i18n/Translate.h"

#include <algorithm>

namespace servosel {

std::optional<CycleError> cycleProblem(const DutyCycle& cycle, MechanismKind kind)
{
    // The reader's own rules, so that a cycle kept in a session is one a file may hold.
    auto read = cycleFromJson(cycleToJson(cycle), kind);
    if (!read)
        return std::move(read).error();
    return std::nullopt;
}

std::vector<MotorVerdict> passingFirst(std::vector<MotorVerdict> verdicts)
{
    // stable_partition keeps the order of each group, so verdicts passed in catalogue order stay
    // that way within the passing and the failing motors.
    std::stable_partition(verdicts.begin(), verdicts.end(),
                          [](const MotorVerdict& verdict) { return verdict.passes(); });
    return verdicts;
}

const MotorVerdict* cycleChartVerdict(const std::vector<MotorVerdict>& verdicts, std::optional<std::size_t> picked)
{
    if (verdicts.empty())
        return nullptr;
    // Without a pick the test fails for every verdict, and the search falls through to the first
    // passing motor.
    const auto found = std::find_if(verdicts.begin(), verdicts.end(), [&](const MotorVerdict& verdict) {
        return picked && verdict.catalogueIndex == *picked;
    });
    if (found != verdicts.end())
        return &*found;
    const auto passing =
        std::find_if(verdicts.begin(), verdicts.end(), [](const MotorVerdict& verdict) { return verdict.passes(); });
    return passing != verdicts.end() ? &*passing : &verdicts.front();
}

CycleSection cycleSection(MechanismKind kind, const ParameterSet& set, const DutyCycle& cycle,
                          const MotorList& catalogue, const DriveList& drives, const MarginPolicy& policy,
                          std::optional<std::size_t> picked)
{
    // A whole new EditedCycleSection is built for each call and evaluates the full cycle.
    return EditedCycleSection(kind, set, catalogue, drives, policy).whole(cycle, picked);
}

std::string cycleSummary(const CyclePlan& plan, const MotorVerdict* motor)
{
    std::string text = fillIn(translate("CycleSection", "循环时间 %1 s，最高转速 %2 rpm"),
                              {formatNumber(plan.cycleTime), formatNumber(plan.topSpeed)});
    // The motor's figures are added only when a verdict is given.
    if (motor != nullptr) {
        text += fillIn(translate("CycleSection", "；电机 %1：Trms %2 N·m，峰值扭矩 %3 N·m，再生能量 %4 J"),
                       {motor->motorModel, formatNumber(motor->Trms), formatNumber(motor->peakTorque),
                        formatNumber(motor->regenEnergy)});
    }
    return text;
}

} // namespace servosel
