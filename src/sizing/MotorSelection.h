#pragma once

#include "data/MotorCatalogue.h"
#include "sizing/SizingTypes.h"

namespace servosel {

// The largest load-to-rotor inertia ratio a motor may drive.
inline constexpr double kInertiaRatioLimit = 15.0;
// The share of the braking energy that reaches the drive's DC bus.
inline constexpr double kRegenerationEfficiency = 0.9;

// Screens `runCatalogue` in three stages: `firstStage` receives copies of the records whose
// inertia ratio, speed and rated torque fit; each of them gets its per-motor torques and
// energies, which are also written into the catalogue record it was copied from; `suggested`
// receives copies of those whose torques fit. Both output lists are appended to in catalogue
// order; the caller empties them first.
void screenMotors(const SizingResult& result, const SizingInputs& inputs, MotorList& runCatalogue,
                  MotorList& firstStage, MotorList& suggested);

// Copies the per-motor results of `record` into runCatalogue[sourceIndex]; false when there
// is no such record.
bool writeBackMotorValues(const MotorRecord& record, std::size_t sourceIndex, MotorList& runCatalogue);

} // namespace servosel
