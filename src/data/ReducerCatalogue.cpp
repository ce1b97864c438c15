/*
 * Loads the reducer table of the settings database into records and tells whether a reducer mounts
 * on a motor. queryTable hands each stored row to a lambda, which fills one ReducerRecord column
 * by column through member pointers.
 */
#include "data/ReducerCatalogue.h"

#include "data/NumberText.h"

#include <array>

namespace servosel {

namespace {

constexpr std::string_view kReducerTable = "Reducer_PARAM";

// Columns 1 to 9 of Reducer_PARAM, in order; the stages are read apart as a whole number.
constexpr int kStagesColumn = 3;
// Columns 1 and 2 fill frame and ratio. Column 3 is read apart, with readInteger, because stages
// is an int. Columns 4 to 9 follow in the order of kAfterStages.
constexpr std::array kBeforeStages{&ReducerRecord::frame, &ReducerRecord::ratio};
constexpr std::array kAfterStages{
    &ReducerRecord::efficiency,      &ReducerRecord::inputInertia,  &ReducerRecord::ratedTorque,
    &ReducerRecord::emergencyTorque, &ReducerRecord::maxInputSpeed, &ReducerRecord::backlash,
};

} // namespace

bool reducerFits(const ReducerRecord& reducer, const MotorRecord& motor)
{
    return reducer.frame == motor.flange;
}

Result<ReducerList, DatabaseError> loadReducerCatalogue(const std::string& databasePath)
{
    ReducerList list;
    auto read = queryTable(databasePath, kReducerTable, [&list](const RowCells& cells) {
        ReducerRecord record;
        // Only the model is decoded as display text; the other columns are taken from the raw cell
        // bytes.
        record.model = cells.text(0);
        int column = 1;
        for (const auto field : kBeforeStages)
            record.*field = readNumber(cells.raw(column++));
        record.stages = readInteger(cells.raw(kStagesColumn));
        column = kStagesColumn + 1;
        for (const auto field : kAfterStages)
            record.*field = readNumber(cells.raw(column++));
        list.push_back(std::move(record));
    });
    // On a failed read the partly filled list is dropped, and the database error is passed on as
    // it came.
    if (!read)
        return Failure(std::move(read).error());
    return list;
}

} // namespace servosel
