// The optimiser window's work: the trains judged once per follow, ranked again for each objective,
// the scan of one motor's ratios, and the chosen train handed back to the main window.
#include "app/optimiser/OptimiserDialog.h"

#include "app/common/RunCharts.h"
#include "app/common/StatusLine.h"
#include "data/NumberText.h"
#include "sizing/ExtractInputs.h"
#include "presentation/CycleErrorText.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/OptimiserTables.h"
#include "presentation/RatioScanChart.h"
#include "widgets/TableContentView.h"
#include "widgets/Utf8Text.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace servosel {

namespace {

// Formats through formatNumber, the same formatter the candidate table is given.
QString numberText(double value) { return QString::fromStdString(formatNumber(value)); }

// A field's number when the whole text (spaces aside) is one finite number greater than 0.
std::optional<double> positiveNumber(const QLineEdit& edit)
{
    const std::string text = edit.text().trimmed().toStdString();
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For example, " 2.5 " gives 2.5, while "2.5x" stops before the x and is refused. "-1" and "0"
    // fail the sign test, and "inf" parses but is not finite. from_chars ignores the locale, so
    // "2,5" is refused too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0.0)
        return std::nullopt;
    return value;
}

} // namespace

// The controls must exist before connectControls takes their pointers and candidateList's
// selection model.
OptimiserDialog::OptimiserDialog(QWidget* parent) : QDialog(parent)
{
    buildControls();
    connectControls();
}

void OptimiserDialog::connectControls()
{
    connect(objectiveCombo, &QComboBox::currentIndexChanged, this, &OptimiserDialog::onObjectiveChanged);
    connect(inertiaTargetEdit, &QLineEdit::editingFinished, this, &OptimiserDialog::showRanking);
    connect(bestPerMotorCheck, &QCheckBox::toggled, this, &OptimiserDialog::showRanking);
    connect(computeButton, &QPushButton::clicked, this, &OptimiserDialog::refreshRequested);
    connect(candidateList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onCandidateRow(current.row()); });
    connect(applyButton, &QPushButton::clicked, this, &OptimiserDialog::applySelectedTrain);
    connect(scanButton, &QPushButton::clicked, this, &OptimiserDialog::runScan);
    connect(ratioFromEdit, &QLineEdit::returnPressed, this, &OptimiserDialog::runScan);
    connect(ratioToEdit, &QLineEdit::returnPressed, this, &OptimiserDialog::runScan);
    connect(applyRatioButton, &QPushButton::clicked, this, [this] {
        // These are the same conditions showScan uses to enable the button, checked again so that
        // a cleared scan never emits a ratio.
        if (scan && scan->bestRatio && !scan->feasible.empty())
            emit ratioChosen(*scan->bestRatio);
    });
    // Hiding keeps the dialog, with its ranking and scan, for the next time it is shown.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
}

void OptimiserDialog::follow(MechanismKind mechanismKind, const ParameterSet& set, MotorList motors,
                             Result<ReducerList, DatabaseError> reducerTable, const MarginPolicy& limits,
                             const DutyCycle& sessionCycle)
{
    kind = mechanismKind;
    inputs = extractInputs(kind, set);
    catalogue = std::move(motors);
    policy = limits;
    // A session cycle counts only when it has segments; otherwise the table's single stroke is
    // used.
    const bool ownCycle = !sessionCycle.segments.empty();
    cycle = ownCycle ? sessionCycle : tableStrokeCycle(kind, inputs);
    setWindowTitle(tr("优化 — %1").arg(toQString(kindCaption(kind))));
    showReadableLine(*sourceLabel, ownCycle ? tr("按工作循环计算") : tr("按参数表的单次行程计算（没有工作循环）"));

    // Both are emptied first, so a failed reducer read leaves no reducers from an earlier follow.
    rankingFault.clear();
    reducers.clear();
    if (reducerTable)
        reducers = std::move(reducerTable).value();
    else
        rankingFault = QString::fromStdString(databaseErrorText(reducerTable.error()));
    judged.clear();
    // Trains are judged only once the reducer table was read. On either fault judged stays empty,
    // and showRanking then lists nothing but shows the fault.
    if (rankingFault.isEmpty()) {
        auto found = driveTrainCandidates(kind, inputs, cycle, catalogue, reducers, policy);
        if (found)
            judged = std::move(*found);
        else
            rankingFault = QString::fromStdString(cycleErrorText(found.error()));
    }
    // The scan is dropped because it was computed on the previous inputs, cycle and policy. The
    // motor list is refilled first so that the chosen motor stays chosen where it can.
    fillScanMotors();
    clearScan();
    showRanking();
}

void OptimiserDialog::onObjectiveChanged()
{
    // The target matters only for the inertia objective, so its field is editable only then.
    inertiaTargetEdit->setEnabled(objectiveCombo->currentData().toInt() ==
                                  static_cast<int>(OptimiserObjective::Inertia));
    showRanking();
}

void OptimiserDialog::showRanking()
{
    const auto objective = static_cast<OptimiserObjective>(objectiveCombo->currentData().toInt());
    const std::optional<double> target = positiveNumber(*inertiaTargetEdit);
    // Under the inertia objective, an unusable target empties the list rather than ranking against
    // some other number.
    if (objective == OptimiserObjective::Inertia && !target) {
        listed.clear();
        candidateList->showContent(optimiserCandidateTable(listed, reducers, formatNumber));
        showStatus(tr("目标惯量比须为大于0的数"), true);
        return;
    }
    // judged keeps its order, and each objective ranks a copy, so switching objective re-ranks
    // without judging again. The other objectives receive kDefaultInertiaTarget when the field is
    // unusable.
    std::vector<DriveTrainCandidate> ranked = rankCandidates(judged, objective, target.value_or(kDefaultInertiaTarget));
    listed = bestPerMotorCheck->isChecked() ? bestPerMotor(ranked) : std::move(ranked);
    candidateList->showContent(optimiserCandidateTable(listed, reducers, formatNumber));
    // A fault is reported first, then an empty catalogue, then the count. With the per-motor
    // filter on, both numbers count the filtered list; for example, 12 listed with 5 passing reads
    // 12 and 5.
    if (!rankingFault.isEmpty()) {
        showStatus(rankingFault, true);
    } else if (catalogue.empty()) {
        showStatus(tr("电机规格表中没有电机"), true);
    } else {
        const auto feasible = std::count_if(listed.begin(), listed.end(),
                                            [](const DriveTrainCandidate& candidate) { return candidate.passes(); });
        showStatus(tr("%1 个组合中 %2 个可行（按裕量设置和减速机的额定值）").arg(listed.size()).arg(feasible), false);
    }
}

void OptimiserDialog::onCandidateRow(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= listed.size())
        return;
    // The scan starts on the motor of the chosen train.
    const int motor = static_cast<int>(listed[static_cast<std::size_t>(row)].verdict.catalogueIndex);
    if (motor < scanMotorCombo->count())
        scanMotorCombo->setCurrentIndex(motor);
}

void OptimiserDialog::applySelectedTrain()
{
    const int row = candidateList->currentIndex().isValid() ? candidateList->currentIndex().row() : -1;
    if (row < 0 || static_cast<std::size_t>(row) >= listed.size()) {
        showStatus(tr("请先在列表中选择一个带减速机的组合"), true);
        return;
    }
    const DriveTrainCandidate& chosen = listed[static_cast<std::size_t>(row)];
    // A train without a reducer index is direct drive, so nothing is emitted and the status is not
    // marked as a fault.
    if (!chosen.reducerIndex || *chosen.reducerIndex >= reducers.size()) {
        showStatus(tr("所选组合为直连：参数表的减速比不变"), false);
        return;
    }
    emit reducerChosen(reducers[*chosen.reducerIndex]);
}

void OptimiserDialog::fillScanMotors()
{
    // The same motor stays chosen across a new follow while the catalogue still holds it.
    const QString previous = scanMotorCombo->currentText();
    scanMotorCombo->clear();
    for (const MotorRecord& motor : catalogue)
        scanMotorCombo->addItem(QString::fromStdString(motor.motorModel));
    // findText gives the first item with that text, or -1 when it is gone, which falls back to the
    // first motor.
    const int kept = scanMotorCombo->findText(previous);
    scanMotorCombo->setCurrentIndex(kept >= 0 ? kept : 0);
}

void OptimiserDialog::runScan()
{
    const int motor = scanMotorCombo->currentIndex();
    if (motor < 0 || static_cast<std::size_t>(motor) >= catalogue.size()) {
        showStatus(tr("电机规格表中没有电机"), true);
        return;
    }
    const std::optional<double> from = positiveNumber(*ratioFromEdit);
    const std::optional<double> to = positiveNumber(*ratioToEdit);
    // Equal ends pass, but a "from" of 10 with a "to" of 5 does not.
    if (!from || !to || *from > *to) {
        showStatus(tr("减速比的范围须为两个大于0的数，“从”不大于“到”"), true);
        return;
    }
    const MotorRecord& record = catalogue[static_cast<std::size_t>(motor)];
    auto scanned = scanRatios(kind, inputs, cycle, record, policy, *from, *to);
    // On failure the previous scan is cleared as well, so the chart and label never show a result
    // that no longer matches the fields.
    if (!scanned) {
        clearScan();
        showStatus(QString::fromStdString(cycleErrorText(scanned.error())), true);
        return;
    }
    scan = std::move(*scanned);
    showScan(record.motorModel);
}

void OptimiserDialog::showScan(const std::string& motorModel)
{
    QStringList ranges;
    // Each feasible interval becomes "from – to", and all of them are joined into one line.
    for (const auto& [from, to] : scan->feasible)
        ranges << tr("%1 – %2").arg(numberText(from), numberText(to));
    QString line;
    if (ranges.isEmpty())
        line = tr("%1：扫描范围内没有可行的减速比").arg(QString::fromStdString(motorModel));
    else
        line = tr("%1：可行范围 %2").arg(QString::fromStdString(motorModel), ranges.join(tr("，")));
    // Outside every feasible range the least bad ratio is still one not to order.
    const bool suggested = !ranges.isEmpty() && scan->bestRatio.has_value();
    if (suggested)
        line += tr("；建议减速比 %1").arg(numberText(*scan->bestRatio));
    showReadableLine(*scanLabel, line);
    // The chart gets a description built from the scan, with the same line as its text.
    showDescribedChart(*scanChartView, ratioScanChartDescription(*scan, motorModel), line.toStdString());
    // The button is enabled under the same condition that adds the suggestion, and the apply
    // lambda checks it again.
    applyRatioButton->setEnabled(suggested);
    showStatus(tr("已扫描 %1 个减速比").arg(scan->ratios.size()), false);
}

void OptimiserDialog::clearScan()
{
    // The scan is reset together with the chart, label and button, so no stale ratio can be
    // applied.
    scan.reset();
    showChart(*scanChartView, blankChart());
    showReadableLine(*scanLabel, QString());
    applyRatioButton->setEnabled(false);
}

void OptimiserDialog::showStatus(const QString& text, bool fault)
{
    showStatusLine(*statusLabel, text, fault);
}

} // namespace servosel
