#pragma once

#include "data/MechanismKind.h"
#include "data/ParameterSet.h"
#include "data/ReducerCatalogue.h"

namespace servosel {

// A chosen reducer written into the table as the user would type it: its ratio into RN and its
// input inertia into JR, each in the unit its row shows, so that the next run is that train.
// Rows the set does not have are left out.
void applyReducer(MechanismKind kind, ParameterSet& set, const ReducerRecord& reducer);

// A ratio of the scan into RN alone; JR stays the table's.
void applyRatio(MechanismKind kind, ParameterSet& set, double ratio);

} // namespace servosel
