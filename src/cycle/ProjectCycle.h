#pragma once

#include "cycle/CycleError.h"
#include "cycle/DutyCycle.h"
#include "data/MechanismKind.h"

#include <string_view>

namespace servosel {

// A project file keeps its duty cycle as the member "cycle", the object of a cycle file; the
// project reader hands it over as JSON text (Project::cycle).

// The same fault with its place named from the top of the project file: "cycle.segments[2].accel".
CycleError inProject(CycleError error);

// The project's cycle read as a cycle file on the project's kind; a refusal is named inProject.
CycleResult<DutyCycle> projectCycle(std::string_view cycleJson, MechanismKind kind);

} // namespace servosel
