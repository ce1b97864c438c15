#pragma once

#include <string>

namespace servosel::test {

// SQL for fixture tables whose cells tell where they came from, so a test can see which
// cell ended up in which field.

// A parameter table of `rows` rows: name "P<row>", value "<row>.5", unit "mm",
// description "D<row>"; the name of `jrRow` is "JR".
inline std::string parameterTableSql(const std::string& table, int rows, int jrRow = -1)
{
    std::string sql = "CREATE TABLE " + table + " (Name TEXT, Value TEXT, Unit TEXT, Desprition TEXT);\n";
    for (int row = 0; row < rows; ++row) {
        const std::string name = row == jrRow ? "JR" : "P" + std::to_string(row);
        sql += "INSERT INTO " + table + " VALUES ('" + name + "', '" + std::to_string(row) + ".5', 'mm', 'D"
            + std::to_string(row) + "');\n";
    }
    return sql;
}

// The number held by column `column` (2 to 17) of catalogue row `row`.
inline double catalogueCell(int row, int column) { return row * 100.0 + column; }

// A Motor_PARAM table of `rows` rows: models "drive<row>" and "motor<row>", numbers
// catalogueCell(row, column).
inline std::string motorTableSql(int rows)
{
    std::string sql = "CREATE TABLE Motor_PARAM (Drive TEXT, Motor TEXT";
    for (int column = 2; column <= 17; ++column)
        sql += ", C" + std::to_string(column) + " TEXT";
    sql += ");\n";
    for (int row = 0; row < rows; ++row) {
        sql += "INSERT INTO Motor_PARAM VALUES ('drive" + std::to_string(row) + "', 'motor" + std::to_string(row)
            + "'";
        for (int column = 2; column <= 17; ++column)
            sql += ", '" + std::to_string(static_cast<int>(catalogueCell(row, column))) + "'";
        sql += ");\n";
    }
    return sql;
}

// A SYS_DENSITY table of `rows` rows: material "M<row>", density "<row>000", note "N<row>".
inline std::string densityTableSql(int rows)
{
    std::string sql = "CREATE TABLE SYS_DENSITY (Material TEXT, Density TEXT, Note TEXT);\n";
    for (int row = 0; row < rows; ++row) {
        sql += "INSERT INTO SYS_DENSITY VALUES ('M" + std::to_string(row) + "', '" + std::to_string(row) + "000', 'N"
            + std::to_string(row) + "');\n";
    }
    return sql;
}

} // namespace servosel::test
