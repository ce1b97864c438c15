#pragma once

#include "cycle/CycleError.h"
#include "cycle/DutyCycle.h"
#include "data/MechanismKind.h"
#include "data/MotorCatalogue.h"
#include "data/SizingInputs.h"
#include "policy/MarginPolicy.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace servosel {

constexpr std::size_t kScanRatioCount = 10000;

// One motor over evenly spaced ratios, both bounds included, with the table's JR and η.
struct RatioScan {
    std::vector<double> ratios;
    std::vector<double> margins;       // the worst share at each ratio
    std::vector<LimitShares> shares;   // every share of the policy's limits at each ratio
    std::vector<MachineShares> machines; // the motor's and drive's checks at each ratio
    std::vector<std::pair<double, double>> feasible; // maximal runs of passing ratios, [from, to]
    std::optional<double> bestRatio;   // the ratio of the smallest margin; none when no margin is a number
};

// Scans `count` ratios (at least 2) from `from` to `to` (0 < from ≤ to). Refuses what planCycle
// refuses at the first ratio that fails.
CycleResult<RatioScan> scanRatios(MechanismKind kind, const SizingInputs& table, const DutyCycle& cycle,
                                  const MotorRecord& motor, const MarginPolicy& policy, double from, double to,
                                  std::size_t count = kScanRatioCount);

} // namespace servosel
