#pragma once

#include "cycle/BrakingResistor.h"
#include "presentation/NumberFormat.h"
#include "presentation/TableContent.h"

#include <optional>

namespace servosel {

// The braking resistor's five columns, which the cycle's verdicts and the single stroke's
// suggestions both end with: "制动电阻" (the verdict in words), "平均功率(W)", "峰值功率(W)",
// "外接电阻功率(W)" (the smallest rating of an external resistor) and "电阻范围(Ω)".
void addResistorColumns(TableContent& table, int width);

// The five cells of one motor; all empty without a sizing (a drive the settings database does
// not describe). The external resistor's cells are empty unless one is needed.
void addResistorCells(TableRow& row, const std::optional<BrakingResistor>& resistor, NumberFormat number);

} // namespace servosel
