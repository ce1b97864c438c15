#pragma once

#include "presentation/TableContent.h"

#include <QString>
#include <QTableView>

namespace servosel {

class TableContentModel;

// The report-style lists of the main window: grid lines, full-row selection, no row header,
// left-aligned column titles, and no editing by the list itself (edits go through the window's
// own editors). The list shows a TableContent as it stands; cells become text only when they are
// drawn, so a catalogue of any length costs no more than its content.
class TableContentView : public QTableView {
public:
    explicit TableContentView(QWidget* parent = nullptr);

    // Shows `content` from scratch: its columns with their titles, each at its width or wider
    // where its title or texts need the room, then its rows. A column whose title, width and
    // texts are those already shown keeps the width it has.
    void showContent(TableContent content);
    // Removes every row and every column.
    void clearContent();

    // The content as last given, with the columns' starting widths.
    const TableContent& shownContent() const;

    int rowCount() const;
    int columnCount() const;
    QString columnTitle(int column) const;
    // A cell's text; empty for a cell the list does not have.
    QString cellText(int row, int column) const;
    // Sets a cell's text; a cell the list does not have is left alone.
    void setCellText(int row, int column, const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    TableContentModel* content;
    // The font or style changed since the columns were last fitted.
    bool fitStale = false;
};

} // namespace servosel
