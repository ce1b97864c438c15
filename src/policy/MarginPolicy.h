#pragma once

#include "data/MotorCatalogue.h"
#include "motordrive/MachineChecks.h"
#include "policy/PolicyError.h"
#include "sizing/MotorSelection.h"

#include <optional>
#include <span>
#include <string_view>

namespace servosel {

// How much of a motor's ratings the user lets a design use. Most sizing guidance keeps RMS and
// peak torque to about 80 % of the ratings; the inertia ratio's default is the screening's own
// limit; the ambient temperature derates the rated torque above 40 °C.
struct MarginPolicy {
    double rmsPercent = 80.0;    // RMS torque at most this share of the derated rated torque, %
    double peakPercent = 80.0;   // peak torque at most this share of the maximum torque, %
    double speedPercent = 100.0; // top speed at most this share of the maximum speed, %
    double inertiaRatio = kInertiaRatioLimit; // load inertia at most this many times the rotor's
    double ambientC = 40.0;      // ambient temperature, °C
    double resistorFactor = 2.0; // an external braking resistor is sized for this many times the power
    double supply = 220.0;       // AC mains at the drives, V rms line to line
    double thermalMargin = 10.0; // K the winding's steady peak keeps below its insulation limit

    bool operator==(const MarginPolicy&) const = default;
};

// One value of the policy: its name in files, on the command line and in the stored settings,
// the member it sets and its range. Every reader, writer and editor of a policy goes by these.
struct PolicyKey {
    std::string_view name;
    double MarginPolicy::*value;
    PolicyRange range;
};

// rms, peak, speed, inertia, ambient, resistorFactor, supply, thermalMargin: the order files are
// written in.
std::span<const PolicyKey> policyKeys();

// The key of that name; none for a name that is not a policy key.
const PolicyKey* findPolicyKey(std::string_view name);

// The fault of a value outside its key's range (a number that is not finite always is one),
// naming the key; none for a value within it.
std::optional<PolicyError> checkPolicyValue(const PolicyKey& key, double value);

// The first value of the policy out of its range, in key order; none for a usable policy.
std::optional<PolicyError> checkPolicy(const MarginPolicy& policy);

// The rated torque's share left at an ambient temperature: 1 up to 40 °C, 1 % less per kelvin
// above, never below 0 (from 140 °C on nothing is left). Not a number for a temperature that is
// not one.
double ratedTorqueDerating(double ambientC);

// What the motor-and-drive checks take of the policy.
MachinePolicy machinePolicyOf(const MarginPolicy& policy);

// What a motor has to carry, in its own units: N·m, rpm and the ratio of inertias.
struct MotorDuty {
    double rmsTorque = 0.0;
    double peakTorque = 0.0;
    double topSpeed = 0.0;
    double inertiaRatio = 0.0;
};

// The share of each of the policy's limits a duty uses: 1 is exactly at the limit, more is
// beyond it. A limit that comes out 0 or less (a rating of 0, the rated torque derated to
// nothing) leaves no room: its share is infinite, so the check fails instead of dividing by zero.
// A figure that is not a number gives a share that is not one, which fails every comparison.
struct LimitShares {
    double rms = 0.0;     // RMS torque over rmsPercent of the derated rated torque
    double peak = 0.0;    // peak torque over peakPercent of the maximum torque
    double speed = 0.0;   // top speed over speedPercent of the maximum speed
    double inertia = 0.0; // inertia ratio over the policy's ratio

    bool operator==(const LimitShares&) const = default;
};

LimitShares limitShares(const MotorDuty& duty, const MotorRecord& motor, const MarginPolicy& policy);

// The largest share, the one closest to failing: what ranks designs by their worst margin.
// Not a number when any share is not one.
double worstShare(const LimitShares& shares);

// Whether a share stays within its limit; a share that is not a number does not.
inline bool withinLimit(double share)
{
    return share <= 1.0;
}

} // namespace servosel
