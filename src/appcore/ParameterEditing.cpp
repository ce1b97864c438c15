/*
 * Maps clicks on the parameter table to editors, and turns the texts of cells and committed
 * editors back into parameter values for a mechanism kind. Every number stored passes
 * rowTakesValue for its row. A rejected or out-of-range number leaves the row's earlier value, and
 * the read-back lists the rows where that happened.
 */
#include "appcore/ParameterEditing.h"

#include "data/MotorCatalogue.h"
#include "data/NumberText.h"

#include <algorithm>

namespace servosel {

namespace {

// The read-back gives the text after ')' a second chance at this position in every kind: it is
// where the ball screw and the rack and pinion keep the density picked from the material list.
constexpr int kMaterialRetryRow = 4;

// The row of the set at `row`, or null for a negative row or one past its end.
ParamRow* rowAt(ParameterSet& set, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= set.size())
        return nullptr;
    return &set[static_cast<std::size_t>(row)];
}

} // namespace

EditorChoice editorForCell(MechanismKind kind, int row, int column, int rowCount)
{
    // Cells outside the shown table open nothing; rows past the kind's own rows but inside the
    // table still reach the value edit box below.
    if (row < 0 || row >= rowCount)
        return {};
    if (column == kValueColumn) {
        if (row == densityRow(kind))
            return {CellEditor::MaterialCombo, shownMaterialList()};
        return {CellEditor::ValueEdit, {}};
    }
    if (column == kUnitColumn) {
        const auto rows = kindRows(kind);
        if (static_cast<std::size_t>(row) >= rows.size())
            return {};
        const auto units = unitChoices(rows[static_cast<std::size_t>(row)].family);
        // A unit family with no choices opens no combo, so the cell keeps its text.
        if (units.empty())
            return {};
        return {CellEditor::UnitCombo, units};
    }
    return {};
}

int entryForCell(const EditorChoice& choice, std::string_view cellText)
{
    if (choice.editor == CellEditor::MaterialCombo)
        return materialEntryFor(cellText);
    // The whole text must match an entry exactly: with entries {"mm", "m"} the text "m" opens
    // entry 1, and a text that is not listed gives -1.
    const auto equal = std::ranges::find(choice.entries, cellText);
    return equal != choice.entries.end() ? static_cast<int>(equal - choice.entries.begin()) : -1;
}

std::optional<double> readParameterValueCell(std::string_view text, int row)
{
    if (isNumericText(text))
        return readNumber(text);
    if (row == kMaterialRetryRow) {
        const std::string_view density = afterClosingParenthesis(text);
        if (isNumericText(density))
            return readNumber(density);
    }
    return std::nullopt;
}

TableReadBack readBackParameterTable(MechanismKind kind, const std::vector<ParameterCells>& cells,
                                     const ParameterSet& previous)
{
    TableReadBack result;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = static_cast<int>(i);
        ParamRow param;
        param.name = cells[i].name;
        // A table longer than `previous` falls back to 0 for its extra rows.
        const double previousValue = i < previous.size() ? previous[i].value : 0.0;
        if (const auto value = readParameterValueCell(cells[i].value, row)) {
            const bool taken = rowTakesValue(kind, i, *value);
            if (!taken)
                result.outOfRangeRows.push_back(row);
            param.value = taken ? *value : previousValue;
        } else {
            result.rejectedRows.push_back(row);
            param.value = previousValue;
        }
        param.unit = cutToBytes(cells[i].unit, kMaxUnitBytes);
        result.set.push_back(std::move(param));
    }
    applyRowTexts(result.set, kind);
    return result;
}

ValueCommit commitValueText(ParameterSet& set, MechanismKind kind, int row, std::string_view text)
{
    // The text is judged before the row is looked up, so a bad text reports NotNumber even for a
    // row the set lacks.
    if (!isNumericText(text))
        return ValueCommit::NotNumber;
    ParamRow* param = rowAt(set, row);
    if (param == nullptr)
        return ValueCommit::Stored;
    const double value = readNumber(text);
    if (!rowTakesValue(kind, static_cast<std::size_t>(row), value))
        return ValueCommit::OutOfRange;
    param->value = value;
    return ValueCommit::Stored;
}

ValueCommit commitComboText(ParameterSet& set, MechanismKind kind, int row, int column, std::string_view text)
{
    ParamRow* param = rowAt(set, row);
    if (param == nullptr)
        return ValueCommit::Stored;
    if (column == kValueColumn) {
        // A material entry carries its number after ')'; the unit text, by contrast, is stored
        // whatever it says.
        const double value = readNumber(afterClosingParenthesis(text));
        if (!rowTakesValue(kind, static_cast<std::size_t>(row), value))
            return ValueCommit::OutOfRange;
        param->value = value;
    } else if (column == kUnitColumn) {
        param->unit = cutToBytes(text, kMaxUnitBytes);
    }
    // Other columns change nothing and still report Stored.
    return ValueCommit::Stored;
}

} // namespace servosel
