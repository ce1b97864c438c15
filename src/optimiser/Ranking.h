#pragma once

#include "optimiser/DriveTrains.h"

#include <optional>
#include <string_view>
#include <vector>

namespace servosel {

enum class OptimiserObjective {
    Power,   // the smallest motor power, then the smallest RMS share
    Margin,  // the smallest margin: the largest worst margin
    Inertia, // the inertia ratio nearest a target
};

// "power", "margin", "inertia"; and back, none for another name.
std::string_view objectiveName(OptimiserObjective objective);
std::optional<OptimiserObjective> objectiveNamed(std::string_view name);

constexpr double kDefaultInertiaTarget = 5.0;

// The feasible candidates first, in the objective's order; then the near misses by margin.
// Equal candidates keep their order.
std::vector<DriveTrainCandidate> rankCandidates(std::vector<DriveTrainCandidate> candidates,
                                                OptimiserObjective objective,
                                                double inertiaTarget = kDefaultInertiaTarget);

// The first candidate of each motor in a ranked list, in the list's order.
std::vector<DriveTrainCandidate> bestPerMotor(const std::vector<DriveTrainCandidate>& ranked);

} // namespace servosel
