// The duty-cycle window's controls and their places: the segment list with its buttons and the
// axis on the left, the charts on the right, one tab each, the verdicts below, then the figures
// and the status.
#include "app/cycle/DutyCycleDialog.h"

#include "app/cycle/CycleSegmentModel.h"
#include "app/common/RunCharts.h"
#include "widgets/TableContentView.h"
#include "widgets/WindowSetUp.h"

#include <QBoxLayout>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace servosel {

namespace {

// A short line edit for one axis number, named for lookup and for assistive tools, capped at 90
// pixels wide.
QLineEdit* numberEdit(QWidget* parent, const char* objectName, const QString& accessibleName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setAccessibleName(accessibleName);
    edit->setMaximumWidth(90);
    return edit;
}

// A chart is read, not worked: Tab passes it by.
QChartView* readOnlyChart(QWidget* parent, const char* objectName, const QString& accessibleName)
{
    // Each view starts with a blank chart of its own, which showChart later replaces.
    auto* view = new QChartView(blankChart(), parent);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

} // namespace

void DutyCycleDialog::buildControls()
{
    setObjectName(QStringLiteral("dutyCycleDialog"));
    setWindowTitle(tr("工作循环"));
    makeFreeWindow(*this);

    auto* segmentBox = new QGroupBox(tr("段（空的单元格取参数表的值）"), this);
    segmentBox->setObjectName(QStringLiteral("segmentBox"));
    // The model edits session.cycle in place, so what is edited lives in the session and outlasts
    // the window.
    segments = new CycleSegmentModel(session.cycle, this);
    segments->setObjectName(QStringLiteral("segmentModel"));
    segmentTable = new QTableView(segmentBox);
    segmentTable->setObjectName(QStringLiteral("segmentTable"));
    segmentTable->setAccessibleName(tr("工作循环的段"));
    segmentTable->setModel(segments);
    makeEditableTable(*segmentTable);
    // Rows are one line of the dialog's font plus 6 pixels high.
    segmentTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    addMoveButton = plainButton(segmentBox, "addMoveButton", tr("添加移动"));
    addDwellButton = plainButton(segmentBox, "addDwellButton", tr("添加停留"));
    insertMoveButton = plainButton(segmentBox, "insertMoveButton", tr("插入移动"));
    insertDwellButton = plainButton(segmentBox, "insertDwellButton", tr("插入停留"));
    removeSegmentButton = plainButton(segmentBox, "removeSegmentButton", tr("删除"));
    moveUpButton = plainButton(segmentBox, "moveUpButton", tr("上移"));
    moveDownButton = plainButton(segmentBox, "moveDownButton", tr("下移"));
    insertMoveButton->setToolTip(tr("在当前段之前插入一个移动"));
    insertDwellButton->setToolTip(tr("在当前段之前插入一个停留"));
    removeSegmentButton->setAccessibleName(tr("删除当前段"));
    moveUpButton->setAccessibleName(tr("当前段上移"));
    moveDownButton->setAccessibleName(tr("当前段下移"));
    auto* segmentButtons = new QHBoxLayout;
    // The buttons sit left to right in this order, with the stretch after them keeping them packed
    // to the left.
    for (QPushButton* each : {addMoveButton, addDwellButton, insertMoveButton, insertDwellButton, removeSegmentButton,
                              moveUpButton, moveDownButton})
        segmentButtons->addWidget(each);
    segmentButtons->addStretch(1);
    auto* segmentColumn = new QVBoxLayout(segmentBox);
    // The table takes all the box's spare height; the buttons keep their natural height.
    segmentColumn->addWidget(segmentTable, 1);
    segmentColumn->addLayout(segmentButtons);

    auto* axisBox = new QGroupBox(tr("轴"), this);
    axisBox->setObjectName(QStringLiteral("axisBox"));
    angleEdit = numberEdit(axisBox, "angleEdit", tr("轴的倾角（度，向上为正）"));
    counterweightEdit = numberEdit(axisBox, "counterweightEdit", tr("配重（kg）"));
    brakeCheck = new QCheckBox(tr("停留时由抱闸承载负载"), axisBox);
    brakeCheck->setObjectName(QStringLiteral("brakeCheck"));
    auto* axisRow = new QHBoxLayout(axisBox);
    // Each field has a label before it, with 12-pixel gaps between the groups and a stretch
    // keeping the row to the left.
    axisRow->addWidget(buddyLabel(axisBox, tr("倾角(°)："), angleEdit, "angleLabel"));
    axisRow->addWidget(angleEdit);
    axisRow->addSpacing(12);
    axisRow->addWidget(buddyLabel(axisBox, tr("配重(kg)："), counterweightEdit, "counterweightLabel"));
    axisRow->addWidget(counterweightEdit);
    axisRow->addSpacing(12);
    axisRow->addWidget(brakeCheck);
    axisRow->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(segmentBox, 1);
    // The axis box keeps its natural height under the segment box, which stretches.
    left->addWidget(axisBox);

    // Tab indexes must match staleTabs. fillShownTab identifies a tab by comparing its widget, so
    // the tabs may be in any order, but they must all be added before staleTabs is sized.
    auto* charts = new QTabWidget(this);
    charts->setObjectName(QStringLiteral("cycleCharts"));
    charts->tabBar()->setObjectName(QStringLiteral("cycleChartTabs"));
    charts->tabBar()->setAccessibleName(tr("所选电机的图表和计算过程"));
    charts->setMinimumSize(460, 300);
    chartView = readOnlyChart(charts, "cycleChartView", tr("所选电机在工作循环中的转速和扭矩"));
    torqueSpeedView = readOnlyChart(charts, "cycleTorqueSpeedView", tr("所选电机在电源电压下的扭矩–转速范围和工作点"));
    windingView = readOnlyChart(charts, "windingView", tr("所选电机的绕组温度（自冷态起）"));
    charts->addTab(chartView, tr("转速与扭矩"));
    charts->addTab(torqueSpeedView, tr("扭矩–转速"));
    charts->addTab(windingView, tr("绕组温度"));
    reportView = new QPlainTextEdit(charts);
    reportView->setObjectName(QStringLiteral("cycleReportView"));
    reportView->setAccessibleName(tr("工作循环的计算过程"));
    reportView->setReadOnly(true);
    reportView->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The calculation is a read-only plain-text tab without wrapping, so long lines keep their
    // columns.
    charts->addTab(reportView, tr("计算过程"));
    chartTabs = charts;
    // staleTabs gets one flag per tab, all up to date, because every view starts blank.
    staleTabs.assign(static_cast<std::size_t>(charts->count()), false);
    // Switching tabs fills the newly shown tab if it is out of date. This connection is made
    // before chartTimer exists, which is harmless because fillShownTab does not use the timer.
    connect(charts, &QTabWidget::currentChanged, this, &DutyCycleDialog::fillShownTab);

    auto* top = new QHBoxLayout;
    // The segments and axis get three parts of the width and the charts two.
    top->addLayout(left, 3);
    top->addWidget(charts, 2);

    auto* verdictBox = new QGroupBox(tr("各电机的判定（通过的在前；点选一行看其曲线）"), this);
    verdictBox->setObjectName(QStringLiteral("verdictBox"));
    verdictList = new TableContentView(verdictBox);
    verdictList->setObjectName(QStringLiteral("verdictList"));
    verdictList->setAccessibleName(tr("各电机的工作循环判定"));
    auto* verdictLayout = new QVBoxLayout(verdictBox);
    verdictLayout->addWidget(verdictList);

    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel->setAccessibleName(tr("工作循环的数值"));
    // The figures can be selected with the mouse and copied, but not edited.
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setAccessibleName(tr("工作循环的状态"));
    // Long fault texts wrap rather than widen the window.
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    closeButton = plainButton(this, "closeButton", tr("关闭"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLabel, 1);
    bottom->addWidget(closeButton);

    auto* columns = new QVBoxLayout(this);
    // The segments and charts get three parts of the height and the verdicts two; the figures and
    // the status line keep their natural height.
    columns->addLayout(top, 3);
    columns->addWidget(verdictBox, 2);
    columns->addWidget(summaryLabel);
    columns->addLayout(bottom);
    resize(1180, 780);

    // The order of the work: build the cycle, set its axis, look at the picked motor, read the
    // verdicts.
    QWidget* tabOrder[] = {segmentTable, addMoveButton, addDwellButton, insertMoveButton, insertDwellButton,
                           removeSegmentButton, moveUpButton, moveDownButton, angleEdit, counterweightEdit,
                           brakeCheck, charts, reportView, verdictList, closeButton};
    // Each setTabOrder call links one control to the next, so Tab walks the array from the segment
    // table to the close button.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

} // namespace servosel
