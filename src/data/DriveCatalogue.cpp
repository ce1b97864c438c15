/*
 * Reads Drive_PARAM into drive records, filling numeric columns through a table of member
 * pointers, then attaches each drive's output current looked up by model.
 */
#include "data/DriveCatalogue.h"

#include "data/MachineTables.h"
#include "data/NumberText.h"

#include <algorithm>
#include <array>

namespace servosel {

namespace {

constexpr std::string_view kDriveTable = "Drive_PARAM";

// Columns 1 to 4 of Drive_PARAM, in order.
constexpr std::array kDriveNumbers{
    &DriveRecord::busVoltage,
    &DriveRecord::builtInPower,
    &DriveRecord::builtInResistance,
    &DriveRecord::minExternalResistance,
};

} // namespace

const DriveRecord* findDrive(const DriveList& drives, std::string_view model)
{
    // Exact match on the model name; when a model repeats, the first record wins.
    const auto found = std::ranges::find(drives, model, &DriveRecord::model);
    return found != drives.end() ? &*found : nullptr;
}

Result<DriveList, DatabaseError> loadDriveCatalogue(const std::string& databasePath)
{
    DriveList list;
    auto read = queryTable(databasePath, kDriveTable, [&list](const RowCells& cells) {
        DriveRecord record;
        record.model = cells.text(0);
        // Column 0 is the model; kDriveNumbers must list columns 1 to 4 in order, so inserting a
        // field there shifts every later column.
        int column = 1;
        for (const auto field : kDriveNumbers)
            record.*field = readNumber(cells.raw(column++));
        list.push_back(std::move(record));
    });
    if (!read)
        return Failure(std::move(read).error());
    // The currents are looked up only after all rows are read; a drive without an entry keeps its
    // current empty.
    const DriveCurrentTable currents = loadDriveCurrentTable(databasePath);
    for (DriveRecord& drive : list) {
        if (const auto found = currents.drives.find(drive.model); found != currents.drives.end())
            drive.current = found->second;
    }
    return list;
}

} // namespace servosel
