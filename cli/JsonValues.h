#pragma once

#include "presentation/CalculationReport.h"
#include "cycle/BrakingResistor.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "motordrive/MachineChecks.h"
#include "policy/MarginPolicy.h"
#include "sizing/SizingTypes.h"
#include "presentation/TableContent.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>

namespace servosel::cli {

// Writes a document, indented, with a line end. Texts from the command line may hold any bytes;
// an invalid one is written as U+FFFD instead of ending the program.
void writeJson(std::ostream& out, const nlohmann::json& value);

// A double as JSON: the number itself (round-trip precision), or "inf", "-inf", "nan".
nlohmann::json jsonNumber(double value);

nlohmann::json toJson(const SizingInputs& inputs);
// Fields a run did not compute (see computedBeforeStop) are null when `completed` is false.
nlohmann::json toJson(const SizingResult& result, bool completed);
nlohmann::json toJson(const MotorRecord& record);
nlohmann::json toJson(const MotorList& records);
// {"needed", "averagePower", "peakPower", "minPower", "minOhms", "maxOhms"}: the last three
// null unless an external resistor is needed; null without a sizing.
nlohmann::json toJson(const std::optional<BrakingResistor>& resistor);
nlohmann::json toJson(const ParameterSet& set);
// Every key of the policy, as a policy file holds it.
nlohmann::json toJson(const MarginPolicy& policy);
// {"rms": …, "peak": …, "speed": …, "inertia": …}
nlohmann::json toJson(const LimitShares& shares);
// The motor-and-drive figures of a verdict: {"envelope": its share, null when the motor cannot
// reach a speed of the cycle; "envelopeBasis": "ratings", "points" or "constants"; "continuous":
// its share; "current": {"peak", "rms"} in A, null without the motor's Kt and the drive's
// current; "thermal": {"peakTemperature" (°C), "cyclesToSteady"}, null without the constants}.
nlohmann::json machineJson(const MachineShares& shares);
// {"columns": [titles], "rows": [[cells]]}
nlohmann::json toJson(const TableContent& table);
nlohmann::json toJson(const CalculationReport& report);
// The results table's rows; a value the run did not compute is null instead of an empty text.
nlohmann::json resultsTableRowsJson(const TableContent& table);

} // namespace servosel::cli
