// The motion-curve view of the lower area and the choice of the motor it shows.
#include "app/main/MainWindow.h"

#include "appcore/ChartMotorChoice.h"
#include "app/common/RunCharts.h"
#include "presentation/ChartDescription.h"
#include "presentation/MotionCurves.h"
#include "presentation/RunReport.h"

#include <QBoxLayout>
#include <QChartView>
#include <QStackedWidget>

namespace servosel {

namespace {

QChartView* chartView(QWidget* parent, const char* objectName)
{
    auto* view = new QChartView(blankChart(), parent);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

std::optional<MotorRecord> MainWindow::chartMotor() const
{
    // Every suggestion passed the first stage: without a first-stage motor there is none to show.
    if (!resultsValid || run.firstStageList.empty())
        return std::nullopt;
    return pickedChartMotor ? *pickedChartMotor : defaultChartMotor(run.firstStageList, run.suggestedList);
}

void MainWindow::showMotionCurves()
{
    lowerView = LowerView::Motion;
    if (motionChartView == nullptr)
        buildChartViews();
    lowerArea->setCurrentWidget(motionPage);
    refreshCharts();
}

void MainWindow::buildChartViews()
{
    motionChartView = chartView(motionPage, "motionChartView");
    torqueSpeedChartView = chartView(motionPage, "torqueSpeedChartView");
    auto* charts = static_cast<QBoxLayout*>(motionPage->layout());
    charts->addWidget(motionChartView, 1);
    charts->addWidget(torqueSpeedChartView, 1);
}

void MainWindow::refreshCharts()
{
    const std::optional<MotorRecord> motor = chartMotor();
    if (!motor) {
        showChart(*motionChartView, blankChart());
        showChart(*torqueSpeedChartView, blankChart());
        return;
    }
    const SizingResult& result = resultOfSelectedKind();
    showDescribedChart(*motionChartView,
                       motionChartDescription(motionCurves(result, runOutcome.inputs, *motor), motor->motorModel));
    showDescribedChart(*torqueSpeedChartView,
                       torqueSpeedChartDescription(torqueSpeedChart(result, *motor), motor->motorModel));
}

void MainWindow::onLowerListClick(int row)
{
    if (!resultsValid || row < 0)
        return;
    if (lowerView == LowerView::Suggestions && static_cast<std::size_t>(row) < run.suggestedList.size()) {
        chooseChartMotor(run.suggestedList[static_cast<std::size_t>(row)]);
    } else if (lowerView == LowerView::Report) {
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
    if (lowerView == LowerView::Motion)
        refreshCharts();
}

} // namespace servosel
