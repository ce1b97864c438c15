#pragma once

#include "catalogue/CombinedCatalogue.h"
#include "catalogue/UserCatalogue.h"
#include "presentation/MotorCsv.h"

#include <string>

namespace servosel {

// The words the front ends give the facts about the user's motors.

// "额定扭矩(N.m)：必须大于 0"
std::string motorFaultText(const MotorFault& fault);

// "不是数字", "必须是 1 到 1000 的整数": why a cell cannot be the value.
std::string motorCellRefusalText(const MotorCellRefusal& refusal);

// "第 3 行第 5 列（额定扭矩(N.m)）：不是数字"
std::string motorCsvFaultText(const MotorCsvFault& fault);

// "无法读取用户电机库 <path>：<SQLite's message>", or the motor faults, one a line.
std::string userCatalogueErrorText(const UserCatalogueError& error);

// What a run must say about the user's catalogue: why it could not be read, or each motor left
// out ("用户电机 X：转子惯量(kg.cm²)必须大于 0，已忽略"), one a line; empty when all is well.
std::string userCatalogueWarningText(const CombinedCatalogue& catalogue);

} // namespace servosel
