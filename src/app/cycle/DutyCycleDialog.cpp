// The duty-cycle window's work: the segment list's buttons, the axis, and the cycle laid out
// again after each change, with its verdicts, chart and figures.
#include "app/cycle/DutyCycleDialog.h"

#include "app/cycle/CycleSegmentModel.h"
#include "app/common/RunCharts.h"
#include "app/common/StatusLine.h"
#include "cycle/CycleKeys.h"
#include "data/NumberText.h"
#include "sizing/ExtractInputs.h"
#include "presentation/ChartDescription.h"
#include "presentation/CycleMachineCurves.h"
#include "presentation/CycleReport.h"
#include "presentation/CycleErrorText.h"
#include "presentation/CycleTables.h"
#include "widgets/TableContentView.h"
#include "widgets/Utf8Text.h"

#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace servosel {

namespace {

// Keys that axisValue and editAxisValue use to pick the angle and the counterweight out of the
// cycle's axis.
constexpr std::string_view kAngleKey = "angle";
constexpr std::string_view kCounterweightKey = "counterweight";

} // namespace

// The controls must exist before connectControls wires them; the timer is created between the two
// because connectControls also connects the timer.
DutyCycleDialog::DutyCycleDialog(CycleSession& session, QWidget* parent) : QDialog(parent), session(session)
{
    buildControls();
    chartTimer = new QTimer(this);
    chartTimer->setSingleShot(true);
    // A single-shot timer with zero interval fires on the next turn of the event loop. Restarting
    // it during a burst of edits postpones the drawing, so the chart is drawn once.
    chartTimer->setInterval(0);
    connectControls();
}

DutyCycleDialog::~DutyCycleDialog()
{
    // Closing hides the window, and the focus leaving an axis field would commit its text into a
    // window that is already half gone.
    angleEdit->disconnect(this);
    counterweightEdit->disconnect(this);
}

void DutyCycleDialog::connectControls()
{
    // Adding, removing or moving a segment lays out the whole cycle again; an edit to one segment
    // passes its row so that only that segment is worked again.
    connect(segments, &CycleSegmentModel::cycleChanged, this, [this] { evaluate(); });
    connect(segments, &CycleSegmentModel::segmentEdited, this,
            [this](int row) { evaluate(static_cast<std::size_t>(row)); });
    connect(segments, &CycleSegmentModel::refused, this, [this](const QString& reason) { showStatus(reason, true); });
    // The remove and move buttons follow the current row, including when the user moves it with
    // keys.
    connect(segmentTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DutyCycleDialog::updateSegmentButtons);
    connect(addMoveButton, &QPushButton::clicked, this, [this] { addSegment(true, false); });
    connect(addDwellButton, &QPushButton::clicked, this, [this] { addSegment(false, false); });
    connect(insertMoveButton, &QPushButton::clicked, this, [this] { addSegment(true, true); });
    connect(insertDwellButton, &QPushButton::clicked, this, [this] { addSegment(false, true); });
    connect(removeSegmentButton, &QPushButton::clicked, this, &DutyCycleDialog::removeSegment);
    connect(moveUpButton, &QPushButton::clicked, this, [this] { moveSegment(-1); });
    connect(moveDownButton, &QPushButton::clicked, this, [this] { moveSegment(1); });
    // editingFinished comes on Enter and again on focus loss; commitAxisValue's modified flag
    // keeps the second one from committing again.
    connect(angleEdit, &QLineEdit::editingFinished, this, [this] { commitAxisValue(*angleEdit, kAngleKey); });
    connect(counterweightEdit, &QLineEdit::editingFinished, this,
            [this] { commitAxisValue(*counterweightEdit, kCounterweightKey); });
    connect(brakeCheck, &QCheckBox::toggled, this, [this](bool checked) {
        // setChecked in showAxis also emits toggled; when the axis already holds the value, the
        // cycle is not evaluated again.
        if (session.cycle.axis.brakeInDwell == checked)
            return;
        session.cycle.axis.brakeInDwell = checked;
        evaluate();
    });
    connect(verdictList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onVerdictRow(current.row()); });
    // Close only hides the window, so the dialog, its session reference and its inputs stay alive
    // for the next follow.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    connect(chartTimer, &QTimer::timeout, this, &DutyCycleDialog::showChartMotor);
}

// Order matters: the inputs are stored first, then sectionWork is rebuilt from them, then the
// model is reset with the new columns and table values, and only then is the cycle evaluated.
void DutyCycleDialog::follow(MechanismKind mechanismKind, const ParameterSet& parameters, MotorList motors,
                             DriveList driveModels, const MarginPolicy& limits)
{
    kind = mechanismKind;
    set = parameters;
    catalogue = std::move(motors);
    drives = std::move(driveModels);
    policy = limits;
    sectionWork = EditedCycleSection(kind, set, catalogue, drives, policy);
    setWindowTitle(tr("工作循环 — %1").arg(toQString(kindCaption(kind))));
    // The grey values in the segment list are the values extractInputs reads from the new
    // parameter set.
    segments->setMechanism(kind, extractInputs(kind, set));
    showAxis();
    updateSegmentButtons();
    evaluate();
}

int DutyCycleDialog::currentSegment() const
{
    const QModelIndex current = segmentTable->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void DutyCycleDialog::addSegment(bool move, bool atCurrentRow)
{
    // Insert puts the segment at the current row, pushing the current segment down, or at row 0
    // when nothing is current. Add appends. With 4 rows and current row 2, insert places the new
    // segment at 2 and the old one moves to 3.
    const int row = atCurrentRow ? std::max(currentSegment(), 0) : segments->rowCount();
    const auto at = static_cast<std::size_t>(row);
    if (move)
        segments->insertSegment(row, newMove(session.cycle, at, kind, segments->tableInputs()));
    else
        segments->insertSegment(row, newDwell(segments->tableInputs()));
    // The new segment's first value is where an edit starts.
    segmentTable->setCurrentIndex(segments->index(row, 1));
}

void DutyCycleDialog::removeSegment()
{
    // Without a current row there is nothing to remove.
    const int row = currentSegment();
    if (row < 0)
        return;
    segments->removeSegment(row);
    // The cursor stays in the same column, on the row that took the removed one's place, or on the
    // new last row. Removing row 2 of 3 leaves 2 rows and selects row 1.
    const int column = std::max(segmentTable->currentIndex().column(), 0);
    if (segments->rowCount() > 0)
        segmentTable->setCurrentIndex(segments->index(std::min(row, segments->rowCount() - 1), column));
    updateSegmentButtons();
}

void DutyCycleDialog::moveSegment(int offset)
{
    const int row = currentSegment();
    // upper is the top row of the pair to swap. Up from row 3 swaps rows 2 and 3; down from row 3
    // swaps rows 3 and 4. The guard refuses up from row 0 and down from the last row.
    const int upper = offset < 0 ? row - 1 : row;
    if (row < 0 || upper < 0 || upper + 1 >= segments->rowCount())
        return;
    // The model's row move carries the current index along with the segment, so the buttons are
    // recomputed for its new row.
    segments->swapWithNext(upper);
    updateSegmentButtons();
}

void DutyCycleDialog::updateSegmentButtons()
{
    const int row = currentSegment();
    // Up needs a row above the current one, down a row below it.
    removeSegmentButton->setEnabled(row >= 0);
    moveUpButton->setEnabled(row > 0);
    moveDownButton->setEnabled(row >= 0 && row + 1 < segments->rowCount());
}

void DutyCycleDialog::showAxis()
{
    // Angle and counterweight belong to the ball screw and the rack; the conveyor keeps the
    // incline of its own table.
    const bool linear = isLinearAxis(kind);
    // For a non-linear axis the fields are disabled but still show the axis values.
    for (QLineEdit* edit : {angleEdit, counterweightEdit})
        edit->setEnabled(linear);
    angleEdit->setText(QString::fromStdString(formatNumber(axisValue(session.cycle.axis, kAngleKey))));
    counterweightEdit->setText(QString::fromStdString(formatNumber(axisValue(session.cycle.axis, kCounterweightKey))));
    brakeCheck->setChecked(session.cycle.axis.brakeInDwell);
}

void DutyCycleDialog::commitAxisValue(QLineEdit& edit, std::string_view key)
{
    // An edit box the user did not touch holds the value at six digits only.
    if (!edit.isModified())
        return;
    // The flag is cleared before the commit, so the editingFinished that follows on focus loss
    // after Enter returns early.
    edit.setModified(false);
    // On refusal, showAxis writes the axis's stored values back into both fields, dropping the
    // refused text, and the reason goes to the status line.
    if (auto problem = editAxisValue(session.cycle.axis, key, edit.text().toStdString(), kind)) {
        showAxis();
        showStatus(QString::fromStdString(cycleErrorText(*problem)), true);
        return;
    }
    evaluate();
}

void DutyCycleDialog::evaluate(std::optional<std::size_t> editedSegment)
{
    // Verdicts are cleared first, so the empty-cycle and failure paths show an empty verdict list.
    verdicts.clear();
    if (session.cycle.segments.empty()) {
        // An empty section has no evaluation, so showChartMotor blanks the charts and the figures.
        section = {};
        showStatus(tr("还没有工作循环：用“添加移动”和“添加停留”建立一个。空的单元格取参数表的值。"), false);
    } else {
        // Both paths are given the session's picked motor, which decides the chart's motor.
        section = editedSegment ? sectionWork.edited(session.cycle, *editedSegment, session.pickedMotor)
                                : sectionWork.whole(session.cycle, session.pickedMotor);
        if (!section.evaluated) {
            showStatus(QString::fromStdString(cycleErrorText(section.evaluated.error())), true);
        } else if (section.evaluated->motors.empty()) {
            showStatus(tr("电机规格表中没有电机"), true);
        } else {
            // passingFirst orders the list; the passing count is taken from that same list for the
            // status line.
            verdicts = passingFirst(section.evaluated->motors);
            const auto passing = std::count_if(verdicts.begin(), verdicts.end(),
                                               [](const MotorVerdict& verdict) { return verdict.passes(); });
            showStatus(tr("%1 台电机中 %2 台通过全部检查（按裕量设置：rms、peak、speed、inertia）")
                           .arg(verdicts.size())
                           .arg(passing),
                       false);
        }
    }
    showVerdicts();
    // After a single-segment edit, only the verdicts show now and the charts wait for the timer;
    // any other change draws at once.
    if (editedSegment)
        chartTimer->start();
    else
        showChartMotor();
}

void DutyCycleDialog::showVerdicts()
{
    // Setting the current index below emits currentRowChanged; the flag makes onVerdictRow ignore
    // it.
    fillingVerdicts = true;
    verdictList->showContent(cycleVerdictTable(verdicts, section.resistors, formatNumber));
    for (std::size_t row = 0; row < verdicts.size(); ++row) {
        // The row whose catalogue index matches the chart's motor becomes current; if none
        // matches, no row is selected.
        if (section.chartMotorIndex && verdicts[row].catalogueIndex == *section.chartMotorIndex)
            verdictList->setCurrentIndex(verdictList->model()->index(static_cast<int>(row), 0));
    }
    fillingVerdicts = false;
}

void DutyCycleDialog::showChartMotor()
{
    // Drawing now makes a pending deferred draw unnecessary.
    chartTimer->stop();
    const auto blank = [this] {
        for (QChartView* view : {chartView, torqueSpeedView, windingView})
            showChart(*view, blankChart());
        reportView->clear();
        // Blanked tabs are up to date, so none is marked stale.
        staleTabs.assign(staleTabs.size(), false);
    };
    if (!section.evaluated) {
        blank();
        showReadableLine(*summaryLabel, QString());
        return;
    }
    const CyclePlan& plan = section.evaluated->plan;
    const MotorVerdict* motor = cycleChartVerdict(section.evaluated->motors, section.chartMotorIndex);
    const std::string summary = cycleSummary(plan, motor);
    showReadableLine(*summaryLabel, QString::fromStdString(summary));
    if (motor == nullptr) {
        blank();
        return;
    }
    // Every tab becomes out of date, but only the one in view is filled now; the others are filled
    // by fillShownTab when the user switches to them.
    staleTabs.assign(staleTabs.size(), true);
    fillShownTab();
}

void DutyCycleDialog::fillShownTab()
{
    const int shown = chartTabs->currentIndex();
    // A tab is filled only once per change; with no evaluation it stays as it is.
    if (shown < 0 || !staleTabs[static_cast<std::size_t>(shown)] || !section.evaluated)
        return;
    staleTabs[static_cast<std::size_t>(shown)] = false;
    const CyclePlan& plan = section.evaluated->plan;
    const MotorVerdict* motor = cycleChartVerdict(section.evaluated->motors, section.chartMotorIndex);
    const MotorRecord& record = section.chartMotor;
    QWidget* tab = chartTabs->widget(shown);
    if (tab == chartView) {
        showDescribedChart(*chartView, cycleChartDescription(plan, record), cycleSummary(plan, motor));
    } else if (tab == torqueSpeedView) {
        showDescribedChart(*torqueSpeedView,
                           torqueSpeedChartDescription(cycleTorqueSpeedCurves(plan, record, policy), record.motorModel));
    } else if (tab == windingView) {
        // Without a winding curve for this motor and policy, the tab shows a blank chart.
        if (const auto winding = cycleWindingCurve(plan, record, policy))
            showDescribedChart(*windingView, windingChartDescription(*winding, record.motorModel));
        else
            showChart(*windingView, blankChart());
    } else if (tab == reportView) {
        const CalculationReport report = cycleCalculationReport(kind, plan, motor, &record, policy);
        // The report is written as its header followed by each line, each on a line of its own.
        std::string text = report.header;
        for (const std::string& line : report.lines)
            text += '\n' + line;
        reportView->setPlainText(QString::fromStdString(text));
    }
}

void DutyCycleDialog::onVerdictRow(int row)
{
    // The verdict list's own filling and invalid rows are ignored.
    if (fillingVerdicts || row < 0 || static_cast<std::size_t>(row) >= verdicts.size())
        return;
    const std::size_t index = verdicts[static_cast<std::size_t>(row)].catalogueIndex;
    // Clicking the motor already shown changes nothing.
    if (index >= catalogue.size() || section.chartMotorIndex == index)
        return;
    // The pick is stored in the session, so the next evaluation keeps it. Only the charts and
    // figures are redrawn; the verdicts stay as they are.
    session.pickedMotor = index;
    section.chartMotorIndex = index;
    section.chartMotor = catalogue[index];
    showChartMotor();
}

void DutyCycleDialog::showStatus(const QString& text, bool fault)
{
    showStatusLine(*statusLabel, text, fault);
}

} // namespace servosel
