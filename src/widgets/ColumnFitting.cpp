#include "widgets/ColumnFitting.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace servosel {

namespace {

// What the title and the cells need, as the view's own delegate and header measure them. A very
// long list is measured over its visible rows and the header's precision (1000 rows), as Qt does
// for its own fitting, which keeps showing a list of any length quick.
int neededWidth(const QTableView& view, int column)
{
    const QAbstractItemView& cells = view; // QTableView hides the measure its base offers
    return std::max(view.horizontalHeader()->sectionSizeHint(column), cells.sizeHintForColumn(column));
}

} // namespace

void fitColumnWidths(QTableView& view, std::span<const int> startWidths)
{
    const int columns = view.model() != nullptr ? view.model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        const int start = index < startWidths.size() ? startWidths[index] : 0;
        view.setColumnWidth(column, std::max(start, neededWidth(view, column)));
    }
}

void widenColumnToTexts(QTableView& view, int column)
{
    const int needed = neededWidth(view, column);
    if (needed > view.columnWidth(column))
        view.setColumnWidth(column, needed);
}

} // namespace servosel
