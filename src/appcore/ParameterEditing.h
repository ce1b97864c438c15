#pragma once

#include "data/ParameterSet.h"
#include "i18n/Translate.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// The rules of the editable parameter table, free of widgets: which editor a click opens, how
// the table's texts are read back into the set, and how a committed editor text is stored.

// Shown through the translation of context "ParameterEditing".
inline constexpr std::string_view kInvalidValueMessage =
    QT_TRANSLATE_NOOP("ParameterEditing", "编辑框中输入了不合法的Value值！");

// Table columns that take an editor.
inline constexpr int kValueColumn = 1;
inline constexpr int kUnitColumn = 2;

enum class CellEditor {
    None,
    ValueEdit,     // an edit box over a value cell
    UnitCombo,     // the units of the row's family
    MaterialCombo, // the material entries of the density row
};

struct EditorChoice {
    CellEditor editor = CellEditor::None;
    // The combo's entries, in order; empty for the edit box.
    std::span<const std::string_view> entries;
};

// The editor a click on (row, column) opens in a table of `rowCount` rows showing a set of `kind`.
// Rows beyond the kind's own rows still take a value edit box, but no unit combo.
EditorChoice editorForCell(MechanismKind kind, int row, int column, int rowCount);

// The entry a combo opens on over a cell showing `cellText`: the unit itself, or the material
// as materialEntryFor finds it; -1 for none.
int entryForCell(const EditorChoice& choice, std::string_view cellText);

// The number a value cell holds, or nothing when the text is rejected. At position 4 a text
// such as "铜(Cu)8960" is tried once more with what follows its ')'.
std::optional<double> readParameterValueCell(std::string_view text, int row);

// The texts of columns 0 to 2 of one table row.
struct ParameterCells {
    std::string name;
    std::string value;
    std::string unit;
};

struct TableReadBack {
    ParameterSet set;
    // Rows whose value text was rejected, in table order; each keeps its previous value.
    std::vector<int> rejectedRows;
    // Rows whose number lies outside the row's range (rowTakesValue), in table order; each keeps
    // its previous value as well.
    std::vector<int> outOfRangeRows;
};

// Rebuilds a set of `kind` from the table's texts; a rejected value, or one outside its row's
// range, takes the value the row had in `previous` (0 when it had none). The fixed names and
// descriptions are put back.
TableReadBack readBackParameterTable(MechanismKind kind, const std::vector<ParameterCells>& cells,
                                     const ParameterSet& previous);

enum class ValueCommit {
    Stored,
    NotNumber,  // the text is rejected
    OutOfRange, // a number the row of `kind` cannot hold (rowTakesValue)
};

// Stores the committed text of a value edit box into set[row] of a set of `kind`. A text that
// is rejected, or a number outside the row's range, leaves the value as it was. A row the set
// does not have is left alone.
ValueCommit commitValueText(ParameterSet& set, MechanismKind kind, int row, std::string_view text);

// Stores the committed text of a combo: in the value column a material entry, whose number
// follows the ')' and must lie in the row's range; in the unit column the unit, cut to its
// byte limit.
ValueCommit commitComboText(ParameterSet& set, MechanismKind kind, int row, int column, std::string_view text);

} // namespace servosel
