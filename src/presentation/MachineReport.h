#pragma once

#include "data/MotorCatalogue.h"
#include "motordrive/MachineChecks.h"

#include <string>
#include <vector>

namespace servosel {

// The motor-and-drive checks of one motor over a cycle written out as the reports write their
// calculations: at the worst operating point E, V, I_v and T_int with their formulas, the
// continuous torque at the mean speed, the currents against the drive, the winding's steady
// temperature, each check with the share of its limit; for a motor known by its ratings alone,
// that it is judged on them.
std::vector<std::string> machineReportLines(const MachineShares& shares, const MotorRecord& motor,
                                            const MachinePolicy& policy);

} // namespace servosel
