#pragma once

#include "cycle/BrakingResistor.h"
#include "data/MotorCatalogue.h"
#include "sizing/SizingTypes.h"
#include "views/TableContent.h"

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

// The suggested options with five margin columns after the seven of the plain table:
// "惯量比JL/JM", "有效扭矩/额定(%)", "峰值扭矩/最大(%)", "转速/最高转速(%)", "回生功率Pr(W)",
// then the braking resistor's columns over the single stroke (ResistorColumns.h) from
// `resistors`, one per suggested motor in its order (strokeBrakingResistors).
TableContent suggestionTableWithMargins(const MotorList& suggested, const SizingResult& result,
                                        const std::vector<std::optional<BrakingResistor>>& resistors);

} // namespace servosel
