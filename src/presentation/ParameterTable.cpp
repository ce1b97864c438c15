#include "presentation/ParameterTable.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"

namespace servosel {

TableContent parameterTable(MechanismKind kind, const ParameterSet& set)
{
    // The Chinese window keeps the titles it has always shown, "Desprition" included; in English
    // the last one is spelt as the word is.
    TableContent table{{{"", 80}, {"Value", 150}, {"Unit", 150}, {translate("ParameterTable", "Desprition"), 250}}, {}};
    for (const ParamRow& row : set)
        table.rows.push_back(
            {row.name, formatNumber(row.value), row.unit, translate(kDatabaseTextContext, row.description.c_str())});
    // The angle is always shown in degrees, the only unit its row offers, whatever the set holds.
    const int angle = angleRow(kind);
    if (angle >= 0 && static_cast<std::size_t>(angle) < table.rows.size())
        table.rows[angle][2] = std::string(unitChoices(UnitFamily::Angle).front());
    return table;
}

} // namespace servosel
