#pragma once

#include "data/DriveCatalogue.h"
#include "data/ReducerCatalogue.h"
#include "presentation/TableContent.h"

namespace servosel {

// The reducers of the settings database, one row per record in stored order.
TableContent reducerTable(const ReducerList& reducers);

// The drives of the settings database, one row per record in stored order, with their output
// current where the settings file gives it.
TableContent driveTable(const DriveList& drives);

} // namespace servosel
