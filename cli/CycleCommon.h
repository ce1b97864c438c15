#pragma once

#include "cycle/CycleEvaluation.h"
#include "data/MotorCatalogue.h"

#include <nlohmann/json.hpp>

#include <string>

namespace servosel::cli {

// What the cycle and optimize commands share.

// A motor's figures over a cycle and its verdict under the policy.
nlohmann::json verdictJson(const MotorVerdict& verdict);

// The catalogue's motor of that model; UsageError naming it when there is none.
const MotorRecord& findMotor(const MotorList& catalogue, const std::string& model);

} // namespace servosel::cli
