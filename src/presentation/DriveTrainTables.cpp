/*
 * Builds the display tables for the reducer and drive catalogues. Each numeric column is described
 * once, as a title marked for translation and a pointer to the record's double field. The same
 * array then yields both the header and every row's cell. Titles are translated when a table is
 * built, not where the arrays are defined, and every column gets the same width.
 */
#include "presentation/DriveTrainTables.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"

#include <array>

namespace servosel {

namespace {

constexpr int kColumnWidth = 90;

// Pairs a column's untranslated title with the member it reads; a row's cell is then
// record.*field.
template <typename Record>
struct NumberColumn {
    const char* title;
    double Record::*field;
};

constexpr std::array<NumberColumn<ReducerRecord>, 8> kReducerNumbers{{
    {QT_TRANSLATE_NOOP("DriveTrainTables", "机座(mm)"), &ReducerRecord::frame},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "减速比"), &ReducerRecord::ratio},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "效率"), &ReducerRecord::efficiency},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "输入惯量(10^-4 kg*m^2)"), &ReducerRecord::inputInertia},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "额定输出扭矩(N.m)"), &ReducerRecord::ratedTorque},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "急停输出扭矩(N.m)"), &ReducerRecord::emergencyTorque},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "最高输入转速(rpm)"), &ReducerRecord::maxInputSpeed},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "背隙(arcmin)"), &ReducerRecord::backlash},
}};

constexpr std::array<NumberColumn<DriveRecord>, 4> kDriveNumbers{{
    {QT_TRANSLATE_NOOP("DriveTrainTables", "母线电压(V)"), &DriveRecord::busVoltage},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "内置电阻功率(W)"), &DriveRecord::builtInPower},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "内置电阻(Ω)"), &DriveRecord::builtInResistance},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "最小外接电阻(Ω)"), &DriveRecord::minExternalResistance},
}};

// The output current, where the settings file gives it.
constexpr std::array<NumberColumn<DriveCurrent>, 3> kCurrentNumbers{{
    {QT_TRANSLATE_NOOP("DriveTrainTables", "额定电流(A)"), &DriveCurrent::rated},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "最大电流(A)"), &DriveCurrent::max},
    {QT_TRANSLATE_NOOP("DriveTrainTables", "最大电流时间(s)"), &DriveCurrent::maxTime},
}};

} // namespace

TableContent reducerTable(const ReducerList& reducers)
{
    TableContent table;
    // Columns come in a fixed order: model, stage count, then the eight numbers of
    // kReducerNumbers. Each row pushes its cells in that same order, so the header and row loops
    // must stay in step.
    table.columns = {{translate("DriveTrainTables", "减速机型号"), kColumnWidth},
                     {translate("DriveTrainTables", "级数"), kColumnWidth}};
    for (const auto& column : kReducerNumbers)
        table.columns.push_back({translate("DriveTrainTables", column.title), kColumnWidth});
    for (const ReducerRecord& reducer : reducers) {
        TableRow& row = table.rows.emplace_back();
        row.push_back(reducer.model);
        // The stage count is an integer and is written with to_string, not formatNumber.
        row.push_back(std::to_string(reducer.stages));
        for (const auto& column : kReducerNumbers)
            row.push_back(formatNumber(reducer.*column.field));
    }
    return table;
}

TableContent driveTable(const DriveList& drives)
{
    TableContent table;
    table.columns = {{translate("DriveTrainTables", "驱动器型号"), kColumnWidth}};
    for (const auto& column : kDriveNumbers)
        table.columns.push_back({translate("DriveTrainTables", column.title), kColumnWidth});
    // The current columns are always added, even when no drive has current data, so every row has
    // the same number of cells.
    for (const auto& column : kCurrentNumbers)
        table.columns.push_back({translate("DriveTrainTables", column.title), kColumnWidth});
    for (const DriveRecord& drive : drives) {
        TableRow& row = table.rows.emplace_back();
        row.push_back(drive.model);
        for (const auto& column : kDriveNumbers)
            row.push_back(formatNumber(drive.*column.field));
        for (const auto& column : kCurrentNumbers)
            row.push_back(drive.current ? formatNumber(*drive.current.*column.field) : std::string());
    }
    return table;
}

} // namespace servosel
