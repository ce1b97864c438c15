#pragma once

#include "motordrive/MachineChecks.h"
#include "presentation/NumberFormat.h"
#include "presentation/TableContent.h"

#include <string>
#include <vector>

namespace servosel {

// The motor-and-drive columns every list of verdicts has: "包络占比(%)" (the worst operating
// point's share of the envelope, "∞" where the motor cannot reach a speed of the cycle at the
// supply), "持续扭矩占比(%)", "峰值电流占比(%)" and "有效电流占比(%)" (of the drive's maximum
// and rated currents), "绕组温度(°C)" (the steady peak) and "判定依据", the data the envelope
// comes from. The figures are toned by their shares, as the policy's are; a check the motor's or
// drive's data do not allow leaves its cell empty.
void addMachineColumns(TableContent& table, int width);

// The six cells of one verdict, each with its tone appended to `tones`.
void addMachineCells(TableRow& row, std::vector<CellTone>& tones, const MachineShares& shares, NumberFormat number);

// "按额定值判定（无曲线数据）", "按厂家曲线判定", "按电气常数判定".
std::string envelopeBasisText(EnvelopeBasis basis);

} // namespace servosel
