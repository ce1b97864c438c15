/*
 * Opens an edit box or an editable drop-down as a child of the list's viewport, sized over one
 * cell, and remembers that cell in one shared row and column. A commit reads the editor's text,
 * deletes the editor, then writes the text back through the list, which may widen the column.
 * Since both editors share that cell, opening either one moves where the other will commit.
 * Discarding deletes both without writing, and the destructor discards.
 */
#include "widgets/CellEditors.h"

#include "widgets/TableContentView.h"
#include "widgets/Utf8Text.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace servosel {

namespace {

} // namespace

CellEditors::CellEditors(TableContentView& list) : list(list) {}

CellEditors::~CellEditors() { discard(); }

bool CellEditors::hasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    // The drop-down's field is a child widget, so a focus on a descendant counts as inside too.
    const auto inside = [focus](const QWidget* editor) {
        return editor != nullptr && focus != nullptr && (focus == editor || editor->isAncestorOf(focus));
    };
    return inside(edit) || inside(drop);
}

void CellEditors::placeOver(QWidget& editor, int row, int column)
{
    cellRow = row;
    cellColumn = column;
    // An editor covers its cell inside the grid lines.
    const QRect cell = list.visualRect(list.model()->index(row, column));
    // Uses the column's width rather than the rect's, inset by one pixel on each side: a 100-pixel
    // column gives a 98-pixel editor.
    editor.setGeometry(cell.left() + 1, cell.top() + 1, list.columnWidth(column) - 2, cell.height() - 2);
}

void CellEditors::openValueEdit(int row, int column)
{
    edit = new QLineEdit(list.viewport());
    edit->setObjectName(QStringLiteral("valueEdit"));
    edit->setFrame(false);
    placeOver(*edit, row, column);
    edit->setText(list.cellText(row, column));
    edit->show();
    edit->setFocus();
    // Puts the caret after the last character with nothing selected.
    edit->end(false);
}

void CellEditors::openCombo(int row, int column, std::span<const std::string_view> entries, int current)
{
    drop = new QComboBox(list.viewport());
    drop->setObjectName(QStringLiteral("cellCombo"));
    drop->setEditable(true);
    // Typing into the field changes the cell only, never the list of entries.
    drop->setInsertPolicy(QComboBox::NoInsert);
    placeOver(*drop, row, column);
    const QString text = list.cellText(row, column);
    for (const std::string_view entry : entries)
        drop->addItem(toQString(entry));
    // The entry is chosen first because choosing it replaces the field's text; the next line then
    // puts back the cell's own text.
    drop->setCurrentIndex(current);
    drop->setEditText(text);
    drop->show();
    // The keys go to the field once its list is folded up, as they go to an opened edit box.
    drop->setFocus();
    drop->showPopup();
}

std::optional<std::string> CellEditors::commitValueEdit()
{
    if (edit == nullptr)
        return std::nullopt;
    const std::string text = edit->text().toStdString();
    // The member is nulled before the cell is written, so the list's widening sees no open editor.
    delete std::exchange(edit, nullptr);
    list.setCellText(cellRow, cellColumn, toQString(text));
    return text;
}

std::optional<std::string> CellEditors::commitCombo()
{
    if (drop == nullptr)
        return std::nullopt;
    const std::string text = drop->currentText().toStdString();
    delete std::exchange(drop, nullptr);
    list.setCellText(cellRow, cellColumn, toQString(text));
    return text;
}

void CellEditors::discard()
{
    // Deleting a null pointer does nothing, so discarding after a commit, or twice, is harmless.
    delete edit;
    edit = nullptr;
    delete drop;
    drop = nullptr;
}

} // namespace servosel
