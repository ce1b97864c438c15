#pragma once

#include "TableContent.h"

#include <QString>

class QTableWidget;

namespace servosel {

// The report-style lists of the main window: grid lines, full-row selection, no row header,
// left-aligned column titles, and no editing by the table itself (edits go through the
// window's own editors).
void setUpList(QTableWidget& list);

// Removes every row, then every column.
void clearList(QTableWidget& list);

// Rebuilds the list from scratch: the columns with their titles and widths, then the rows.
void showTableContent(QTableWidget& list, const TableContent& content);

// A cell's text; empty for a cell the list does not have.
QString cellText(const QTableWidget& list, int row, int column);

// Sets a cell's text; a cell the list does not have is left alone.
void setCellText(QTableWidget& list, int row, int column, const QString& text);

} // namespace servosel
