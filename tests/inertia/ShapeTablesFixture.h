#pragma once

#include <string>

namespace servosel::test {

// The thirteen tables of the calculator with the values of the worked examples: a steel
// cylinder L = 1, R0 = 0.05 (tube R1 = 0.03), a cone and frustum L = 0.2, R0 = 0.05, R1 = 0,
// and a gear pair D1 = 0.04, D2 = 0.12, W = 0.02 with 20 and 60 teeth; masses 0.
// Descriptions are the database's own ("db ..."), so fixed labels are told apart.
std::string shapeTablesSql();

// One shape table with the given rows of (value, unit, description, extra) text.
std::string shapeTableSql(const std::string& table, const std::string& valuesRows);

} // namespace servosel::test
