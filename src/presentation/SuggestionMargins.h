#pragma once

#include "cycle/BrakingResistor.h"
#include "data/MotorCatalogue.h"
#include "motordrive/MachineChecks.h"
#include "policy/MarginPolicy.h"
#include "sizing/SizingTypes.h"
#include "presentation/TableContent.h"

#include <optional>
#include <vector>

namespace servosel {

// How much room a motor leaves in a run.
struct MotorMargins {
    double inertiaRatio = 0.0; // JL / JM
    double rmsPercent = 0.0;   // Trms as a percentage of the rated torque
    double peakPercent = 0.0;  // max(|TA|, |TD|) as a percentage of the maximum torque
    double speedPercent = 0.0; // NV as a percentage of the maximum speed
    double Pr = 0.0;           // regenerative power, W

    bool operator==(const MotorMargins&) const = default;
};

MotorMargins motorMargins(const SizingResult& result, const MotorRecord& motor);

// The shares of the policy's limits the run's stroke uses on a motor: its RMS torque, the larger
// of its accelerating and decelerating torques, the run's speed and inertia ratio.
LimitShares strokeShares(const SizingResult& result, const MotorRecord& motor, const MarginPolicy& policy);

// How a share stands: Over beyond the limit (or not a number), Near above 90 % of it.
CellTone shareTone(double share);

// The suggested options with five margin columns after the seven of the plain table:
// "惯量比JL/JM", "有效扭矩/额定(%)", "峰值扭矩/最大(%)", "转速/最高转速(%)", "回生功率Pr(W)";
// the first four are toned by the share of the policy's limit the stroke uses (strokeShares).
// Then the motor-and-drive columns (MachineColumns.h) from `machines`, and the braking resistor's
// columns over the single stroke (ResistorColumns.h) from `resistors`, each one per suggested
// motor in its order (strokeMachineShares, strokeBrakingResistors); a motor without them has
// those cells empty.
TableContent suggestionTableWithMargins(const MotorList& suggested, const SizingResult& result,
                                        const std::vector<std::optional<MachineShares>>& machines,
                                        const std::vector<std::optional<BrakingResistor>>& resistors,
                                        const MarginPolicy& policy);

} // namespace servosel
