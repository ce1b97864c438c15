#include "sizing/ExtractInputs.h"

#include <string_view>

namespace servosel {

SizingInputs extractInputs(MechanismKind kind, const ParameterSet& set)
{
    SizingInputs inputs;
    const auto rows = kindRows(kind);
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const MechanismRow& row = rows[position];
        // A set cut short (a damaged settings table) reads its missing rows as 0 with no unit,
        // so the run goes on and shows the infinite or not-a-number results that follow.
        const bool present = position < set.size();
        const double value = present ? set[position].value : 0.0;
        const std::string_view unit = present ? std::string_view(set[position].unit) : std::string_view();
        const double converted = toSiUnits(row.family, value, unit);
        inputs.*row.field = row.feed == Feed::Reciprocal ? 1.0 / converted : converted;
    }
    return inputs;
}

} // namespace servosel
