/*
 * Builds the chart curves of a catalogue motor over a planned cycle. The plan goes through
 * CyclePieces, taken at the motor's rotor inertia, and the result is handed to the generic curve
 * builders along with the motor's machine model, drive current and the policy's supply, ambient
 * and margin.
 */
#include "presentation/CycleMachineCurves.h"

#include "cycle/CycleMath.h"
#include "cycle/CyclePieces.h"
#include "cycle/StrokeCycle.h"

namespace servosel {

TorqueSpeedCurves cycleTorqueSpeedCurves(const CyclePlan& plan, const MotorRecord& motor, const MarginPolicy& policy)
{
    CyclePieces pieces(plan);
    return torqueSpeedCurves(motorMachineOf(motor), motor.driveCurrent, policy.supply,
                             pieces.forRotor(rotorInertiaOf(motor)));
}

TorqueSpeedCurves strokeTorqueSpeedCurves(MechanismKind kind, const SizingInputs& inputs, const SizingResult& result,
                                          const MotorRecord& motor, const MarginPolicy& policy)
{
    // The run's single stroke is first turned into a cycle (strokeCycle) and then planned like any
    // other cycle.
    const auto plan = planCycle(kind, inputs, strokeCycle(inputs, result));
    // When the stroke cannot be planned, an empty set of operating points still lets the chart
    // draw the envelope.
    if (!plan)
        return torqueSpeedCurves(motorMachineOf(motor), motor.driveCurrent, policy.supply, {});
    return cycleTorqueSpeedCurves(*plan, motor, policy);
}

std::optional<WindingCurve> cycleWindingCurve(const CyclePlan& plan, const MotorRecord& motor,
                                              const MarginPolicy& policy)
{
    CyclePieces pieces(plan);
    return windingCurve(motorMachineOf(motor), pieces.forRotor(rotorInertiaOf(motor)), policy.ambientC,
                        policy.thermalMargin);
}

} // namespace servosel
