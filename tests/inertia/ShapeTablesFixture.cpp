/*
 * Builds SQL script text for TestDatabase. Each shape table has four TEXT columns (value, unit,
 * description and extra) and gets an INSERT only when rows are given. The row text is pasted in as
 * written, so callers pass quoted tuples separated by commas. shapeTablesSql joins the scripts of
 * thirteen tables that hold the worked example values.
 */
#include "ShapeTablesFixture.h"

namespace servosel::test {

std::string shapeTableSql(const std::string& table, const std::string& valuesRows)
{
    std::string sql = "CREATE TABLE " + table + " (value TEXT, unit TEXT, description TEXT, extra TEXT);\n";
    // An empty row list leaves the table created but empty, as C1 and E1 are, because an INSERT
    // with no tuples is not valid SQL.
    if (!valuesRows.empty())
        sql += "INSERT INTO " + table + " VALUES " + valuesRows + ";\n";
    return sql;
}

std::string shapeTablesSql()
{
    // No G1 table is made: the load test relies on its absence, and shape seven takes its mass
    // list from F1. The extras "f1", "f2" and "g2" mark which table a row came from.
    return shapeTableSql("MSGWINDOW_TABLE_A1", "('1','m','db L','a1x'),('7850','kg/m3','db rho','a1y'),"
                                               "('0.05','m','db R0','a1z')") +
           shapeTableSql("MSGWINDOW_TABLE_A2", "('0','kg','db m','a2x')") +
           shapeTableSql("MSGWINDOW_TABLE_B1", "('1','m','db L',''),('7850','kg/m3','db rho',''),"
                                               "('0.05','m','db R0',''),('0.03','m','db R1','')") +
           shapeTableSql("MSGWINDOW_TABLE_B2", "('0','kg','db m','')") +
           shapeTableSql("MSGWINDOW_TABLE_C1", "") +
           shapeTableSql("MSGWINDOW_TABLE_C2", "('0.2','m','db L',''),('7850','kg/m3','db rho',''),"
                                               "('0.05','m','db R0','')") +
           shapeTableSql("MSGWINDOW_TABLE_D1", "('7850','kg/m3','db rho',''),('0.04','m','db D1',''),"
                                               "('0.12','m','db D2',''),('0.02','m','db W','')") +
           shapeTableSql("MSGWINDOW_TABLE_D2", "('0','kg','db m1',''),('0','kg','db m2','')") +
           shapeTableSql("MSGWINDOW_TABLE_E1", "") +
           shapeTableSql("MSGWINDOW_TABLE_E2", "('0.2','m','db L',''),('7850','kg/m3','db rho',''),"
                                               "('0.05','m','db R0',''),('0','m','db R1','')") +
           shapeTableSql("MSGWINDOW_TABLE_F1", "('7850','kg/m3','db rho','f1'),('0.04','m','db D1','f1'),"
                                               "('0.12','m','db D2','f1'),('0.02','m','db W','f1')") +
           shapeTableSql("MSGWINDOW_TABLE_F2", "('20','z','db G1','f2'),('60','z','db G2','f2'),"
                                               "('0','kg','db m1','f2'),('0','kg','db m2','f2')") +
           shapeTableSql("MSGWINDOW_TABLE_G2", "('20','teeth','db G1','g2'),('60','teeth','db G2','g2'),"
                                               "('0','kgs','db m1','g2'),('0','kgs','db m2','g2')");
}

} // namespace servosel::test
