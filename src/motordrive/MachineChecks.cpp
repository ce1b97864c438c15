/*
 * Runs every check of one motor and drive over a cycle. It builds the torque envelope from the
 * motor, the drive and the supply, and sums the cycle once. It then fills the envelope and
 * continuous shares for any motor, the current share only with electrical constants and a drive,
 * and the thermal share with the constants alone.
 */
#include "motordrive/MachineChecks.h"

#include "motordrive/CycleSums.h"
#include "motordrive/LimitShare.h"
#include "motordrive/WindingTemperature.h"

namespace servosel {

MachineShares machineShares(const MotorMachine& motor, const std::optional<DriveCurrent>& drive,
                            const MachinePolicy& policy, std::span<const OperatingPiece> cycle)
{
    const TorqueEnvelope envelope = torqueEnvelope(motor, drive, policy.supply);
    const CycleSums sums = cycleSums(cycle);
    MachineShares shares;
    shares.basis = envelope.basis;
    shares.envelope = envelopeShare(envelope, cycle, policy.peakPercent);

    ContinuousShare& continuous = shares.continuous;
    continuous.rmsTorque = sums.rmsTorque();
    continuous.meanSpeed = sums.meanAbsoluteSpeed();
    continuous.continuousTorque = continuousTorque(envelope, continuous.meanSpeed);
    // The limit is rmsPercent of the derated continuous torque: 80 % with derating 0.9 and 10 N·m
    // gives 7.2 N·m, so an RMS of 3.6 N·m gives 0.5.
    continuous.share = shareOfLimit(continuous.rmsTorque, policy.rmsPercent / 100 * policy.ratedDerating *
                                                              continuous.continuousTorque);

    // Without constants, current and thermal stay empty even when a drive is given.
    if (!motor.electrical)
        return shares;
    const MotorElectrical& constants = *motor.electrical;
    if (drive)
        shares.current = driveCurrentShare(cycle, sums, constants.torqueConstant, *drive);

    const SteadyWinding steady = steadyWinding(cycle, windingHeatingOf(constants, motor.ratings.ratedTorque));
    ThermalShare& thermal = shares.thermal.emplace();
    thermal.peakRise = steady.peak.rise;
    thermal.peakTemperature = policy.ambientC + steady.peak.rise;
    thermal.startRise = steady.startRise();
    thermal.cyclesToSteady = steady.cyclesToSteady;
    // The room is 155 − 10 − 40 = 105 K with the defaults, so a 63 K peak rise gives 0.6.
    thermal.share =
        shareOfLimit(steady.peak.rise, constants.insulationLimit - policy.thermalMargin - policy.ambientC);
    return shares;
}

} // namespace servosel
