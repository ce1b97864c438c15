#pragma once

#include "policy/MarginPolicy.h"
#include "policy/PolicyError.h"

#include <string>
#include <string_view>

namespace servosel {

// The policy file (JSON, UTF-8), every key optional, a key left out keeping its default:
//   {"rms": 80, "peak": 80, "speed": 100, "inertia": 15, "ambient": 40, "resistorFactor": 2,
//    "supply": 220, "thermalMargin": 10}
// Refuses the whole text at the first fault: not JSON, not an object, a key given twice, an
// unknown key, a value that is not a number or lies outside its key's range.
PolicyResult<MarginPolicy> policyFromJson(std::string_view text);

// Every key, in policyKeys order, with round-trip precision.
std::string policyToJson(const MarginPolicy& policy);

// The policy file at `path`: as policyFromJson, or CannotRead, or TooLarge for a file far
// larger than any policy.
PolicyResult<MarginPolicy> openPolicyFile(const std::string& path);

// Sets one value given as "NAME=VALUE" text (the command line's --margin): NAME a policy key,
// VALUE a whole decimal number within the key's range. A refusal names the key, or the whole
// text when it is no assignment, and leaves the policy as it was.
std::optional<PolicyError> assignPolicyValue(MarginPolicy& policy, std::string_view assignment);

// A project file keeps its policy as the member "policy", the object of a policy file. A
// refusal of it names its place from the top of the project file: "policy.rms".
PolicyResult<MarginPolicy> projectPolicy(std::string_view policyJson);

} // namespace servosel
