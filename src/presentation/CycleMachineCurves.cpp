#include "presentation/CycleMachineCurves.h"

#include "cycle/CycleProfile.h"
#include "cycle/StrokeCycle.h"

namespace servosel {

namespace {

MotorMachine machineOf(const MotorRecord& motor)
{
    return {{motor.ratedTorque, motor.maxTorque, motor.ratedSpeed, motor.maxSpeed},
            motor.electrical,
            motor.intermittentCurve,
            motor.continuousCurve};
}

// The motor's sampled profile as pieces: its torque is linear between the samples, as the
// profile keeps every corner, and its speed close to it.
std::vector<OperatingPiece> profilePieces(const CyclePlan& plan, const MotorRecord& motor)
{
    const std::vector<ProfileSample> profile = cycleProfile(plan, motor);
    std::vector<OperatingPiece> pieces;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const ProfileSample& from = profile[i - 1];
        const ProfileSample& to = profile[i];
        if (to.time > from.time)
            pieces.push_back(straightPiece(to.time - from.time, from.torque, to.torque, from.speed, to.speed));
    }
    return pieces;
}

} // namespace

TorqueSpeedCurves cycleTorqueSpeedCurves(const CyclePlan& plan, const MotorRecord& motor,
                                         const std::optional<DriveCurrent>& drive, const MachinePolicy& policy)
{
    return torqueSpeedCurves(machineOf(motor), drive, policy.supply, profilePieces(plan, motor));
}

TorqueSpeedCurves strokeTorqueSpeedCurves(MechanismKind kind, const SizingInputs& inputs, const SizingResult& result,
                                          const MotorRecord& motor, const std::optional<DriveCurrent>& drive,
                                          const MachinePolicy& policy)
{
    const auto plan = planCycle(kind, inputs, strokeCycle(inputs, result));
    if (!plan)
        return torqueSpeedCurves(machineOf(motor), drive, policy.supply, {});
    return cycleTorqueSpeedCurves(*plan, motor, drive, policy);
}

std::optional<WindingCurve> cycleWindingCurve(const CyclePlan& plan, const MotorRecord& motor,
                                              const MachinePolicy& policy)
{
    return windingCurve(machineOf(motor), profilePieces(plan, motor), policy.ambientC, policy.thermalMargin);
}

} // namespace servosel
