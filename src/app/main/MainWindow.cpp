/*
 * Runs the main sizing window. The upper table shows one mechanism kind's parameter set, or the
 * catalogue or density table. The lower area shows the run's results, report, suggestions or
 * motion charts. paramSet and loadedKind together say which kind the in-memory set belongs to.
 * readBackTable and commitPendingEdits move typed cell text into paramSet, and most actions commit
 * pending edits first. resultsValid gates each view built on the last run and is cleared whenever
 * a kind is shown anew. Changes to set, cycle or policy reach the companion windows through
 * judgedDesign.
 */
#include "app/main/MainWindow.h"

#include "app/common/EnterEscapeFilter.h"
#include "app/main/KindButton.h"
#include "app/main/MotionChartsPanel.h"
#include "app/main/PolicySettings.h"
#include "app/main/RecentProjectsButton.h"
#include "app/main/WindowPlacement.h"
#include "appcore/ChartMotorChoice.h"
#include "appcore/DialogPictures.h"
#include "appcore/FileTargets.h"
#include "appcore/ParameterEditing.h"
#include "cycle/BrakingResistor.h"
#include "cycle/StrokeMachineShares.h"
#include "data/MotorCatalogue.h"
#include "data/NumberText.h"
#include "data/SettingsDatabase.h"
#include "i18n/Translate.h"
#include "presentation/CalculationReport.h"
#include "presentation/CatalogueView.h"
#include "presentation/CycleSection.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunTexts.h"
#include "presentation/SuggestionMargins.h"
#include "presentation/ValueRangeText.h"
#include "widgets/CellEditors.h"
#include "widgets/TableContentView.h"
#include "widgets/Utf8Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

namespace servosel {

namespace {

// The unit of the inertia calculator's results, as the JR row's unit list spells it.
constexpr std::string_view kCalculatorInertiaUnit = "kg*m^2";

} // namespace

// The members this->databasePath and this->executableDir are passed on, not the parameters, which
// are empty after the move.
MainWindow::MainWindow(std::string databasePath, std::string executableDir, UserMessages& messages,
                       QWidget* parent)
    : QMainWindow(parent), databasePath(std::move(databasePath)), executableDir(std::move(executableDir)),
      messages(messages), catalogues(this->databasePath, messages), policy(storedPolicy()), files(*this, messages),
      windows(*this, catalogues, this->databasePath, this->executableDir, messages), placement(new WindowPlacement(*this))
{
    // Controls come first: the cell editors are built over upperList, and showKind uses the
    // editors, edits and lists.
    buildControls();
    editors = std::make_unique<CellEditors>(*upperList);
    // Parented to the window, so Qt deletes it with the window.
    new EnterEscapeFilter(this);
    // The window opens on the ball screw as if its button were pressed, yet with no button marked.
    showKind(MechanismKind::BallScrew);
}

// The duty-cycle, optimiser and user's motors windows, children of this one, and the editors go
// with the members, before the session they edit.
MainWindow::~MainWindow() = default;

const QLineEdit* MainWindow::trackedValueEdit() const { return editors->valueEdit(); }

const QComboBox* MainWindow::trackedCellCombo() const { return editors->combo(); }

const SizingResult& MainWindow::resultOfSelectedKind() const
{
    // A kind that is not a mechanism gets one shared empty result instead of an index into
    // run.results.
    static const SizingResult none{};
    const MechanismKind kind = selectedKind();
    // Kind numbers start at 1, so kind number 1 reads results[0].
    return isMechanism(kind) ? run.results[static_cast<std::size_t>(kindNumber(kind) - 1)] : none;
}

void MainWindow::showKind(MechanismKind kind)
{
    // What an open editor holds belongs to the table that is about to go.
    editors->discard();
    // Everything tied to the previous kind and its run is dropped, and loadedKind stays None until
    // the new set is in.
    shownKind = kind;
    catalogueShown = false;
    densityShown = false;
    resultsValid = false;
    showPicture({}, PictureFrame::Result); // no path, no picture
    paramSet.clear();
    run.runCatalogue.clear();
    run.suggestedList.clear();
    run.firstStageList.clear();
    pickedChartMotor.reset();
    loadedKind = MechanismKind::None;
    countEdit->clear();
    captionEdit->setText(QString::fromStdString(kindCaption(kind)));
    showPicture(std::string(kindPicture(kind)), PictureFrame::Mechanism);
    // The table shows the set as it is loaded, read once. A set that cannot be loaded leaves the
    // table empty; the kind counts as loaded all the same.
    auto loaded = loadParameterSet(databasePath, kind);
    // Recorded apart from the set, since loadedOrEmpty turns a failed load into an empty set.
    setReadable = loaded.has_value();
    paramSet = loadedOrEmpty(std::move(loaded));
    fillParameterTable(paramSet);
    showLowerList();
    lowerView = LowerView::Results;
    lowerList->showContent(resultsTableFrame(kind));
    loadedKind = kind;
    // A cycle is made for one mechanism.
    cycleSession = {};
    // The companion windows take up the new kind with its empty cycle.
    windows.follow(judgedDesign());
}

void MainWindow::showParameterTable()
{
    catalogueShown = false;
    densityShown = false;
    const MechanismKind kind = selectedKind();
    // The in-memory set is shown only if it belongs to the selected kind; otherwise the kind's set
    // is read from the database, leaving paramSet untouched.
    if (loadedKind == kind)
        fillParameterTable(paramSet);
    else
        fillParameterTable(kind);
}

void MainWindow::fillParameterTable(MechanismKind kind)
{
    // A set that fails to load shows as an empty table.
    fillParameterTable(loadedOrEmpty(loadParameterSet(databasePath, kind)));
}

void MainWindow::fillParameterTable(const ParameterSet& set)
{
    upperList->showContent(parameterTable(selectedKind(), set));
    // Kept for editorForCell, which judges cells against it.
    rowCount = upperList->rowCount();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Handles only left-button releases on the upper table's viewport; the event always goes on to
    // QMainWindow::eventFilter.
    if (watched == upperList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // rowAt and columnAt give -1 off any row or column, which onParameterTableClick takes
            // as a click beside the cells.
            const QPoint at = mouse->position().toPoint();
            // A catalogue row picks the chart motor; the parameter table's cells open editors.
            if (catalogueShown)
                onCatalogueClick(upperList->rowAt(at.y()));
            else
                onParameterTableClick(upperList->rowAt(at.y()), upperList->columnAt(at.x()));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onParameterTableClick(int row, int column)
{
    // The catalogue and density views have no editable cells.
    if (catalogueShown || densityShown)
        return;
    // A click on no row commits both editors instead of opening one.
    if (row == -1) {
        editors->commitValueEdit();
        editors->commitCombo();
    } else {
        const EditorChoice choice = editorForCell(selectedKind(), row, column, rowCount);
        if (choice.editor == CellEditor::ValueEdit)
            startValueEdit(row, column);
        else if (choice.editor != CellEditor::None)
            startComboEdit(row, column, choice);
    }
    // Each click ends by reading all cells back into paramSet, so a committed edit reaches the set
    // at once.
    readBackTable();
}

// A second click on the cell of the open editor keeps it; a click on another cell commits it.
void MainWindow::startValueEdit(int row, int column)
{
    // The combo is committed first, so at most one editor is open at a time.
    editors->commitCombo();
    if (editors->valueEdit() != nullptr && editors->openOn(row, column)) {
        editors->valueEdit()->setFocus();
        return;
    }
    editors->commitValueEdit();
    editors->openValueEdit(row, column);
}

void MainWindow::startComboEdit(int row, int column, const EditorChoice& choice)
{
    // The value editor is committed first, so at most one editor is open at a time.
    editors->commitValueEdit();
    if (editors->combo() != nullptr && editors->openOn(row, column)) {
        editors->combo()->setFocus();
        return;
    }
    editors->commitCombo();
    // The list opens on the entry the cell holds, while the field keeps showing the cell.
    editors->openCombo(row, column, choice.entries, entryForCell(choice, upperList->cellText(row, column).toStdString()));
}

void MainWindow::onEditKey()
{
    // With an editor focused, the key commits it like a click beside the cells and puts focus back
    // on the edited cell.
    if (editors->hasFocus()) {
        // Taken before the commit so focus can return to the cell the editor was on.
        const QModelIndex edited = upperList->model()->index(editors->row(), editors->column());
        onParameterTableClick(-1, -1);
        upperList->setCurrentIndex(edited);
        upperList->setFocus();
        return;
    }
    const auto focused = [](const QWidget* widget) {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
    };
    // Focus on the table or any widget inside it counts.
    if (focused(upperList)) {
        const QModelIndex current = upperList->currentIndex();
        if (!current.isValid())
            return;
        if (catalogueShown) {
            onCatalogueClick(current.row());
            return;
        }
        // A row is edited at its value unless the unit column is the current one.
        onParameterTableClick(current.row(), current.column() == kUnitColumn ? kUnitColumn : kValueColumn);
    } else if (focused(lowerList) && lowerList->currentIndex().isValid()) {
        // The key on a lower-list row acts as a click on it.
        onLowerListClick(lowerList->currentIndex().row());
    }
}

void MainWindow::readBackTable()
{
    const MechanismKind kind = selectedKind();
    rowCount = upperList->rowCount();
    std::vector<ParameterCells> cells;
    cells.reserve(static_cast<std::size_t>(rowCount));
    // Reads the first three columns of every row as text.
    for (int row = 0; row < rowCount; ++row)
        cells.push_back({upperList->cellText(row, 0).toStdString(), upperList->cellText(row, 1).toStdString(),
                         upperList->cellText(row, 2).toStdString()});
    // The previous set is moved out and given to readBackParameterTable; while reading, paramSet
    // is empty and loadedKind None.
    const ParameterSet previous = std::move(paramSet);
    paramSet.clear();
    loadedKind = MechanismKind::None;
    TableReadBack readBack = readBackParameterTable(kind, cells, previous);
    // One message per rejected row, all with the same text; each out-of-range row gets a text for
    // its own row.
    for (std::size_t i = 0; i < readBack.rejectedRows.size(); ++i)
        messages.showMessage(translate("ParameterEditing", std::string(kInvalidValueMessage).c_str()));
    for (const int row : readBack.outOfRangeRows)
        messages.showMessage(typedValueOutOfRangeText(kind, static_cast<std::size_t>(row)));
    paramSet = std::move(readBack.set);
    // After a read-back the set counts as the selected kind's.
    loadedKind = kind;
}

void MainWindow::commitPendingEdits(bool reportInvalid)
{
    // The row is taken before the commit, for the messages below.
    const int row = editors->row();
    ValueCommit commit = ValueCommit::Stored;
    if (const std::optional<std::string> text = editors->commitValueEdit())
        commit = commitValueText(paramSet, loadedKind, row, *text);
    // If both editors held text, the combo's outcome is the one reported.
    if (const std::optional<std::string> text = editors->commitCombo())
        commit = commitComboText(paramSet, loadedKind, row, editors->column(), *text);
    // Without reportInvalid the values are still committed, only silently.
    if (!reportInvalid)
        return;
    if (commit == ValueCommit::NotNumber)
        messages.showMessage(translate("ParameterEditing", std::string(kInvalidValueMessage).c_str()));
    else if (commit == ValueCommit::OutOfRange)
        messages.showMessage(typedValueOutOfRangeText(loadedKind, static_cast<std::size_t>(row)));
}

void MainWindow::runCalculation()
{
    // Pending edits go into paramSet, with any errors shown, before the run reads it.
    commitPendingEdits(true);
    run.suggestedList.clear();
    run.firstStageList.clear();
    pickedChartMotor.reset();
    if (isMechanism(selectedKind())) {
        showPicture(std::string(kResultPicture), PictureFrame::Result);
    }
    showResultsTable();
    countEdit->clear();
    showParameterTable();
    // Kept as the set the run used, for reportData, whatever the table holds later.
    runParameters = paramSet;
    // Reading the catalogues anew drops the per-motor values the previous run wrote into them.
    CombinedCatalogue catalogue = catalogues.read();
    runOutcome = runSizingOnCatalogue(catalogue.motors, loadedKind, paramSet, run);
    // The shipped catalogue's error is kept in the outcome and printed, while the run uses the
    // motors that were read.
    runOutcome.catalogueError = std::move(catalogue.shippedError);
    if (runOutcome.catalogueError)
        printDatabaseFailure(*runOutcome.catalogueError);
    // A stopped run shows why and leaves the count field empty; a completed run fills it.
    if (!runOutcome.completed)
        messages.showMessage(runStopText(loadedKind, runOutcome.stop));
    else
        countEdit->setText(QString::fromStdString(runCountText(runOutcome, run)));
    fillResultsTable();
    // Only the companion windows now shown take up the new run.
    windows.followShown(judgedDesign());
}

void MainWindow::showLowerList() { lowerArea->setCurrentWidget(lowerList); }

void MainWindow::showResultsTable()
{
    showLowerList();
    lowerView = LowerView::Results;
    // Without a valid run the kind's resultsTableFrame is shown instead of values.
    if (resultsValid)
        fillResultsTable();
    else
        lowerList->showContent(resultsTableFrame(selectedKind()));
}

void MainWindow::fillResultsTable()
{
    resultsValid = true;
    lowerList->showContent(resultsTable(selectedKind(), resultOfSelectedKind(), runOutcome.completed));
}

void MainWindow::showReport()
{
    showLowerList();
    lowerView = LowerView::Report;
    // Cleared first, so without a valid run the report view stays empty.
    lowerList->clearContent();
    if (!resultsValid)
        return;
    const CalculationReport report =
        buildCalculationReport(selectedKind(), resultOfSelectedKind(), run.firstStageList, run.suggestedList,
                               runOutcome.completed);
    TableContent content;
    // One column under the report header, one row per report line.
    content.columns.push_back({report.header, kReportColumnWidth});
    for (const std::string& line : report.lines)
        content.rows.push_back({line});
    lowerList->showContent(std::move(content));
}

void MainWindow::showSuggestions()
{
    showLowerList();
    lowerView = LowerView::Suggestions;
    // Without a valid run the resistors, shares and margins are worked out over an empty motor
    // list.
    const MotorList suggested = resultsValid ? run.suggestedList : MotorList{};
    const auto resistors = strokeBrakingResistors(selectedKind(), runOutcome.inputs, resultOfSelectedKind(), suggested,
                                                  catalogues.drives(), policy.resistorFactor);
    const auto machines =
        strokeMachineShares(selectedKind(), runOutcome.inputs, resultOfSelectedKind(), suggested, policy);
    lowerList->showContent(
        suggestionTableWithMargins(suggested, resultOfSelectedKind(), machines, resistors, policy));
}

void MainWindow::showCatalogue()
{
    catalogueShown = true;
    densityShown = false;
    commitPendingEdits(true);
    loadedKind = selectedKind();
    // The run's per-motor values are shown only while its results are those of the selected kind.
    if (resultsValid) {
        upperList->showContent(catalogueTable(run.runCatalogue));
    } else {
        // Otherwise the catalogues are read anew, and a shipped-catalogue error is printed.
        CombinedCatalogue catalogue = catalogues.read();
        if (catalogue.shippedError)
            printDatabaseFailure(*catalogue.shippedError);
        upperList->showContent(catalogueTable(catalogue.motors));
    }
}

void MainWindow::showDensityTable()
{
    catalogueShown = false;
    densityShown = true;
    // Edits are committed here without messages.
    commitPendingEdits(false);
    loadedKind = selectedKind();
    DensityList densities = loadedOrEmpty(loadDensityTable(databasePath));
    applyMaterialNames(densities);
    upperList->showContent(densityTable(densities));
}

void MainWindow::replaceJr(double value)
{
    showParameterTable();
    // The calculator works in kg·m², so the row takes that unit with the value.
    const int row = reducerInertiaRow(selectedKind());
    upperList->setCellText(row, kValueColumn, QString::fromStdString(formatNumber(value)));
    upperList->setCellText(row, kUnitColumn, toQString(kCalculatorInertiaUnit));
    // paramSet is changed with the cells, so the value holds without a read-back; only the first
    // row named JR changes.
    for (ParamRow& param : paramSet) {
        if (param.name == "JR") {
            param.value = value;
            param.unit = std::string(kCalculatorInertiaUnit);
            break;
        }
    }
}

std::optional<MotorRecord> MainWindow::chartMotor() const
{
    // Every suggestion passed the first stage: without a first-stage motor there is none to show.
    if (!resultsValid || run.firstStageList.empty())
        return std::nullopt;
    // A motor picked by a click wins over the default choice.
    return pickedChartMotor ? *pickedChartMotor : defaultChartMotor(run.firstStageList, run.suggestedList);
}

void MainWindow::showMotionCurves()
{
    lowerView = LowerView::Motion;
    lowerArea->setCurrentWidget(motionPage);
    refreshCharts();
}

void MainWindow::refreshCharts()
{
    motionPage->showMotor(chartMotor(), selectedKind(), resultOfSelectedKind(), runOutcome.inputs, policy);
}

void MainWindow::onLowerListClick(int row)
{
    // Clicks before a valid run or beside any row do nothing.
    if (!resultsValid || row < 0)
        return;
    // The row is checked against the suggestion list's size before indexing it.
    if (lowerView == LowerView::Suggestions && static_cast<std::size_t>(row) < run.suggestedList.size()) {
        chooseChartMotor(run.suggestedList[static_cast<std::size_t>(row)]);
    } else if (lowerView == LowerView::Report) {
        // A report row maps to a first-stage index, or below 0 for a row with no motor.
        const int firstStage = firstStageOfReportRow(selectedKind(), run, row);
        if (firstStage >= 0)
            chooseChartMotor(run.firstStageList[static_cast<std::size_t>(firstStage)]);
    }
}

void MainWindow::onCatalogueClick(int row)
{
    // Only the run's own catalogue rows carry the run's motors.
    if (!resultsValid)
        return;
    const int firstStage = firstStageOfCatalogueRow(run, row);
    if (firstStage >= 0)
        chooseChartMotor(run.firstStageList[static_cast<std::size_t>(firstStage)]);
}

void MainWindow::chooseChartMotor(const MotorRecord& motor)
{
    pickedChartMotor = motor;
    // The charts are redrawn at once only while shown; otherwise the pick waits for
    // showMotionCurves.
    if (lowerView == LowerView::Motion)
        refreshCharts();
}

RunReportData MainWindow::reportData() const
{
    const DriveList drives = catalogues.drives();
    // Built from runParameters, the set as run, not the set the table now holds.
    RunReportData data = runReportData(selectedKind(), runParameters, runOutcome, run, drives, policy);
    if (const std::optional<MotorRecord> motor = chartMotor())
        data.chartMotor = *motor;
    // The cycle section is added only when the session has segments.
    if (!cycleSession.cycle.segments.empty()) {
        data.cycle = cycleSection(selectedKind(), runParameters, cycleSession.cycle, catalogues.cycleMotors(), drives, policy,
                                  cycleSession.pickedMotor);
    }
    return data;
}

void MainWindow::exportRun()
{
    // Without a valid run a message is shown and no file is asked for.
    if (!resultsValid) {
        messages.showMessage(translate("FileTargets", std::string(kNothingToExportMessage).c_str()));
        return;
    }
    // The report data goes as a function rather than a value, built by reportData when called.
    files.saveReport(kindCaption(selectedKind()), locateDataFile(kindPicture(selectedKind()), executableDir),
                     [this] { return reportData(); });
}

void MainWindow::saveProject()
{
    // What an open editor holds belongs to the set, as when the catalogue is shown.
    commitPendingEdits(true);
    files.save({selectedKind(), paramSet, cycleSession, policy}, kindCaption(selectedKind()));
}

void MainWindow::openProject()
{
    if (std::optional<ProjectDesign> design = files.open())
        takeOnDesign(std::move(*design));
}

bool MainWindow::loadProject(const std::string& path)
{
    std::optional<ProjectDesign> design = files.read(path);
    // A failed read leaves the window unchanged and returns false.
    if (design)
        takeOnDesign(std::move(*design));
    return design.has_value();
}

void MainWindow::openRecentProject(const std::string& path)
{
    if (std::optional<ProjectDesign> design = files.readRecent(path))
        takeOnDesign(std::move(*design));
}

void MainWindow::takeOnDesign(ProjectDesign design)
{
    // Marked without emitting chosen. The index assumes a mechanism kind numbered from 1.
    kindButtons[static_cast<std::size_t>(kindNumber(design.kind) - 1)]->markChecked();
    // showKind resets everything and loads the database set, which the design's own set then
    // replaces.
    showKind(design.kind);
    paramSet = std::move(design.parameters);
    loadedKind = design.kind;
    fillParameterTable(paramSet);
    // Set after showKind, which empties the session.
    cycleSession = std::move(design.cycle);
    policy = design.policy;
    // Refreshes the policy-dependent views and tells the companion windows of the design's set,
    // cycle and policy.
    showPolicy();
}

WindowSession MainWindow::session()
{
    // Edits go in silently so the session holds them.
    commitPendingEdits(false);
    return {{selectedKind(), paramSet, cycleSession, policy}, resultsValid, saveGeometry()};
}

void MainWindow::resumeSession(const WindowSession& session)
{
    restoreGeometry(session.geometry);
    // A session without a mechanism kind restores only the geometry.
    if (!isMechanism(session.design.kind))
        return;
    takeOnDesign(session.design);
    // A session saved after a run is calculated again, since no results are kept in it.
    if (session.calculated)
        runCalculation();
}

void MainWindow::rememberIn(QSettings& store)
{
    placement->rememberIn(store);
    files.recentButton().rememberIn(store);
}

const std::vector<std::string>& MainWindow::recentProjects() const { return files.recentButton().files(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // closed is emitted after the base handling of the close.
    QMainWindow::closeEvent(event);
    emit closed();
}

void MainWindow::openDutyCycle()
{
    // What an open editor holds belongs to the set the cycle follows.
    commitPendingEdits(true);
    windows.openDutyCycle(cycleSession, judgedDesign());
}

void MainWindow::openOptimiser()
{
    // What an open editor holds belongs to the set the trains are judged on.
    commitPendingEdits(true);
    windows.openOptimiser(judgedDesign());
}

void MainWindow::applyToParameterSet(const std::function<void(MechanismKind, ParameterSet&)>& change)
{
    // Pending edits go in first so the change works on the set as typed.
    commitPendingEdits(true);
    change(selectedKind(), paramSet);
    showParameterTable();
    // Each change to the set is followed by a redisplay and a full run.
    runCalculation();
}

void MainWindow::editMarginPolicy() { windows.editMarginPolicy(policy); }

void MainWindow::setMarginPolicy(const MarginPolicy& chosen)
{
    // Stored before taking effect, so the window opens with it next time.
    storePolicy(chosen);
    policy = chosen;
    showPolicy();
}

void MainWindow::showPolicy()
{
    if (lowerView == LowerView::Suggestions)
        showSuggestions();
    else if (lowerView == LowerView::Motion)
        refreshCharts(); // the envelope follows the supply
    // The companion windows take up the new policy whatever the lower view.
    windows.follow(judgedDesign());
}

void MainWindow::openUserCatalogue() { windows.openUserCatalogue(files.fileChooser()); }

void MainWindow::setUserCataloguePath(std::string path)
{
    catalogues.setUserCataloguePath(std::move(path));
    // The user-motors button is enabled only with a user catalogue path, and the old editor goes
    // so a new one is built on the new path.
    userMotorsButton->setEnabled(!catalogues.userCataloguePath().empty());
    windows.forgetUserCatalogue();
}

} // namespace servosel
