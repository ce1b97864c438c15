#include "policy/MarginPolicy.h"

#include <array>
#include <cmath>
#include <limits>

namespace servosel {

namespace {

// A percentage of a rating: some room must be left to use, and more than the rating is no margin.
constexpr PolicyRange kPercent{0.0, false, 100.0};

// The rated torque holds up to this ambient temperature and loses 1 % per kelvin above it.
constexpr double kDeratingFromC = 40.0;

constexpr std::array<PolicyKey, 8> kPolicyKeys{{
    {"rms", &MarginPolicy::rmsPercent, kPercent},
    {"peak", &MarginPolicy::peakPercent, kPercent},
    {"speed", &MarginPolicy::speedPercent, kPercent},
    // Servo makers give ratios of a few to a few hundred; a thousand is beyond any drive's tuning.
    {"inertia", &MarginPolicy::inertiaRatio, {0.0, false, 1000.0}},
    // The range of the drives' and motors' operating temperatures.
    {"ambient", &MarginPolicy::ambientC, {-20.0, true, 80.0}},
    // A resistor smaller than the power it must take would be no safety factor at all.
    // and one a hundred times larger is no longer a factor but another resistor.
    {"resistorFactor", &MarginPolicy::resistorFactor, {1.0, true, 100.0}},
    // Low-voltage servo drives run from a few tens of volts; the largest industrial mains that
    // drives of this class are built for is 690 V.
    {"supply", &MarginPolicy::supply, {0.0, false, 690.0}},
    // No margin runs the winding up to its insulation limit; a hundred kelvins below 155 °C would
    // leave less rise than any motor has at its rating.
    {"thermalMargin", &MarginPolicy::thermalMargin, {0.0, true, 100.0}},
}};

bool inRange(double value, const PolicyRange& range)
{
    const bool aboveLow = range.lowIncluded ? value >= range.low : value > range.low;
    return std::isfinite(value) && aboveLow && value <= range.high;
}

// `value` over `limit`; a limit that leaves no room is used up infinitely by anything.
double shareOf(double value, double limit)
{
    if (std::isnan(value) || std::isnan(limit))
        return std::numeric_limits<double>::quiet_NaN();
    if (!(limit > 0))
        return std::numeric_limits<double>::infinity();
    return value / limit;
}

} // namespace

std::span<const PolicyKey> policyKeys()
{
    return kPolicyKeys;
}

const PolicyKey* findPolicyKey(std::string_view name)
{
    for (const PolicyKey& key : kPolicyKeys) {
        if (key.name == name)
            return &key;
    }
    return nullptr;
}

std::optional<PolicyError> checkPolicyValue(const PolicyKey& key, double value)
{
    if (inRange(value, key.range))
        return std::nullopt;
    PolicyError error = policyError(PolicyFault::OutOfRange, std::string(key.name));
    error.range = key.range;
    return error;
}

std::optional<PolicyError> checkPolicy(const MarginPolicy& policy)
{
    for (const PolicyKey& key : kPolicyKeys) {
        if (auto problem = checkPolicyValue(key, policy.*key.value))
            return problem;
    }
    return std::nullopt;
}

double ratedTorqueDerating(double ambientC)
{
    if (std::isnan(ambientC))
        return ambientC;
    const double above = std::fmax(0.0, ambientC - kDeratingFromC);
    // 1 % per kelvin, as a division so that whole kelvins give the nearest double of the share.
    return std::fmax(0.0, 1.0 - above / 100.0);
}

MachinePolicy machinePolicyOf(const MarginPolicy& policy)
{
    return {
        .supply = policy.supply,
        .peakPercent = policy.peakPercent,
        .rmsPercent = policy.rmsPercent,
        .ratedDerating = ratedTorqueDerating(policy.ambientC),
        .ambientC = policy.ambientC,
        .thermalMargin = policy.thermalMargin,
    };
}

LimitShares limitShares(const MotorDuty& duty, const MotorRecord& motor, const MarginPolicy& policy)
{
    const double deratedRated = motor.ratedTorque * ratedTorqueDerating(policy.ambientC);
    return {
        .rms = shareOf(duty.rmsTorque, policy.rmsPercent / 100.0 * deratedRated),
        .peak = shareOf(duty.peakTorque, policy.peakPercent / 100.0 * motor.maxTorque),
        .speed = shareOf(duty.topSpeed, policy.speedPercent / 100.0 * motor.maxSpeed),
        .inertia = shareOf(duty.inertiaRatio, policy.inertiaRatio),
    };
}

double worstShare(const LimitShares& shares)
{
    double worst = shares.rms;
    for (const double share : {shares.peak, shares.speed, shares.inertia}) {
        if (std::isnan(share) || share > worst)
            worst = share;
        if (std::isnan(worst))
            return worst;
    }
    return worst;
}

} // namespace servosel
