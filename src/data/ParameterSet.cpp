/*
 * Loads a mechanism kind's parameter rows from its settings table and lays the fixed descriptions
 * and names from kindRows over them by position.
 */
#include "data/ParameterSet.h"

#include "data/NumberText.h"

namespace servosel {

void applyRowTexts(ParameterSet& set, MechanismKind kind)
{
    const auto rows = kindRows(kind);
    for (std::size_t i = 0; i < set.size() && i < rows.size(); ++i) {
        set[i].description = rows[i].description;
        // An empty fixed name keeps the name that came from the database or file.
        if (const std::string_view name = fixedName(rows[i]); !name.empty())
            set[i].name = name;
    }
}

Result<ParameterSet, DatabaseError> loadParameterSet(const std::string& databasePath, MechanismKind kind)
{
    ParameterSet set;
    // The cells are name, value, unit and description. A value cell that is not a number reads as
    // 0, and the unit is cut to kMaxUnitBytes.
    auto read = queryTable(databasePath, kindTable(kind), [&set](const RowCells& cells) {
        set.push_back(ParamRow{
            .name = cells.text(0),
            .value = readNumber(cells.raw(1)),
            .unit = cutToBytes(cells.text(2), kMaxUnitBytes),
            .description = cells.text(3),
        });
    });
    if (!read)
        return Failure(std::move(read).error());
    applyRowTexts(set, kind);
    return set;
}

} // namespace servosel
