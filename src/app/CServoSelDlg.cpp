/*
 * Runs the main window of the sizing program. The upper list shows the parameter table, the motor
 * catalogue or the density table, and the lower area shows results, a report or suggestions.
 * Clicks and edit keys open a line edit or an editable combo over one parameter cell. Before a
 * table switch, a read-back or a run, the open editor's text goes into the cell and then into
 * paramSet. kindFlags, loadedKind, paramSet and the run state are shared by every step: loadedKind
 * names the kind whose set paramSet holds, and it is None while that set is rebuilt.
 */
#include "CServoSelDlg.h"

#include "CalculationReport.h"
#include "CatalogueView.h"
#include "ComputeQuantities.h"
#include "DialogPictures.h"
#include "DutyCycleDialog.h"
#include "EnterEscapeFilter.h"
#include "FileDialogChooser.h"
#include "ListControl.h"
#include "MotorCatalogue.h"
#include "NumberText.h"
#include "ParameterEditing.h"
#include "ParameterTable.h"
#include "ResultsTable.h"
#include "SuggestionMargins.h"
#include "msgwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>

namespace servosel {

namespace {

// Builds the string from the view's explicit size, so the text needs no terminating null.
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The unit of the inertia calculator's results, as the JR row's unit list spells it.
constexpr std::string_view kCalculatorInertiaUnit = "kg*m^2";

} // namespace

// buildControls must come before connectControls and showKind, since those use the lists, edits
// and captions it creates.
CServoSelDlg::CServoSelDlg(std::string databasePath, std::string executableDir, UserMessages& messages,
                           QWidget* parent)
    : QDialog(parent), databasePath(std::move(databasePath)), executableDir(std::move(executableDir)),
      messages(messages), ownFileChooser(std::make_unique<FileDialogChooser>(this)), fileChooser(ownFileChooser.get())
{
    buildControls();
    connectControls();
    new EnterEscapeFilter(this);
    // The window opens on the ball screw as if its button were pressed, yet with no button marked.
    showKind(MechanismKind::BallScrew);
}

// The first flag set to 1 wins; showKind sets at most one, so for flags {0,0,1,0} the kind is
// kindFromNumber(3), and None when no flag is set.
MechanismKind CServoSelDlg::selectedKind() const
{
    for (int i = 0; i < kKindCount; ++i)
        if (kindFlags[static_cast<std::size_t>(i)] == 1)
            return kindFromNumber(i + 1);
    return MechanismKind::None;
}

const SizingResult& CServoSelDlg::resultOfSelectedKind() const
{
    // Static, so the reference returned for no mechanism outlives the call.
    static const SizingResult none{};
    const MechanismKind kind = selectedKind();
    // Results are kept per kind at index kind number minus one.
    return isMechanism(kind) ? run.results[static_cast<std::size_t>(kindNumber(kind) - 1)] : none;
}

void CServoSelDlg::showKind(MechanismKind kind)
{
    // What an open editor holds belongs to the table that is about to go.
    discardEditors();
    for (int i = 0; i < kKindCount; ++i)
        kindFlags[static_cast<std::size_t>(i)] = kindNumber(kind) == i + 1 ? 1 : 0;
    parameterTableShown = true;
    catalogueShown = false;
    densityShown = false;
    resultsValid = false;
    showPicture({}, 2); // no path, no picture
    paramSet.clear();
    run.runCatalogue.clear();
    run.suggestedList.clear();
    run.firstStageList.clear();
    pickedChartMotor.reset();
    // Until the set is loaded below, paramSet belongs to no kind.
    loadedKind = MechanismKind::None;
    countEdit->clear();
    kindCaption = std::string(servosel::kindCaption(kind));
    captionEdit->setText(QString::fromStdString(kindCaption));
    picturePath = std::string(kindPicture(kind));
    showPicture(picturePath, 1);
    // The table shows the set as it is loaded, read once. A set that cannot be loaded leaves the
    // table empty; the kind counts as loaded all the same.
    setReadable = loadParameterSet(databasePath, kind, paramSet) == 0;
    fillParameterTable(paramSet);
    showLowerList();
    // The lower area starts on the empty results frame of the new kind.
    lowerView = LowerView::Results;
    lowerList->showContent(resultsTableFrame(kind));
    loadedKind = kind;
    // A cycle is made for one mechanism.
    cycleSession = {};
    followInCycleWindow();
}

void CServoSelDlg::showParameterTable()
{
    catalogueShown = false;
    densityShown = false;
    const MechanismKind kind = selectedKind();
    // An edited set of the selected kind is shown as edited; any other kind shows the database's
    // set, and paramSet is left untouched.
    if (loadedKind == kind)
        fillParameterTable(paramSet);
    else
        fillParameterTable(kind);
    parameterTableShown = true;
}

void CServoSelDlg::fillParameterTable(MechanismKind kind)
{
    // The load's status is not checked, so an unreadable set shows whatever defaults holds
    // afterwards.
    ParameterSet defaults;
    loadParameterSet(databasePath, kind, defaults);
    fillParameterTable(defaults);
}

void CServoSelDlg::fillParameterTable(const ParameterSet& set)
{
    upperList->showContent(parameterTable(selectedKind(), set));
    // Cached because editorForCell needs the row count on every click.
    rowCount = upperList->rowCount();
}

bool CServoSelDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only left-button releases on the upper list's viewport are handled; every event still goes
    // on to QDialog, so nothing is swallowed here.
    if (watched == upperList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            // A catalogue row picks the chart motor; the parameter table's cells open editors.
            if (catalogueShown)
                onCatalogueClick(upperList->rowAt(at.y()));
            else
                onParameterTableClick(upperList->rowAt(at.y()), upperList->columnAt(at.x()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CServoSelDlg::onParameterTableClick(int row, int column)
{
    if (catalogueShown || densityShown)
        return;
    // Row -1 commits any open editor and opens none.
    if (row == -1) {
        if (valueEditOpen())
            commitValueEdit();
        if (cellComboOpen())
            commitCellCombo();
    } else {
        const EditorChoice choice = editorForCell(selectedKind(), row, column, rowCount);
        if (choice.editor == CellEditor::ValueEdit)
            startValueEdit(row, column);
        else if (choice.editor != CellEditor::None)
            startComboEdit(row, column, choice);
    }
    // Every click re-reads the whole table into paramSet, with one message for each rejected row.
    readBackTable();
}

void CServoSelDlg::startValueEdit(int row, int column)
{
    if (cellComboOpen())
        commitCellCombo();
    // A second click on the cell the edit box already covers keeps its text and only refocuses it.
    if (valueEditOpen() && editorRow == row && editorColumn == column) {
        valueEdit->setFocus();
        return;
    }
    // editorRow and editorColumn serve both editors, so at most one editor is open; the other is
    // committed before a new one opens.
    if (valueEditOpen())
        commitValueEdit();
    openValueEdit(row, column);
}

void CServoSelDlg::startComboEdit(int row, int column, const EditorChoice& choice)
{
    if (valueEditOpen())
        commitValueEdit();
    if (cellComboOpen() && editorRow == row && editorColumn == column) {
        cellCombo->setFocus();
        return;
    }
    if (cellComboOpen())
        commitCellCombo();
    openCellCombo(row, column);
    // Saved before the entries are added, because adding the first item to an empty combo selects
    // it and replaces the field's text.
    const QString text = cellCombo->currentText();
    for (const std::string_view entry : choice.entries)
        cellCombo->addItem(toQString(entry));
    // The list opens on the entry the cell holds, while the field keeps showing the cell.
    cellCombo->setCurrentIndex(entryForCell(choice, text.toStdString()));
    cellCombo->setEditText(text);
    // The keys go to the combo once its list is closed, as they go to an opened edit box.
    cellCombo->setFocus();
    cellCombo->showPopup();
}

namespace {

// An editor covers its cell inside the grid lines.
QRect editorRect(const ListControl& list, int row, int column)
{
    // Example: a cell at left 100, top 40, in a column 80 wide and 24 high, gives an editor at
    // (101, 41) that is 78 by 22.
    const QRect cell = list.visualRect(list.model()->index(row, column));
    return QRect(cell.left() + 1, cell.top() + 1, list.columnWidth(column) - 2, cell.height() - 2);
}

} // namespace

void CServoSelDlg::openValueEdit(int row, int column)
{
    editorRow = row;
    editorColumn = column;
    // A child of the viewport, so its geometry is in the viewport coordinates that visualRect
    // gives.
    valueEdit = new QLineEdit(upperList->viewport());
    valueEdit->setObjectName(QStringLiteral("valueEdit"));
    valueEdit->setFrame(false);
    valueEdit->setGeometry(editorRect(*upperList, row, column));
    valueEdit->setText(upperList->cellText(row, column));
    valueEdit->show();
    valueEdit->setFocus();
    // The cursor goes to the end of the text, and nothing is selected.
    valueEdit->end(false);
}

void CServoSelDlg::openCellCombo(int row, int column)
{
    editorRow = row;
    editorColumn = column;
    cellCombo = new QComboBox(upperList->viewport());
    cellCombo->setObjectName(QStringLiteral("cellCombo"));
    cellCombo->setEditable(true);
    // Typed text is never added to the entry list.
    cellCombo->setInsertPolicy(QComboBox::NoInsert);
    cellCombo->setGeometry(editorRect(*upperList, row, column));
    cellCombo->setEditText(upperList->cellText(row, column));
    cellCombo->show();
}

void CServoSelDlg::commitValueEdit()
{
    commitEditor(valueEdit, valueEdit->text());
    // Cleared so that no later commit or discard touches the deleted widget.
    valueEdit = nullptr;
}

void CServoSelDlg::commitCellCombo()
{
    commitEditor(cellCombo, cellCombo->currentText());
    cellCombo = nullptr;
}

void CServoSelDlg::commitEditor(QWidget* editor, const QString& text)
{
    // editorRow and editorColumn stay set after the commit, and commitPendingEdits reads the cell
    // back through them.
    upperList->setCellText(editorRow, editorColumn, text);
    delete editor;
}

void CServoSelDlg::discardEditors()
{
    // Deleting a null pointer does nothing, so this also works when no editor is open.
    delete valueEdit;
    valueEdit = nullptr;
    delete cellCombo;
    cellCombo = nullptr;
}

void CServoSelDlg::onEditKey()
{
    const QWidget* focus = QApplication::focusWidget();
    const auto inside = [focus](const QWidget* widget) {
        return widget != nullptr && focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
    };
    // While an editor has focus, the key commits it through the row -1 click path, which also
    // reads the table back; then the edited cell becomes current and the list takes focus.
    if (inside(valueEdit) || inside(cellCombo)) {
        const QModelIndex edited = upperList->model()->index(editorRow, editorColumn);
        onParameterTableClick(-1, -1);
        upperList->setCurrentIndex(edited);
        upperList->setFocus();
        return;
    }
    if (inside(upperList)) {
        const QModelIndex current = upperList->currentIndex();
        if (!current.isValid())
            return;
        if (catalogueShown) {
            onCatalogueClick(current.row());
            return;
        }
        // A row is edited at its value unless the unit column is the current one.
        onParameterTableClick(current.row(), current.column() == kUnitColumn ? kUnitColumn : kValueColumn);
    } else if (inside(lowerList) && lowerList->currentIndex().isValid()) {
        onLowerListClick(lowerList->currentIndex().row());
    }
}

void CServoSelDlg::readBackTable()
{
    const MechanismKind kind = selectedKind();
    rowCount = upperList->rowCount();
    std::vector<ParameterCells> cells;
    cells.reserve(static_cast<std::size_t>(rowCount));
    for (int row = 0; row < rowCount; ++row)
        cells.push_back({upperList->cellText(row, 0).toStdString(), upperList->cellText(row, 1).toStdString(),
                         upperList->cellText(row, 2).toStdString()});
    // The previous set gives the values that rejected or out-of-range rows keep.
    const ParameterSet previous = std::move(paramSet);
    paramSet.clear();
    // During the read-back paramSet belongs to no kind, and only after it does it become the
    // selected kind's set again.
    loadedKind = MechanismKind::None;
    TableReadBack readBack = readBackParameterTable(kind, cells, previous);
    for (std::size_t i = 0; i < readBack.rejectedRows.size(); ++i)
        messages.showMessage(kInvalidValueMessage);
    paramSet = std::move(readBack.set);
    loadedKind = kind;
}

void CServoSelDlg::commitPendingEdits(bool reportInvalid)
{
    // Here only the edited cell goes into paramSet, not the whole table.
    if (valueEditOpen()) {
        commitValueEdit();
        const std::string text = upperList->cellText(editorRow, editorColumn).toStdString();
        if (!commitValueText(paramSet, editorRow, text) && reportInvalid)
            messages.showMessage(kInvalidValueMessage);
    }
    if (cellComboOpen()) {
        commitCellCombo();
        commitComboText(paramSet, editorRow, editorColumn, upperList->cellText(editorRow, editorColumn).toStdString());
    }
}

void CServoSelDlg::runCalculation()
{
    // Edits are committed first so the run sizes what was typed; an invalid value is reported.
    commitPendingEdits(true);
    run.suggestedList.clear();
    run.firstStageList.clear();
    pickedChartMotor.reset();
    if (isMechanism(selectedKind())) {
        picturePath = std::string(kResultPicture);
        showPicture(picturePath, 2);
    }
    showResultsTable();
    countEdit->clear();
    showParameterTable();
    // Keeps the parameters the shown results came from.
    runParameters = paramSet;
    runOutcome = runSizing(databasePath, loadedKind, paramSet, run);
    // An incomplete run shows its message and leaves the count empty.
    if (!runOutcome.completed)
        messages.showMessage(kNegativeTimeMessage);
    else
        countEdit->setText(QString::fromStdString(runOutcome.countText));
    // Marks the results valid, so later switches to results, report or suggestions show them.
    fillResultsTable();
    // The cycle window follows the calculation while it is open, and takes it up when reopened.
    if (cycleWindow != nullptr && cycleWindow->isVisible())
        followInCycleWindow();
}

void CServoSelDlg::showLowerList() { lowerArea->setCurrentWidget(lowerList); }

void CServoSelDlg::showResultsTable()
{
    showLowerList();
    lowerView = LowerView::Results;
    // Without a completed fill the results table shows only the kind's empty frame.
    if (resultsValid)
        fillResultsTable();
    else
        lowerList->showContent(resultsTableFrame(selectedKind()));
}

void CServoSelDlg::fillResultsTable()
{
    resultsValid = true;
    lowerList->showContent(resultsTable(selectedKind(), resultOfSelectedKind(), runOutcome.completed));
}

void CServoSelDlg::showReport()
{
    showLowerList();
    lowerView = LowerView::Report;
    lowerList->clearContent();
    // Without valid results the report stays empty.
    if (!resultsValid)
        return;
    const CalculationReport report =
        buildCalculationReport(selectedKind(), resultOfSelectedKind(), run.firstStageList, run.suggestedList);
    TableContent content;
    content.columns.push_back({report.header, kReportColumnWidth});
    for (const std::string& line : report.lines)
        content.rows.push_back({line});
    lowerList->showContent(std::move(content));
}

void CServoSelDlg::showSuggestions()
{
    showLowerList();
    lowerView = LowerView::Suggestions;
    // Without valid results the suggestion table is built from an empty list.
    lowerList->showContent(
        suggestionTableWithMargins(resultsValid ? run.suggestedList : MotorList{}, resultOfSelectedKind()));
}

void CServoSelDlg::showCatalogue()
{
    catalogueShown = true;
    densityShown = false;
    commitPendingEdits(true);
    // Marks paramSet as the selected kind's set, so returning to the parameter table shows the
    // edits rather than the database defaults.
    loadedKind = selectedKind();
    // The run's per-motor values are shown only while its results are those of the selected kind.
    if (resultsValid) {
        upperList->showContent(catalogueTable(run.runCatalogue));
    } else {
        MotorList stored;
        loadMotorCatalogue(databasePath, stored);
        upperList->showContent(catalogueTable(stored));
    }
    parameterTableShown = false;
}

void CServoSelDlg::showDensityTable()
{
    catalogueShown = false;
    densityShown = true;
    // A value that fails here is dropped without a message.
    commitPendingEdits(false);
    loadedKind = selectedKind();
    DensityList densities;
    loadDensityTable(databasePath, densities);
    applyMaterialNames(densities);
    upperList->showContent(densityTable(densities));
    parameterTableShown = false;
}

void CServoSelDlg::replaceJr(double value)
{
    // The table is shown first so the row written below is a row of the selected kind's table.
    showParameterTable();
    // The calculator works in kg·m², so the row takes that unit with the value.
    const int row = reducerInertiaRow(selectedKind());
    upperList->setCellText(row, kValueColumn, QString::fromStdString(formatNumber(value)));
    upperList->setCellText(row, kUnitColumn, toQString(kCalculatorInertiaUnit));
    // Only the first row named JR is updated; the cells and paramSet are both changed, so a later
    // read-back agrees with them.
    for (ParamRow& param : paramSet) {
        if (param.name == "JR") {
            param.value = value;
            param.unit = std::string(kCalculatorInertiaUnit);
            break;
        }
    }
}

void CServoSelDlg::openInertiaCalculator()
{
    msgwindow calculator(databasePath, executableDir, messages, this);
    // A direct connection makes replaceJr run inside the calculator's signal, while its modal loop
    // is still open.
    connect(&calculator, &msgwindow::replaceJr, this, &CServoSelDlg::replaceJr, Qt::DirectConnection);
    calculator.exec();
}

} // namespace servosel
