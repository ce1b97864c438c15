/*
 * Presents the segments of a DutyCycle, held by reference, as a flat Qt table model whose columns
 * come from segmentColumns for the current mechanism kind. Inserting, removing and swapping change
 * the segment vector inside the matching begin/end notifications and then emit cycleChanged. A
 * cell edit goes through editSegmentCell and then emits either segmentEdited or refused. The
 * column with an empty key is the segment's type, shown as move or dwell. A cell with no value of
 * its own that takes the parameter table's value shows that value in the placeholder colour.
 */
#include "app/cycle/CycleSegmentModel.h"

#include "data/NumberText.h"
#include "presentation/CycleErrorText.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <string>
#include <utility>

namespace servosel {

// kind is declared before columns, so it is already None when segmentColumns reads it; the real
// columns arrive only with setMechanism.
CycleSegmentModel::CycleSegmentModel(DutyCycle& cycle, QObject* parent)
    : QAbstractTableModel(parent), edited(cycle), columns(segmentColumns(kind))
{
}

void CycleSegmentModel::setMechanism(MechanismKind mechanismKind, const SizingInputs& tableInputs)
{
    // A full reset, because the column set can change with the kind and the referenced cycle may
    // have been replaced since the last showing.
    beginResetModel();
    kind = mechanismKind;
    table = tableInputs;
    columns = segmentColumns(kind);
    endResetModel();
}

void CycleSegmentModel::insertSegment(int row, const CycleSegment& segment)
{
    // Out-of-range rows are pulled in rather than refused: with 3 segments, row 7 appends at 3 and
    // row -1 inserts at 0.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    edited.segments.insert(edited.segments.begin() + row, segment);
    endInsertRows();
    emit cycleChanged();
}

void CycleSegmentModel::removeSegment(int row)
{
    // An invalid row changes nothing and emits no signal.
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    edited.segments.erase(edited.segments.begin() + row);
    endRemoveRows();
    emit cycleChanged();
}

void CycleSegmentModel::swapWithNext(int row)
{
    if (row < 0 || row + 1 >= rowCount())
        return;
    // The lower row moves above the upper one; the views' current cell goes with its segment.
    beginMoveRows({}, row + 1, row + 1, {}, row);
    std::swap(edited.segments[static_cast<std::size_t>(row)], edited.segments[static_cast<std::size_t>(row) + 1]);
    endMoveRows();
    emit cycleChanged();
}

int CycleSegmentModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(edited.segments.size());
}

int CycleSegmentModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

SegmentCell CycleSegmentModel::cellAt(const QModelIndex& index) const
{
    // No bounds check here; data and flags check the index before they call this.
    const SegmentColumn& column = columns[static_cast<std::size_t>(index.column())];
    return segmentCell(edited.segments[static_cast<std::size_t>(index.row())], column.key, table);
}

QVariant CycleSegmentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const CycleSegment& segment = edited.segments[static_cast<std::size_t>(index.row())];
    // The type column has no key, no cell and no edit; it answers only the display role.
    if (columns[static_cast<std::size_t>(index.column())].key.empty()) {
        if (role != Qt::DisplayRole)
            return {};
        return std::holds_alternative<CycleMove>(segment) ? tr("移动") : tr("停留");
    }
    const SegmentCell cell = cellAt(index);
    // A cell follows the table when it may be edited, has no value of its own, and the table has
    // one. Such a cell displays the table's number but edits as empty.
    const bool followsTable = cell.editable && !cell.value && cell.tableValue;
    switch (role) {
    case Qt::DisplayRole:
        if (cell.value)
            return QString::fromStdString(formatNumber(*cell.value));
        return followsTable ? QString::fromStdString(formatNumber(*cell.tableValue)) : QString();
    case Qt::EditRole:
        // The full digits, so that an edit left as it is changes nothing.
        return cell.value ? QString::fromStdString(formatRoundTrip(*cell.value)) : QString();
    case Qt::ForegroundRole:
        if (followsTable)
            return QGuiApplication::palette().color(QPalette::PlaceholderText);
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (followsTable)
            return tr("取参数表的值");
        return {};
    default:
        return {};
    }
}

QVariant CycleSegmentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1; // the numbers the chart names the segments by
    if (section < 0 || section >= columnCount())
        return {};
    // The column title is copied into a std::string to get a terminated string, then translated in
    // the CycleEditing context.
    return QCoreApplication::translate("CycleEditing",
                                       std::string(columns[static_cast<std::size_t>(section)].title).c_str());
}

Qt::ItemFlags CycleSegmentModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Type cells and cells that segmentCell reports as fixed can be selected but not edited.
    if (columns[static_cast<std::size_t>(index.column())].key.empty() || !cellAt(index).editable)
        return flags;
    return flags | Qt::ItemIsEditable;
}

bool CycleSegmentModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The flags check also rejects invalid and out-of-range indexes.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // Text equal to the current edit text counts as success and sends no signal. For example,
    // committing an empty text into a cell that follows the table leaves it following the table.
    if (text == data(index, Qt::EditRole).toString())
        return true;
    const SegmentColumn& column = columns[static_cast<std::size_t>(index.column())];
    const auto row = static_cast<std::size_t>(index.row());
    // On refusal the reason is sent out and the cycle is left as it was; the view keeps the old
    // value because false is returned.
    if (auto problem = editSegmentCell(edited, row, column.key, text.toStdString(), kind)) {
        emit refused(QString::fromStdString(cycleErrorText(*problem)));
        return false;
    }
    // Only this cell is announced. The dialog re-evaluates from segmentEdited using the row index.
    emit dataChanged(index, index);
    emit segmentEdited(index.row());
    return true;
}

} // namespace servosel
