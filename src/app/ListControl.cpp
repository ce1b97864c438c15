/*
 * Sets up the window's QTableWidget lists and fills them from a TableContent. showTableContent
 * clears a list and rebuilds its headers, widths and cells. cellText and setCellText read and
 * write single cells and tolerate positions the list does not have. Every cell and header is a new
 * QTableWidgetItem that the table takes over.
 */
#include "ListControl.h"

#include <QHeaderView>
#include <QTableWidget>

namespace servosel {

namespace {

QString toQString(const std::string& text) { return QString::fromStdString(text); }

} // namespace

void setUpList(QTableWidget& list)
{
    list.setShowGrid(true);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setWordWrap(false);
    list.verticalHeader()->hide();
    // Rows as tight as the text allows, so that a whole parameter set nearly fits.
    list.verticalHeader()->setMinimumSectionSize(list.fontMetrics().height() + 4);
    list.verticalHeader()->setDefaultSectionSize(list.fontMetrics().height() + 4);
    list.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list.horizontalHeader()->setStretchLastSection(false);
    list.horizontalHeader()->setHighlightSections(false);
}

void clearList(QTableWidget& list)
{
    // The rows are dropped first, and dropping the columns then discards the header items as well.
    list.setRowCount(0);
    list.setColumnCount(0);
}

void showTableContent(QTableWidget& list, const TableContent& content)
{
    clearList(list);
    list.setColumnCount(static_cast<int>(content.columns.size()));
    for (int c = 0; c < list.columnCount(); ++c) {
        const ColumnSpec& column = content.columns[static_cast<std::size_t>(c)];
        list.setHorizontalHeaderItem(c, new QTableWidgetItem(toQString(column.title)));
        list.setColumnWidth(c, column.width);
    }
    list.setRowCount(static_cast<int>(content.rows.size()));
    for (int r = 0; r < list.rowCount(); ++r) {
        const TableRow& row = content.rows[static_cast<std::size_t>(r)];
        // A row with fewer texts than columns leaves its trailing cells without items, and extra
        // texts beyond the columns are ignored. For example, with 3 columns and a row of 2 texts,
        // cell 2 stays empty and cellText reads it as an empty string.
        for (int c = 0; c < list.columnCount() && static_cast<std::size_t>(c) < row.size(); ++c)
            list.setItem(r, c, new QTableWidgetItem(toQString(row[static_cast<std::size_t>(c)])));
    }
}

QString cellText(const QTableWidget& list, int row, int column)
{
    const QTableWidgetItem* item = list.item(row, column);
    return item != nullptr ? item->text() : QString();
}

void setCellText(QTableWidget& list, int row, int column, const QString& text)
{
    // A position outside the current rows and columns is ignored instead of growing the table.
    if (row < 0 || row >= list.rowCount() || column < 0 || column >= list.columnCount())
        return;
    // An existing item is reused, which keeps its other properties; only an empty cell gets a new
    // item.
    if (QTableWidgetItem* item = list.item(row, column))
        item->setText(text);
    else
        list.setItem(row, column, new QTableWidgetItem(text));
}

} // namespace servosel
