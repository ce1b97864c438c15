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

void fitColumnWidth(QTableView& view, int column, int startWidth)
{
    view.setColumnWidth(column, std::max(startWidth, neededWidth(view, column)));
}

void widenColumnToTexts(QTableView& view, int column)
{
    const int needed = neededWidth(view, column);
    if (needed > view.columnWidth(column))
        view.setColumnWidth(column, needed);
}

} // namespace servosel
