#include "widgets/TableContentView.h"

#include "widgets/ColumnFitting.h"
#include "widgets/Utf8Text.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>

#include <optional>

namespace servosel {

namespace {

// A toned cell is told by its colours and, for those who cannot see them, by its tooltip and
// description. Dark text on a light ground keeps a contrast above 7:1 in both tones.
QVariant toneData(CellTone tone, int role)
{
    if (tone == CellTone::Plain)
        return {};
    const bool over = tone == CellTone::Over;
    switch (role) {
    case Qt::BackgroundRole: return QBrush(over ? QColor(0xF8, 0xD7, 0xDA) : QColor(0xFF, 0xF3, 0xCD));
    case Qt::ForegroundRole: return QBrush(over ? QColor(0x72, 0x1C, 0x24) : QColor(0x5C, 0x45, 0x03));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return over ? QCoreApplication::translate("TableContentView", "超出裕量限值")
                    : QCoreApplication::translate("TableContentView", "接近裕量限值");
    default: return {};
    }
}

// Whether a column shows the same title, starting width and texts in both contents; a cell a
// row does not reach shows as empty.
bool sameColumn(const TableContent& shown, const TableContent& next, std::size_t column)
{
    if (column >= shown.columns.size() || column >= next.columns.size() || shown.rows.size() != next.rows.size() ||
        !(shown.columns[column] == next.columns[column]))
        return false;
    static const std::string empty;
    const auto text = [](const TableRow& row, std::size_t at) -> const std::string& {
        return at < row.size() ? row[at] : empty;
    };
    for (std::size_t row = 0; row < shown.rows.size(); ++row) {
        if (text(shown.rows[row], column) != text(next.rows[row], column))
            return false;
    }
    return true;
}

} // namespace

// A read-only model over one TableContent; a row shorter than the columns shows empty cells.
class TableContentModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void reset(TableContent next)
    {
        beginResetModel();
        table = std::move(next);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(table.rows.size());
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(table.columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role != Qt::DisplayRole)
            return toneData(table.tone(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column())),
                            role);
        const std::string* text = cell(index.row(), index.column());
        return text != nullptr ? toQString(*text) : QString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        if (role == Qt::DisplayRole)
            return toQString(table.columns[static_cast<std::size_t>(section)].title);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }

    void setCellText(int row, int column, const std::string& text)
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return;
        TableRow& cells = table.rows[static_cast<std::size_t>(row)];
        if (cells.size() <= static_cast<std::size_t>(column))
            cells.resize(static_cast<std::size_t>(column) + 1);
        cells[static_cast<std::size_t>(column)] = text;
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }

    const TableContent& shown() const { return table; }

    const std::string* cell(int row, int column) const
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const TableRow& cells = table.rows[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)] : nullptr;
    }

private:
    TableContent table;
};

TableContentView::TableContentView(QWidget* parent) : QTableView(parent), content(new TableContentModel(this))
{
    setModel(content);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move within the list; Tab moves on to the next control of the window.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows as tight as the text allows, so that a whole parameter set nearly fits.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
}

void TableContentView::showContent(TableContent next)
{
    // Measuring the texts is most of what showing a list costs, and the windows show the same
    // content again on many steps: a column whose texts are those it already fits keeps its width,
    // including one the user dragged.
    struct Column {
        int startWidth;
        std::optional<int> kept;
    };
    std::vector<Column> columns;
    columns.reserve(next.columns.size());
    for (std::size_t column = 0; column < next.columns.size(); ++column) {
        const bool unchanged = !fitStale && sameColumn(content->shown(), next, column);
        columns.push_back({next.columns[column].width,
                           unchanged ? std::optional(columnWidth(static_cast<int>(column))) : std::nullopt});
    }
    content->reset(std::move(next));
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const int at = static_cast<int>(column);
        if (columns[column].kept)
            setColumnWidth(at, *columns[column].kept);
        else
            fitColumnWidth(*this, at, columns[column].startWidth);
    }
    fitStale = false;
}

void TableContentView::changeEvent(QEvent* event)
{
    // Widths fitted in another font or style no longer fit; the next content is measured afresh.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitStale = true;
    QTableView::changeEvent(event);
}

void TableContentView::clearContent() { content->reset({}); }

const TableContent& TableContentView::shownContent() const { return content->shown(); }

int TableContentView::rowCount() const { return content->rowCount(); }

int TableContentView::columnCount() const { return content->columnCount(); }

QString TableContentView::columnTitle(int column) const
{
    return content->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString TableContentView::cellText(int row, int column) const
{
    const std::string* text = content->cell(row, column);
    return text != nullptr ? toQString(*text) : QString();
}

void TableContentView::setCellText(int row, int column, const QString& text)
{
    content->setCellText(row, column, text.toStdString());
    if (column >= 0 && column < columnCount())
        widenColumnToTexts(*this, column);
}

} // namespace servosel
