#include "motordrive/TorqueEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace servosel {

TorqueEnvelope torqueEnvelope(const MotorMachine& motor, const std::optional<DriveCurrent>& drive, double supply)
{
    TorqueEnvelope envelope;
    envelope.ratings = motor.ratings;
    if (motor.continuousCurve)
        envelope.continuous = curveAtSupply(*motor.continuousCurve, supply);
    if (motor.electrical) {
        const MotorElectrical& constants = *motor.electrical;
        envelope.basis = EnvelopeBasis::Constants;
        envelope.circuit = phaseCircuitOf(constants);
        envelope.phaseVoltage = phaseVoltageLimit(busVoltage(supply));
        envelope.torqueConstant = constants.torqueConstant;
        const double driveCap = drive ? constants.torqueConstant * drive->max : std::numeric_limits<double>::infinity();
        envelope.torqueCap = std::min(motor.ratings.maxTorque, driveCap);
        envelope.cornerSpeed = speedKeepingCurrent(envelope.circuit, envelope.phaseVoltage,
                                                   envelope.torqueCap / constants.torqueConstant);
    } else if (motor.intermittentCurve) {
        envelope.basis = EnvelopeBasis::Points;
        envelope.intermittent = curveAtSupply(*motor.intermittentCurve, supply);
    }
    return envelope;
}

double intermittentTorque(const TorqueEnvelope& envelope, double speed, bool driving)
{
    const double n = std::fabs(speed);
    switch (envelope.basis) {
    case EnvelopeBasis::Ratings:
        return n <= envelope.ratings.maxSpeed ? envelope.ratings.maxTorque : 0.0;
    case EnvelopeBasis::Points:
        return torqueOnCurve(*envelope.intermittent, n);
    case EnvelopeBasis::Constants:
        break;
    }
    // Below the corner a driving motor has its cap, and a braking one at least as much current.
    if (n <= envelope.cornerSpeed)
        return envelope.torqueCap;
    const double current = voltageLimitedCurrent(envelope.circuit, envelope.phaseVoltage, n, driving);
    return std::min(envelope.torqueCap, envelope.torqueConstant * current);
}

double leastIntermittentTorque(const TorqueEnvelope& envelope, double lowSpeed, double highSpeed)
{
    switch (envelope.basis) {
    case EnvelopeBasis::Ratings:
        return intermittentTorque(envelope, highSpeed, true);
    case EnvelopeBasis::Points:
        return leastTorqueOnCurve(*envelope.intermittent, lowSpeed, highSpeed);
    case EnvelopeBasis::Constants:
        break;
    }
    // Driving, the voltage leaves less current the faster the motor turns; braking, it leaves at
    // least as much as driving at the same speed (E − R·I ≤ E + R·I), and none from the no-load
    // speed on in both.
    return intermittentTorque(envelope, highSpeed, true);
}

double continuousTorque(const TorqueEnvelope& envelope, double speed)
{
    const double n = std::fabs(speed);
    const double held = envelope.continuous ? torqueOnCurve(*envelope.continuous, n)
                        : n <= envelope.ratings.maxSpeed ? envelope.ratings.ratedTorque
                                                         : 0.0;
    return std::min(held, intermittentTorque(envelope, n, true));
}

} // namespace servosel
