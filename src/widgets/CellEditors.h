#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QWidget;

namespace servosel {

class TableContentView;

// The in-place editors of one list: an edit box, or an editable drop-down list with its entries,
// created over a cell when a window asks and destroyed when committed or discarded. Both share
// the cell they were last opened on. When to open, keep or commit an editor is each window's
// own rule; this is the machinery they share.
class CellEditors {
public:
    explicit CellEditors(TableContentView& list);
    ~CellEditors();
    CellEditors(const CellEditors&) = delete;
    CellEditors& operator=(const CellEditors&) = delete;

    // The open editors, null when closed.
    QLineEdit* valueEdit() const { return edit; }
    QComboBox* combo() const { return drop; }
    // The cell the editors were last opened on.
    int row() const { return cellRow; }
    int column() const { return cellColumn; }
    bool openOn(int row, int column) const { return row == cellRow && column == cellColumn; }
    // Whether the keyboard focus is inside an open editor.
    bool hasFocus() const;

    // An edit box over the cell holding its text, the caret at the end, with the focus.
    void openValueEdit(int row, int column);
    // An editable drop-down over the cell: the entries with `current` chosen (-1 for none), the
    // field showing the cell's text, the list dropped down, the focus in the field.
    void openCombo(int row, int column, std::span<const std::string_view> entries, int current);

    // Writes what the editor holds into its cell and closes it; gives the text, nothing when the
    // editor was closed. A cell the list no longer has takes nothing.
    std::optional<std::string> commitValueEdit();
    std::optional<std::string> commitCombo();
    // Closes both editors without writing anything.
    void discard();

private:
    void placeOver(QWidget& editor, int row, int column);

    TableContentView& list;
    QLineEdit* edit = nullptr;
    QComboBox* drop = nullptr;
    int cellRow = 0;
    int cellColumn = 0;
};

} // namespace servosel
