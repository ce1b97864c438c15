#pragma once

#include "catalogue/UserCatalogue.h"
#include "presentation/MotorCsv.h"

#include <string>

namespace servosel {

// The words the front ends give the facts about the user's motors.

// "额定扭矩(N.m)：必须大于 0"
std::string motorFaultText(const MotorFault& fault);

// "第 3 行第 5 列（额定扭矩(N.m)）：不是数字"
std::string motorCsvFaultText(const MotorCsvFault& fault);

// "无法读取用户电机库 <path>：<SQLite's message>", or the motor faults, one a line.
std::string userCatalogueErrorText(const UserCatalogueError& error);

} // namespace servosel
