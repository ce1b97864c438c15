// The optimiser's window ("优化"), which stays open beside the main window, follows its
// calculations and writes the train the user chooses into the table.
#include "app/main/MainWindow.h"

#include "app/optimiser/OptimiserDialog.h"
#include "optimiser/ApplyTrain.h"
#include "presentation/DatabaseFailureText.h"

namespace servosel {

void MainWindow::openOptimiser()
{
    // What an open editor holds belongs to the set the trains are judged on.
    commitPendingEdits(true);
    if (optimiserWindow == nullptr) {
        optimiserWindow = std::make_unique<OptimiserDialog>(this);
        connect(optimiserWindow.get(), &OptimiserDialog::refreshRequested, this, [this] {
            commitPendingEdits(true);
            followInOptimiserWindow();
        });
        connect(optimiserWindow.get(), &OptimiserDialog::reducerChosen, this, [this](ReducerRecord reducer) {
            applyToParameterSet(
                [&reducer](MechanismKind kind, ParameterSet& set) { applyReducer(kind, set, reducer); });
        });
        connect(optimiserWindow.get(), &OptimiserDialog::ratioChosen, this, [this](double ratio) {
            applyToParameterSet([ratio](MechanismKind kind, ParameterSet& set) { applyRatio(kind, set, ratio); });
        });
    }
    optimiserWindow->show();
    followInOptimiserWindow();
    optimiserWindow->raise();
    optimiserWindow->activateWindow();
}

void MainWindow::followInOptimiserWindow()
{
    if (optimiserWindow == nullptr || !optimiserWindow->isVisible())
        return;
    auto reducers = loadReducerCatalogue(databasePath);
    if (!reducers)
        printDatabaseErrorText(reducers.error());
    optimiserWindow->follow(selectedKind(), paramSet, catalogues.cycleMotors(), std::move(reducers), policy,
                            cycleSession.cycle);
}

void MainWindow::applyToParameterSet(const std::function<void(MechanismKind, ParameterSet&)>& change)
{
    commitPendingEdits(true);
    change(selectedKind(), paramSet);
    showParameterTable();
    runCalculation();
}

} // namespace servosel
