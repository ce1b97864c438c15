/*
 * Builds and runs the duty-cycle window: a segment table over the shared cycle, the axis settings,
 * a list of verdicts for each motor, a summary line, a status line and a chart for one motor. The
 * window holds the CycleSession by reference, so segment, axis and brake edits change the
 * session's cycle directly, and a chosen verdict row sets session.pickedMotor. follow supplies the
 * mechanism kind, a copy of the parameter set and the motor catalogue, then evaluates. After that,
 * segment changes signalled by the model, accepted axis edits and brake toggles each call evaluate
 * again, which refills the verdicts, the chart and the status.
 */
#include "DutyCycleDialog.h"

#include "ChartDescription.h"
#include "CycleKeys.h"
#include "CycleSegmentModel.h"
#include "CycleTables.h"
#include "ExtractInputs.h"
#include "ListControl.h"
#include "NumberText.h"
#include "RunCharts.h"

#include <QBoxLayout>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace servosel {

namespace {

// Converts by pointer and length, so a view that does not end in a null character still converts
// whole.
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// These keys pick the field that axisValue reads and editAxisValue writes; showAxis and the two
// editingFinished handlers must use the same ones.
constexpr std::string_view kAngleKey = "angle";
constexpr std::string_view kCounterweightKey = "counterweight";

constexpr std::string_view kEmptyCycleText = "还没有工作循环：用“添加移动”和“添加停留”建立一个。空的单元格取参数表的值。";
constexpr std::string_view kNoMotorsText = "电机规格表中没有电机";

// Builds a named button for the segment row or the bottom row; every button in this window is made
// here.
QPushButton* button(QWidget* parent, const char* objectName, const char* text)
{
    auto* result = new QPushButton(QString::fromUtf8(text), parent);
    result->setObjectName(QString::fromLatin1(objectName));
    // Enter belongs to the cell being edited, never to a button.
    result->setAutoDefault(false);
    return result;
}

// Edit boxes are capped at 90 pixels wide so the axis row stays compact and the brake box fits
// after them.
QLineEdit* numberEdit(QWidget* parent, const char* objectName, const char* accessibleName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setAccessibleName(QString::fromUtf8(accessibleName));
    edit->setMaximumWidth(90);
    return edit;
}

// Making the edit the label's buddy links the caption to the box it describes.
QLabel* label(QWidget* parent, const char* objectName, const char* text, QWidget* buddy)
{
    auto* result = new QLabel(QString::fromUtf8(text), parent);
    result->setObjectName(QString::fromLatin1(objectName));
    result->setBuddy(buddy);
    return result;
}

} // namespace

// The session is a reference member, so it must outlive this dialog. Controls are built before
// they are connected, because connectControls uses the model and widgets that buildControls
// creates.
DutyCycleDialog::DutyCycleDialog(CycleSession& session, QWidget* parent) : QDialog(parent), session(session)
{
    buildControls();
    connectControls();
}

void DutyCycleDialog::buildControls()
{
    setObjectName(QStringLiteral("dutyCycleDialog"));
    setWindowTitle(QStringLiteral("工作循环"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* segmentBox = new QGroupBox(QStringLiteral("段（空的单元格取参数表的值）"), this);
    segmentBox->setObjectName(QStringLiteral("segmentBox"));
    // The model works on session.cycle itself, so an edit in the table changes the session's cycle
    // with no copy step.
    segments = new CycleSegmentModel(session.cycle, this);
    segments->setObjectName(QStringLiteral("segmentModel"));
    segmentTable = new QTableView(segmentBox);
    segmentTable->setObjectName(QStringLiteral("segmentTable"));
    segmentTable->setAccessibleName(QStringLiteral("工作循环的段"));
    segmentTable->setModel(segments);
    segmentTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Because AnyKeyPressed is set, typing on a selected cell starts an edit at once, with no
    // double click needed.
    segmentTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The arrows move within the list; Tab moves on to the buttons.
    segmentTable->setTabKeyNavigation(false);
    segmentTable->setWordWrap(false);
    segmentTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    segmentTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Each row is the font height plus 6 pixels, which leaves room for the editor inside a cell.
    segmentTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    addMoveButton = button(segmentBox, "addMoveButton", "添加移动");
    addDwellButton = button(segmentBox, "addDwellButton", "添加停留");
    insertMoveButton = button(segmentBox, "insertMoveButton", "插入移动");
    insertDwellButton = button(segmentBox, "insertDwellButton", "插入停留");
    removeSegmentButton = button(segmentBox, "removeSegmentButton", "删除");
    moveUpButton = button(segmentBox, "moveUpButton", "上移");
    moveDownButton = button(segmentBox, "moveDownButton", "下移");
    insertMoveButton->setToolTip(QStringLiteral("在当前段之前插入一个移动"));
    insertDwellButton->setToolTip(QStringLiteral("在当前段之前插入一个停留"));
    removeSegmentButton->setAccessibleName(QStringLiteral("删除当前段"));
    moveUpButton->setAccessibleName(QStringLiteral("当前段上移"));
    moveDownButton->setAccessibleName(QStringLiteral("当前段下移"));
    auto* segmentButtons = new QHBoxLayout;
    for (QPushButton* each : {addMoveButton, addDwellButton, insertMoveButton, insertDwellButton, removeSegmentButton,
                              moveUpButton, moveDownButton})
        segmentButtons->addWidget(each);
    segmentButtons->addStretch(1);
    auto* segmentColumn = new QVBoxLayout(segmentBox);
    segmentColumn->addWidget(segmentTable, 1);
    segmentColumn->addLayout(segmentButtons);

    auto* axisBox = new QGroupBox(QStringLiteral("轴"), this);
    axisBox->setObjectName(QStringLiteral("axisBox"));
    angleEdit = numberEdit(axisBox, "angleEdit", "轴的倾角（度，向上为正）");
    counterweightEdit = numberEdit(axisBox, "counterweightEdit", "配重（kg）");
    brakeCheck = new QCheckBox(QStringLiteral("停留时由抱闸承载负载"), axisBox);
    brakeCheck->setObjectName(QStringLiteral("brakeCheck"));
    auto* axisRow = new QHBoxLayout(axisBox);
    axisRow->addWidget(label(axisBox, "angleLabel", "倾角(°)：", angleEdit));
    axisRow->addWidget(angleEdit);
    axisRow->addSpacing(12);
    axisRow->addWidget(label(axisBox, "counterweightLabel", "配重(kg)：", counterweightEdit));
    axisRow->addWidget(counterweightEdit);
    axisRow->addSpacing(12);
    axisRow->addWidget(brakeCheck);
    axisRow->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(segmentBox, 1);
    left->addWidget(axisBox);

    // The chart starts blank; it gets content only after evaluate finds a motor to draw.
    chartView = new QChartView(blankChart(), this);
    chartView->setObjectName(QStringLiteral("cycleChartView"));
    chartView->setAccessibleName(QStringLiteral("所选电机在工作循环中的转速和扭矩"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(460, 300);
    // The chart is read, not worked: Tab passes it by.
    chartView->setFocusPolicy(Qt::NoFocus);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addWidget(chartView, 2);

    auto* verdictBox = new QGroupBox(QStringLiteral("各电机的判定（通过的在前；点选一行看其曲线）"), this);
    verdictBox->setObjectName(QStringLiteral("verdictBox"));
    verdictList = new ListControl(verdictBox);
    verdictList->setObjectName(QStringLiteral("verdictList"));
    verdictList->setAccessibleName(QStringLiteral("各电机的工作循环判定"));
    auto* verdictLayout = new QVBoxLayout(verdictBox);
    verdictLayout->addWidget(verdictList);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setAccessibleName(QStringLiteral("工作循环的数值"));
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setAccessibleName(QStringLiteral("工作循环的状态"));
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    closeButton = button(this, "closeButton", "关闭");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLabel, 1);
    bottom->addWidget(closeButton);

    auto* columns = new QVBoxLayout(this);
    // Extra height is split 3 : 2 between the editing row with its chart and the verdict list; the
    // summary and bottom rows keep their natural height.
    columns->addLayout(top, 3);
    columns->addWidget(verdictBox, 2);
    columns->addWidget(summaryLabel);
    columns->addLayout(bottom);
    resize(1180, 780);

    // The order of the work: build the cycle, set its axis, read the verdicts.
    QWidget* tabOrder[] = {segmentTable,      addMoveButton,      addDwellButton,  insertMoveButton, insertDwellButton,
                           removeSegmentButton, moveUpButton,     moveDownButton,  angleEdit,        counterweightEdit,
                           brakeCheck,        verdictList,        closeButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void DutyCycleDialog::connectControls()
{
    // A refused edit does not run evaluate; its reason is shown in the status line as a fault.
    connect(segments, &CycleSegmentModel::cycleChanged, this, &DutyCycleDialog::evaluate);
    connect(segments, &CycleSegmentModel::refused, this, [this](const QString& reason) { showStatus(reason, true); });
    // Moving the current row turns the remove and move buttons on or off to suit the new position.
    connect(segmentTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DutyCycleDialog::updateSegmentButtons);
    // The first argument picks a move or a dwell. The second picks inserting before the current
    // row instead of adding at the end.
    connect(addMoveButton, &QPushButton::clicked, this, [this] { addSegment(true, false); });
    connect(addDwellButton, &QPushButton::clicked, this, [this] { addSegment(false, false); });
    connect(insertMoveButton, &QPushButton::clicked, this, [this] { addSegment(true, true); });
    connect(insertDwellButton, &QPushButton::clicked, this, [this] { addSegment(false, true); });
    connect(removeSegmentButton, &QPushButton::clicked, this, &DutyCycleDialog::removeSegment);
    connect(moveUpButton, &QPushButton::clicked, this, [this] { moveSegment(-1); });
    connect(moveDownButton, &QPushButton::clicked, this, [this] { moveSegment(1); });
    // editingFinished fires on Enter and again when focus leaves the box; commitAxisValue stops
    // the second call because it clears the modified flag.
    connect(angleEdit, &QLineEdit::editingFinished, this, [this] { commitAxisValue(*angleEdit, kAngleKey); });
    connect(counterweightEdit, &QLineEdit::editingFinished, this,
            [this] { commitAxisValue(*counterweightEdit, kCounterweightKey); });
    // This returns early when the value is unchanged. That happens when showAxis calls setChecked
    // with the session's own value, so refreshing the box starts no second evaluation.
    connect(brakeCheck, &QCheckBox::toggled, this, [this](bool checked) {
        if (session.cycle.axis.brakeInDwell == checked)
            return;
        session.cycle.axis.brakeInDwell = checked;
        evaluate();
    });
    connect(verdictList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onVerdictRow(current.row()); });
    // Closing only hides the window, so its model and widgets stay in place for the next time it
    // is opened.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
}

// The mechanism and table inputs go to the model first; only then do the axis boxes, the buttons
// and the evaluation run against the new kind. The parameter set and the catalogue are stored
// copies, so later edits in the main window reach this window only through another call to follow.
void DutyCycleDialog::follow(MechanismKind mechanismKind, const ParameterSet& parameters, MotorList motors)
{
    kind = mechanismKind;
    set = parameters;
    catalogue = std::move(motors);
    setWindowTitle(QStringLiteral("工作循环 — ") + toQString(kindCaption(kind)));
    segments->setMechanism(kind, extractInputs(kind, set));
    showAxis();
    updateSegmentButtons();
    evaluate();
}

// Returns -1 when the table has no current cell, for example when the cycle is empty.
int DutyCycleDialog::currentSegment() const
{
    const QModelIndex current = segmentTable->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Adding uses rowCount as the row, and inserting uses the current row, or 0 when there is none.
// For example, with three segments and row 1 current, inserting puts the new segment at 1 and
// moves the old one to 2, while adding puts it at 3. newMove gets the position and the cycle, so a
// new move can depend on the segments around it.
void DutyCycleDialog::addSegment(bool move, bool atCurrentRow)
{
    const int row = atCurrentRow ? std::max(currentSegment(), 0) : segments->rowCount();
    const auto at = static_cast<std::size_t>(row);
    if (move)
        segments->insertSegment(row, newMove(session.cycle, at, kind, segments->tableInputs()));
    else
        segments->insertSegment(row, newDwell(segments->tableInputs()));
    // The new segment's first value is where an edit starts.
    segmentTable->setCurrentIndex(segments->index(row, 1));
}

// The current cell keeps its column and moves to the same row or, if the last row was removed, to
// the new last row. For example, removing row 2 of 3 selects row 1. An empty table is left with no
// current cell.
void DutyCycleDialog::removeSegment()
{
    const int row = currentSegment();
    if (row < 0)
        return;
    segments->removeSegment(row);
    const int column = std::max(segmentTable->currentIndex().column(), 0);
    if (segments->rowCount() > 0)
        segmentTable->setCurrentIndex(segments->index(std::min(row, segments->rowCount() - 1), column));
    updateSegmentButtons();
}

// Both directions become a swap of one row with the row below it: up from row r swaps r−1 and r,
// and down swaps r and r+1. Moving row 0 up gives upper −1, and moving the last row down gives
// upper + 1 == rowCount, so both return without a change.
void DutyCycleDialog::moveSegment(int offset)
{
    const int row = currentSegment();
    const int upper = offset < 0 ? row - 1 : row;
    if (row < 0 || upper < 0 || upper + 1 >= segments->rowCount())
        return;
    segments->swapWithNext(upper);
    updateSegmentButtons();
}

// Up needs a row above the current one and down needs a row below it; with no current row all
// three buttons are off.
void DutyCycleDialog::updateSegmentButtons()
{
    const int row = currentSegment();
    removeSegmentButton->setEnabled(row >= 0);
    moveUpButton->setEnabled(row > 0);
    moveDownButton->setEnabled(row >= 0 && row + 1 < segments->rowCount());
}

// The boxes are refilled from the session even when they are disabled, so switching kinds never
// leaves stale text behind.
void DutyCycleDialog::showAxis()
{
    // Angle and counterweight belong to the ball screw and the rack; the conveyor keeps the
    // incline of its own table.
    const bool linear = isLinearAxis(kind);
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
    edit.setModified(false);
    // If the value is refused, showAxis puts the stored values back in the boxes, and the problem
    // is shown in red with no evaluation. An accepted value reruns the whole check.
    if (auto problem = editAxisValue(session.cycle.axis, key, edit.text().toStdString(), kind)) {
        showAxis();
        showStatus(QString::fromStdString(cycleErrorText(*problem)), true);
        return;
    }
    evaluate();
}

// There are three outcomes: an empty cycle shows guidance, a failed evaluation shows its error,
// and an empty catalogue shows that there are no motors. Otherwise the status counts the motors
// that pass; 5 motors with 2 passing fill in %1 = 5 and %2 = 2. The verdict list and the chart are
// redrawn in every case, so results from an earlier cycle do not stay on screen.
void DutyCycleDialog::evaluate()
{
    verdicts.clear();
    if (session.cycle.segments.empty()) {
        // The previous section is dropped so that its chart motor and plan do not carry over to
        // the empty cycle.
        section = {};
        showStatus(toQString(kEmptyCycleText), false);
    } else {
        section = cycleSection(kind, set, session.cycle, catalogue, session.pickedMotor);
        if (!section.evaluated) {
            showStatus(QString::fromStdString(cycleErrorText(section.evaluated.error)), true);
        } else if (section.evaluated.value->motors.empty()) {
            showStatus(toQString(kNoMotorsText), true);
        } else {
            // passingFirst puts the motors that pass every check before the rest, as the verdict
            // box title says.
            verdicts = passingFirst(section.evaluated.value->motors);
            const auto passing = std::count_if(verdicts.begin(), verdicts.end(),
                                               [](const MotorVerdict& verdict) { return verdict.passes(); });
            showStatus(QStringLiteral("%1 台电机中 %2 台通过全部检查（rms、peak、speed、inertia）")
                           .arg(verdicts.size())
                           .arg(passing),
                       false);
        }
    }
    showVerdicts();
    showChartMotor();
}

// fillingVerdicts is set while the list is refilled and the chart motor's row is selected again.
// This makes onVerdictRow ignore those selection changes, so filling the list never writes to
// session.pickedMotor.
void DutyCycleDialog::showVerdicts()
{
    fillingVerdicts = true;
    verdictList->showContent(cycleVerdictTable(verdicts, formatNumber));
    for (std::size_t row = 0; row < verdicts.size(); ++row) {
        if (section.chartMotorIndex && verdicts[row].catalogueIndex == *section.chartMotorIndex)
            verdictList->setCurrentIndex(verdictList->model()->index(static_cast<int>(row), 0));
    }
    fillingVerdicts = false;
}

// The summary is drawn from the plan even when no motor verdict matches. The chart needs a verdict
// and otherwise falls back to a blank chart.
void DutyCycleDialog::showChartMotor()
{
    if (!section.evaluated) {
        showChart(*chartView, blankChart());
        summaryLabel->clear();
        return;
    }
    const CyclePlan& plan = section.evaluated.value->plan;
    const MotorVerdict* motor = cycleChartVerdict(section.evaluated.value->motors, section.chartMotorIndex);
    summaryLabel->setText(QString::fromStdString(cycleSummary(plan, motor)));
    showChart(*chartView,
              motor != nullptr ? buildChart(cycleChartDescription(plan, section.chartMotor)) : blankChart());
}

// Returns early while the list is being filled, for a row out of range (-1 when the selection is
// cleared), for an index outside the catalogue, and for the motor already charted. Otherwise it
// stores the choice in the session so that later evaluations keep it, then redraws only the chart
// and summary, without evaluating again.
void DutyCycleDialog::onVerdictRow(int row)
{
    if (fillingVerdicts || row < 0 || static_cast<std::size_t>(row) >= verdicts.size())
        return;
    const std::size_t index = verdicts[static_cast<std::size_t>(row)].catalogueIndex;
    if (index >= catalogue.size() || section.chartMotorIndex == index)
        return;
    session.pickedMotor = index;
    section.chartMotorIndex = index;
    section.chartMotor = catalogue[index];
    showChartMotor();
}

// A fault uses a fixed dark red. Other text uses the window's own text colour, so the red from an
// earlier fault does not stay on an ordinary message.
void DutyCycleDialog::showStatus(const QString& text, bool fault)
{
    statusLabel->setText(text);
    QPalette palette = statusLabel->palette();
    const QColor faultColour(0xb0, 0x00, 0x20);
    palette.setColor(QPalette::WindowText, fault ? faultColour : this->palette().color(QPalette::WindowText));
    statusLabel->setPalette(palette);
}

} // namespace servosel
