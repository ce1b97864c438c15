#pragma once

#include "cycle/CyclePlan.h"
#include "data/MotorCatalogue.h"
#include "motordrive/MachineChecks.h"
#include "presentation/TorqueSpeedCurves.h"
#include "presentation/WindingCurve.h"

#include <optional>

namespace servosel {

// A motor of the catalogue over a planned cycle, as its torque–speed chart draws it: the
// envelope on its drive (`drive`, none where the drive's current is not known) at the supply of
// `policy`, and the cycle's operating points.
TorqueSpeedCurves cycleTorqueSpeedCurves(const CyclePlan& plan, const MotorRecord& motor,
                                         const std::optional<DriveCurrent>& drive, const MachinePolicy& policy);

// The same over a run's single stroke laid out as a cycle; the envelope alone when the stroke
// cannot be laid out.
TorqueSpeedCurves strokeTorqueSpeedCurves(MechanismKind kind, const SizingInputs& inputs, const SizingResult& result,
                                          const MotorRecord& motor, const std::optional<DriveCurrent>& drive,
                                          const MachinePolicy& policy);

// Its winding's temperature over the cycle repeated from cold, at the ambient and margin of
// `policy`; none for a motor without thermal constants.
std::optional<WindingCurve> cycleWindingCurve(const CyclePlan& plan, const MotorRecord& motor,
                                              const MachinePolicy& policy);

} // namespace servosel
