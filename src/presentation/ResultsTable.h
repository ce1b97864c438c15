#pragma once

#include "sizing/SizingTypes.h"
#include "presentation/TableContent.h"

namespace servosel {

// The results table before any run: the four columns and the symbols of the kind's rows,
// other cells empty. No rows for None.
TableContent resultsTableFrame(MechanismKind kind);

// The results table of a run: symbol, value (formatNumber), unit and description per row. After a
// run that stopped on a negative constant-speed time (`completed` false), the values it did not
// compute are empty.
TableContent resultsTable(MechanismKind kind, const SizingResult& result, bool completed);

} // namespace servosel
