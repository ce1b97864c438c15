#pragma once

#include "cycle/CyclePlan.h"
#include "data/MotorCatalogue.h"
#include "policy/MarginPolicy.h"
#include "presentation/TorqueSpeedCurves.h"
#include "presentation/WindingCurve.h"

#include <optional>

namespace servosel {

// A motor of the catalogue over a planned cycle, as its torque–speed chart draws it: the
// envelope on its drive at the policy's supply, and the cycle's operating points as the checks
// take them (CyclePieces).
TorqueSpeedCurves cycleTorqueSpeedCurves(const CyclePlan& plan, const MotorRecord& motor, const MarginPolicy& policy);

// The same over a run's single stroke laid out as a cycle; the envelope alone when the stroke
// cannot be laid out.
TorqueSpeedCurves strokeTorqueSpeedCurves(MechanismKind kind, const SizingInputs& inputs, const SizingResult& result,
                                          const MotorRecord& motor, const MarginPolicy& policy);

// Its winding's temperature over the cycle repeated from cold, at the policy's ambient and
// margin; none for a motor without thermal constants.
std::optional<WindingCurve> cycleWindingCurve(const CyclePlan& plan, const MotorRecord& motor,
                                              const MarginPolicy& policy);

} // namespace servosel
