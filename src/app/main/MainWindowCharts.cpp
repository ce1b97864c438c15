// The motion-curve view of the lower area and the choice of the motor it shows.
#include "app/main/MainWindow.h"

#include "app/main/MotionChartsPanel.h"
#include "appcore/ChartMotorChoice.h"
#include "presentation/RunReport.h"

#include <QStackedWidget>

namespace servosel {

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
    lowerArea->setCurrentWidget(motionPage);
    refreshCharts();
}

void MainWindow::refreshCharts() { motionPage->showMotor(chartMotor(), resultOfSelectedKind(), runOutcome.inputs); }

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
