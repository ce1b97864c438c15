#pragma once

#include "data/MotorCatalogue.h"
#include "data/MotorFields.h"
#include "presentation/TableContent.h"

namespace servosel {

// The 18 columns of the motor catalogue and one row per record, in list order. When the list
// holds a user's motor, a 19th column says whose each motor is.
TableContent catalogueTable(const MotorList& catalogue);

// The title of the catalogue's column that shows `field`, as written: the name a CSV file of
// motors gives the column. The user reads it translated in context "CatalogueView".
std::string_view catalogueColumnTitle(const MotorField& field);

// The three untitled columns of the density table and one row per material.
TableContent densityTable(const DensityList& densities);

} // namespace servosel
