/*
 * Builds the reducer and drive tables for list controls. Each table starts with fixed text
 * columns, then adds one column per entry of a constant array. Each entry pairs a title with a
 * pointer to a double member, so the same array produces both the header and every row's numeric
 * cells, all at one width.
 */
#include "views/DriveTrainTables.h"

#include "data/NumberText.h"

#include <array>
#include <string_view>

namespace servosel {

namespace {

constexpr int kColumnWidth = 90;

// Pairs a title with a pointer to a double member of Record, read as record.*field. A numeric
// column is added by adding one array entry; header and cells stay aligned because both loops walk
// the same array in the same order.
template <typename Record>
struct NumberColumn {
    std::string_view title;
    double Record::*field;
};

constexpr std::array<NumberColumn<ReducerRecord>, 8> kReducerNumbers{{
    {"机座(mm)", &ReducerRecord::frame},
    {"减速比", &ReducerRecord::ratio},
    {"效率", &ReducerRecord::efficiency},
    {"输入惯量(10^-4 kg*m^2)", &ReducerRecord::inputInertia},
    {"额定输出扭矩(N.m)", &ReducerRecord::ratedTorque},
    {"急停输出扭矩(N.m)", &ReducerRecord::emergencyTorque},
    {"最高输入转速(rpm)", &ReducerRecord::maxInputSpeed},
    {"背隙(arcmin)", &ReducerRecord::backlash},
}};

constexpr std::array<NumberColumn<DriveRecord>, 4> kDriveNumbers{{
    {"母线电压(V)", &DriveRecord::busVoltage},
    {"内置电阻功率(W)", &DriveRecord::builtInPower},
    {"内置电阻(Ω)", &DriveRecord::builtInResistance},
    {"最小外接电阻(Ω)", &DriveRecord::minExternalResistance},
}};

} // namespace

TableContent reducerTable(const ReducerList& reducers)
{
    TableContent table;
    table.columns = {{"减速机型号", kColumnWidth}, {"级数", kColumnWidth}};
    for (const auto& column : kReducerNumbers)
        table.columns.push_back({std::string(column.title), kColumnWidth});
    for (const ReducerRecord& reducer : reducers) {
        // emplace_back returns a reference to the new empty row, which is then filled in column
        // order.
        TableRow& row = table.rows.emplace_back();
        row.push_back(reducer.model);
        // The stage count is an integer, so it is written with std::to_string instead of
        // formatNumber.
        row.push_back(std::to_string(reducer.stages));
        for (const auto& column : kReducerNumbers)
            row.push_back(formatNumber(reducer.*column.field));
    }
    return table;
}

TableContent driveTable(const DriveList& drives)
{
    TableContent table;
    table.columns = {{"驱动器型号", kColumnWidth}};
    for (const auto& column : kDriveNumbers)
        table.columns.push_back({std::string(column.title), kColumnWidth});
    for (const DriveRecord& drive : drives) {
        TableRow& row = table.rows.emplace_back();
        row.push_back(drive.model);
        for (const auto& column : kDriveNumbers)
            row.push_back(formatNumber(drive.*column.field));
    }
    return table;
}

} // namespace servosel
