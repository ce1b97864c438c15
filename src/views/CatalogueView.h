#pragma once

#include "data/MotorCatalogue.h"
#include "views/TableContent.h"

namespace servosel {

// The 18 columns of the motor catalogue and one row per record, in list order.
TableContent catalogueTable(const MotorList& catalogue);

// The three untitled columns of the density table and one row per material.
TableContent densityTable(const DensityList& densities);

} // namespace servosel
