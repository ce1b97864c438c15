// The optimiser window's controls and their places: the objective and the ranked trains on top,
// the scan of one motor's ratios with its chart below, then the status and the buttons.
#include "app/optimiser/OptimiserDialog.h"

#include "app/common/RunCharts.h"
#include "widgets/TableContentView.h"
#include "widgets/WindowSetUp.h"

#include <QBoxLayout>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace servosel {

namespace {

// Sets the object name from a Latin-1 literal and the accessible name, then returns the widget
// with its own type so a creation can be wrapped in place. Group boxes pass an empty accessible
// name.
template <typename Widget>
Widget* named(Widget* widget, const char* objectName, const QString& accessibleName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// Makes a narrow line edit holding a starting text. positiveNumber reads these texts later, so the
// defaults must be positive numbers.
QLineEdit* numberEdit(QWidget* parent, const char* objectName, const QString& accessibleName, const char* text)
{
    auto* edit = named(new QLineEdit(QString::fromLatin1(text), parent), objectName, accessibleName);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

void OptimiserDialog::buildControls()
{
    setObjectName(QStringLiteral("optimiserDialog"));
    setWindowTitle(tr("优化"));
    makeFreeWindow(*this);

    auto* rankingBox = named(new QGroupBox(tr("电机与减速机的组合（可行的在前）"), this), "rankingBox", QString());
    objectiveCombo = named(new QComboBox(rankingBox), "objectiveCombo", tr("优化目标"));
    // Each item carries its objective as an int, which showRanking and onObjectiveChanged read
    // back through currentData. Power is added first, so it is the objective at start.
    objectiveCombo->addItem(tr("最小电机功率"), static_cast<int>(OptimiserObjective::Power));
    objectiveCombo->addItem(tr("最大裕量"), static_cast<int>(OptimiserObjective::Margin));
    objectiveCombo->addItem(tr("惯量比接近目标"), static_cast<int>(OptimiserObjective::Inertia));
    inertiaTargetEdit = numberEdit(rankingBox, "inertiaTargetEdit", tr("目标惯量比"), "5");
    // Disabled at start because the first objective is not Inertia; onObjectiveChanged enables it
    // only for Inertia.
    inertiaTargetEdit->setEnabled(false);
    bestPerMotorCheck = named(new QCheckBox(tr("只显示每个电机的最佳"), rankingBox), "bestPerMotorCheck",
                              tr("只显示每个电机的最佳"));
    computeButton = plainButton(rankingBox, "computeButton", tr("计算"));
    computeButton->setToolTip(tr("按参数表、工作循环和裕量设置重新计算"));
    auto* choices = new QHBoxLayout;
    choices->addWidget(buddyLabel(rankingBox, tr("优化目标："), objectiveCombo));
    choices->addWidget(objectiveCombo);
    choices->addSpacing(12);
    choices->addWidget(buddyLabel(rankingBox, tr("目标惯量比："), inertiaTargetEdit));
    choices->addWidget(inertiaTargetEdit);
    choices->addSpacing(12);
    choices->addWidget(bestPerMotorCheck);
    choices->addStretch(1);
    choices->addWidget(computeButton);
    candidateList = named(new TableContentView(rankingBox), "candidateList", tr("电机与减速机的组合"));
    sourceLabel = named(new QLabel(rankingBox), "sourceLabel", tr("计算所用的运动"));
    applyButton = plainButton(rankingBox, "applyButton", tr("应用"));
    applyButton->setToolTip(tr("把所选组合的减速比写入RN、减速机惯量写入JR，并计算"));
    auto* rankingFoot = new QHBoxLayout;
    rankingFoot->addWidget(sourceLabel, 1);
    rankingFoot->addWidget(applyButton);
    auto* rankingColumn = new QVBoxLayout(rankingBox);
    rankingColumn->addLayout(choices);
    // Stretch 1 gives the candidate table the spare height of its group box.
    rankingColumn->addWidget(candidateList, 1);
    rankingColumn->addLayout(rankingFoot);

    auto* scanBox = named(new QGroupBox(tr("减速比扫描"), this), "scanBox", QString());
    scanMotorCombo = named(new QComboBox(scanBox), "scanMotorCombo", tr("扫描的电机"));
    // The starting range of 1 to 100 is what runScan reads through positiveNumber until the user
    // edits it.
    ratioFromEdit = numberEdit(scanBox, "ratioFromEdit", tr("扫描的最小减速比"), "1");
    ratioToEdit = numberEdit(scanBox, "ratioToEdit", tr("扫描的最大减速比"), "100");
    scanButton = plainButton(scanBox, "scanButton", tr("扫描"));
    applyRatioButton = plainButton(scanBox, "applyRatioButton", tr("应用减速比"));
    applyRatioButton->setToolTip(tr("把建议减速比写入RN，并计算"));
    // Stays off until showScan has both a feasible range and a best ratio.
    applyRatioButton->setEnabled(false);
    auto* scanChoices = new QHBoxLayout;
    scanChoices->addWidget(buddyLabel(scanBox, tr("电机："), scanMotorCombo));
    scanChoices->addWidget(scanMotorCombo, 1);
    scanChoices->addSpacing(12);
    scanChoices->addWidget(buddyLabel(scanBox, tr("减速比 从："), ratioFromEdit));
    scanChoices->addWidget(ratioFromEdit);
    scanChoices->addWidget(buddyLabel(scanBox, tr("到："), ratioToEdit));
    scanChoices->addWidget(ratioToEdit);
    scanChoices->addWidget(scanButton);
    scanChoices->addWidget(applyRatioButton);
    // Starts on a blank chart, the same state clearScan leaves it in.
    scanChartView = named(new QChartView(blankChart(), scanBox), "scanChartView", tr("限值占比随减速比的变化"));
    scanChartView->setRenderHint(QPainter::Antialiasing);
    scanChartView->setMinimumSize(460, 340);
    // The chart is read, not worked: Tab passes it by.
    scanChartView->setFocusPolicy(Qt::NoFocus);
    scanLabel = named(new QLabel(scanBox), "scanLabel", tr("减速比扫描的结果"));
    scanLabel->setWordWrap(true);
    // Mouse-selectable so the result text can be copied.
    scanLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* scanColumn = new QVBoxLayout(scanBox);
    scanColumn->addLayout(scanChoices);
    scanColumn->addWidget(scanChartView, 1);
    scanColumn->addWidget(scanLabel);

    statusLabel = named(new QLabel(this), "statusLabel", tr("优化的状态"));
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    closeButton = plainButton(this, "closeButton", tr("关闭"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLabel, 1);
    bottom->addWidget(closeButton);

    auto* columns = new QVBoxLayout(this);
    // Equal stretch lets the ranking and the scan share the height evenly.
    columns->addWidget(rankingBox, 1);
    columns->addWidget(scanBox, 1);
    columns->addLayout(bottom);
    resize(1180, 900);

    // The order of the work: pick the objective, read the ranking, apply; or scan one motor.
    QWidget* tabOrder[] = {objectiveCombo, inertiaTargetEdit, bestPerMotorCheck, computeButton, candidateList,
                           applyButton, scanMotorCombo, ratioFromEdit, ratioToEdit, scanButton, applyRatioButton,
                           closeButton};
    // Chains each widget to the next, so twelve widgets take eleven setTabOrder calls, from
    // objectiveCombo to closeButton. Labels, the chart and the status label stay out of the chain.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

} // namespace servosel
