/*
 * Drives and reads the main window the way a user would, for gtest fixtures. contentOf reads a
 * TableContentView's model back into a TableContent: header titles, cell texts and tones, where
 * tones come from tooltips and widths from the view's shown content. MainWindowTest owns the
 * window through dialog, which openWindow builds over a database with the recording message sink
 * and the fake file chooser. Every lookup helper uses findChild on that window, so openWindow must
 * have succeeded first. Click helpers scroll the target into view before clicking its centre, and
 * the edit helpers then find the editor that the click opened.
 */
#include "MainWindowDriver.h"

#include "TestDatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

// gtest uses this to print a QString in failure messages, converted to std::string and wrapped in
// quotes.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace servosel {

// Prints each column as title and width, then each row on its own line, so a failed comparison
// shows where two tables part; tones are not printed.
void PrintTo(const TableContent& content, std::ostream* out)
{
    *out << "\n  columns:";
    for (const ColumnSpec& column : content.columns)
        *out << " [" << column.title << " " << column.width << "]";
    for (const TableRow& row : content.rows) {
        *out << "\n  row:";
        for (const std::string& cell : row)
            *out << " [" << cell << "]";
    }
}

namespace test {

namespace {

// A cell's tone as the list tells it to those who cannot see its colour.
CellTone shownTone(const QModelIndex& cell)
{
    // Only the tooltip text is read: these two texts give Over and Near, and any other text,
    // including none, gives Plain.
    const QString told = cell.data(Qt::ToolTipRole).toString();
    return told == QStringLiteral("超出裕量限值")   ? CellTone::Over
           : told == QStringLiteral("接近裕量限值") ? CellTone::Near
                                                    : CellTone::Plain;
}

} // namespace

TableContent contentOf(const TableContentView& list)
{
    const QAbstractItemModel& model = *list.model();
    TableContent content;
    // A column may have widened past its starting width to fit its texts; that is tested apart.
    for (int c = 0; c < model.columnCount(); ++c) {
        // The width comes from the view's shown content rather than the header, because a column
        // may have widened; at() throws if the model has more columns than the shown content.
        const auto& columns = list.shownContent().columns;
        content.columns.push_back({model.headerData(c, Qt::Horizontal).toString().toStdString(),
                                   columns.at(static_cast<std::size_t>(c)).width});
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        TableRow row;
        // One tone vector is added per row before its cells are read, so tones[r] lines up with
        // rows[r].
        std::vector<CellTone>& tones = content.tones.emplace_back();
        for (int c = 0; c < model.columnCount(); ++c) {
            row.push_back(model.index(r, c).data().toString().toStdString());
            tones.push_back(shownTone(model.index(r, c)));
        }
        content.rows.push_back(std::move(row));
    }
    return content;
}

// Each test starts with a window over the shipped database, taking its pictures from the build
// directory.
void MainWindowTest::SetUp() { openWindow(shippedDatabasePath(), SERVOSEL_BINARY_DIR); }

void MainWindowTest::TearDown()
{
    // The window is destroyed before the check, so a combo drop-down left open by a test fails
    // that test here.
    dialog.reset();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

void MainWindowTest::openWindow(const std::string& path, const std::string& executableDir)
{
    // Resetting first destroys the old window before a new one is built over the new database.
    dialog.reset();
    databasePath = path;
    dialog = std::make_unique<MainWindow>(path, executableDir, messages);
    dialog->setFileChooser(files);
    dialog->show();
    // A fatal failure here ends only this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
}

TableContentView& MainWindowTest::upperList() const { return *dialog->findChild<TableContentView*>("upperList"); }

TableContentView& MainWindowTest::lowerList() const { return *dialog->findChild<TableContentView*>("lowerList"); }

QLineEdit* MainWindowTest::valueEdit() const { return dialog->findChild<QLineEdit*>("valueEdit"); }

QComboBox* MainWindowTest::cellCombo() const { return dialog->findChild<QComboBox*>("cellCombo"); }

QWidget* MainWindowTest::lowerPage() const
{
    return dialog->findChild<QStackedWidget*>("lowerArea")->currentWidget();
}

QChart& MainWindowTest::chart(const char* viewName) const
{
    return *dialog->findChild<QChartView*>(viewName)->chart();
}

QString MainWindowTest::upperCell(int row, int column) const { return upperList().cellText(row, column); }

QString MainWindowTest::lineText(const char* objectName) const
{
    return dialog->findChild<QLineEdit*>(objectName)->text();
}

void MainWindowTest::clickKind(MechanismKind kind)
{
    // Radio buttons are found by name, kindButton followed by the kind's number, for example
    // kindButton1.
    const QString name = QStringLiteral("kindButton%1").arg(kindNumber(kind));
    QTest::mouseClick(dialog->findChild<QRadioButton*>(name), Qt::LeftButton);
}

void MainWindowTest::press(const char* buttonName)
{
    auto* button = dialog->findChild<QPushButton*>(buttonName);
    ASSERT_NE(button, nullptr) << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainWindowTest::clickCell(int row, int column)
{
    TableContentView& list = upperList();
    const QModelIndex index = list.model()->index(row, column);
    ASSERT_TRUE(index.isValid()) << "no cell " << row << "," << column;
    // The cell is scrolled into view first, because visualRect of a cell out of view gives no
    // point inside the viewport to click.
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

void MainWindowTest::clickBelowLastRow()
{
    TableContentView& list = upperList();
    list.scrollToBottom();
    const int last = list.rowCount() - 1;
    // The bottom of the last row plus 4 pixels: a row at y 100 and 30 high gives 134. It must lie
    // inside the viewport, else the click would miss the list.
    const int below = list.rowViewportPosition(last) + list.rowHeight(last) + 4;
    ASSERT_LT(below, list.viewport()->height()) << "the list has no room below its last row";
    // The x is 10 pixels into column 1, so the click lands in that column's empty space below the
    // rows.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(list.columnViewportPosition(1) + 10, below));
}

void MainWindowTest::clickLowerRow(int row)
{
    TableContentView& list = lowerList();
    const QModelIndex index = list.model()->index(row, 0);
    ASSERT_TRUE(index.isValid()) << "no lower row " << row;
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
}

void MainWindowTest::typeIntoValueCell(int row, const QString& text)
{
    // Column 1 holds the value; clicking it opens the edit box that valueEdit then finds by name.
    clickCell(row, 1);
    QLineEdit* edit = valueEdit();
    ASSERT_NE(edit, nullptr) << "no edit box over row " << row;
    // Selecting all and deleting empties the box, so the typed text replaces the old value instead
    // of adding to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void MainWindowTest::chooseInCombo(int row, int column, const QString& entry)
{
    clickCell(row, column);
    QComboBox* combo = cellCombo();
    ASSERT_NE(combo, nullptr) << "no combo over " << row << "," << column;
    // findText needs an exact match and gives -1 when the entry is absent, which the next
    // assertion reports.
    const int index = combo->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    combo->setCurrentIndex(index);
    // Closing the drop-down keeps TearDown's check for an open popup from failing.
    combo->hidePopup();
}

} // namespace test
} // namespace servosel
