/*
 * Gathers the rows of SYS_TEXT_EN into a table from each row's first cell to its second.
 */
#include "data/DatabaseTexts.h"

#include <string_view>
#include <utility>

namespace servosel {

namespace {

constexpr std::string_view kEnglishTextTable = "SYS_TEXT_EN";

} // namespace

Result<TextTable, DatabaseError> loadEnglishDatabaseTexts(const std::string& databasePath)
{
    TextTable texts;
    auto read = queryTable(databasePath, kEnglishTextTable, [&texts](const RowCells& cells) {
        // A repeated key keeps the later row's text.
        texts.insert_or_assign(cells.text(0), cells.text(1));
    });
    // Only a missing table is forgiven; any other fault drops the texts read so far.
    if (!read && !isMissingTable(read.error()))
        return Failure(std::move(read).error());
    return texts;
}

} // namespace servosel
