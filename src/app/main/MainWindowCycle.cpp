// The session's duty cycle and its window ("工作循环"), which stays open beside the main window,
// and the margin policy both it and the suggestions are judged by ("裕量设置").
#include "app/main/MainWindow.h"

#include "app/cycle/DutyCycleDialog.h"
#include "app/margins/MarginPolicyDialog.h"
#include "app/optimiser/OptimiserDialog.h"
#include "app/main/PolicySettings.h"
#include "app/usermotors/UserCatalogueDialog.h"
#include "widgets/CellEditors.h"

namespace servosel {

void MainWindow::openDutyCycle()
{
    // What an open editor holds belongs to the set the cycle follows.
    commitPendingEdits(true);
    if (cycleWindow == nullptr)
        cycleWindow = std::make_unique<DutyCycleDialog>(cycleSession, this);
    followInCycleWindow();
    cycleWindow->show();
    cycleWindow->raise();
    cycleWindow->activateWindow();
}

void MainWindow::followInCycleWindow()
{
    if (cycleWindow != nullptr)
        cycleWindow->follow(selectedKind(), paramSet, catalogues.cycleMotors(), catalogues.drives(), policy);
}

void MainWindow::editMarginPolicy()
{
    auto* dialog = new MarginPolicyDialog(policy, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { setMarginPolicy(dialog->policy()); });
    dialog->open();
}

void MainWindow::setMarginPolicy(const MarginPolicy& chosen)
{
    storePolicy(chosen);
    policy = chosen;
    showPolicy();
}

void MainWindow::showPolicy()
{
    if (lowerView == LowerView::Suggestions)
        showSuggestions();
    followInCycleWindow();
    followInOptimiserWindow();
}

} // namespace servosel
