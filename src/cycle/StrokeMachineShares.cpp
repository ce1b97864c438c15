/*
 * Plans the run's single stroke as a cycle, evaluates every motor over it, and keeps only each
 * motor's machine shares, one slot per motor in catalogue order.
 */
#include "cycle/StrokeMachineShares.h"

#include "cycle/CycleEvaluation.h"
#include "cycle/StrokeCycle.h"

namespace servosel {

std::vector<std::optional<MachineShares>> strokeMachineShares(MechanismKind kind, const SizingInputs& inputs,
                                                              const SizingResult& result, const MotorList& motors,
                                                              const MarginPolicy& policy)
{
    std::vector<std::optional<MachineShares>> shares(motors.size());
    // An empty catalogue skips planning.
    if (motors.empty())
        return shares;
    const auto plan = planCycle(kind, inputs, strokeCycle(inputs, result));
    // A stroke that cannot be planned leaves every slot empty, with no reason given.
    if (!plan)
        return shares;
    std::vector<MotorVerdict> verdicts = evaluateMotors(*plan, motors, policy);
    for (std::size_t i = 0; i < verdicts.size(); ++i)
        shares[i] = std::move(verdicts[i].machine);
    return shares;
}

} // namespace servosel
