/*
 * Keeps the windows that open from the main window. The duty-cycle, optimiser and user-motor
 * windows are built on first open, held through unique_ptr and reused after that. The
 * margin-policy and inertia-calculator dialogs are made new on each open. follow, followShown and
 * followInOptimiser pass a new design to the built windows; they differ only in whether a hidden
 * duty-cycle window takes it. The optimiser takes a design only while visible and rereads the
 * reducer catalogue each time. Signals of the optimiser and user-catalogue windows are connected
 * once, when each is built, and passed on as this object's own signals.
 */
#include "app/main/CompanionWindows.h"

#include "app/calculator/InertiaCalculatorDialog.h"
#include "app/cycle/DutyCycleDialog.h"
#include "app/margins/MarginPolicyDialog.h"
#include "app/optimiser/OptimiserDialog.h"
#include "app/usermotors/UserCatalogueDialog.h"
#include "presentation/DatabaseFailureText.h"

#include <QWidget>

namespace servosel {

namespace {

// Shows, raises and focuses the window, so a window already open behind the main one comes back in
// front.
void showBeside(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

CompanionWindows::CompanionWindows(QWidget& owner, const MotorCatalogues& catalogues, std::string databasePath,
                                   std::string executableDir, UserMessages& messages)
    : owner(owner), catalogues(catalogues), databasePath(std::move(databasePath)),
      executableDir(std::move(executableDir)), messages(messages)
{
}

CompanionWindows::~CompanionWindows() = default;

void CompanionWindows::openDutyCycle(CycleSession& session, const JudgedDesign& design)
{
    // Built on the first call only: the session is bound when the dialog is built, and later calls
    // pass theirs to no one.
    if (cycleWindow == nullptr)
        cycleWindow = std::make_unique<DutyCycleDialog>(session, &owner);
    followInCycleWindow(design);
    showBeside(*cycleWindow);
}

void CompanionWindows::openOptimiser(const JudgedDesign& design)
{
    if (optimiserWindow == nullptr) {
        // Signals are connected only here, when the window is built, so reopening it never
        // connects them twice.
        optimiserWindow = std::make_unique<OptimiserDialog>(&owner);
        connect(optimiserWindow.get(), &OptimiserDialog::refreshRequested, this,
                &CompanionWindows::optimiserRefreshRequested);
        connect(optimiserWindow.get(), &OptimiserDialog::reducerChosen, this, &CompanionWindows::reducerChosen);
        connect(optimiserWindow.get(), &OptimiserDialog::ratioChosen, this, &CompanionWindows::ratioChosen);
    }
    // Judged once shown, as a hidden optimiser judges nothing.
    optimiserWindow->show();
    // Must come after show(), since followInOptimiser returns early while the window is hidden.
    followInOptimiser(design);
    optimiserWindow->raise();
    optimiserWindow->activateWindow();
}

void CompanionWindows::follow(const JudgedDesign& design)
{
    if (cycleWindow != nullptr)
        followInCycleWindow(design);
    followInOptimiser(design);
}

void CompanionWindows::followShown(const JudgedDesign& design)
{
    // Unlike follow, a built but hidden duty-cycle window is skipped here.
    if (cycleWindow != nullptr && cycleWindow->isVisible())
        followInCycleWindow(design);
    followInOptimiser(design);
}

void CompanionWindows::followInCycleWindow(const JudgedDesign& design)
{
    cycleWindow->follow(design.kind, design.parameters, catalogues.cycleMotors(), catalogues.drives(), design.policy);
}

void CompanionWindows::followInOptimiser(const JudgedDesign& design)
{
    // A never-built or hidden optimiser loads and judges nothing.
    if (optimiserWindow == nullptr || !optimiserWindow->isVisible())
        return;
    // The reducer catalogue is read from the database anew on every follow.
    auto reducers = loadReducerCatalogue(databasePath);
    // A failed load is reported through printDatabaseErrorText, yet still handed on to the
    // optimiser, error included.
    if (!reducers)
        printDatabaseErrorText(reducers.error());
    optimiserWindow->follow(design.kind, design.parameters, catalogues.cycleMotors(), std::move(reducers),
                            design.policy, design.cycle);
}

void CompanionWindows::openUserCatalogue(FileChooser& chooser)
{
    // Without a user catalogue file nothing is built or shown.
    if (catalogues.userCataloguePath().empty())
        return;
    if (userCatalogueWindow == nullptr) {
        userCatalogueWindow =
            std::make_unique<UserCatalogueDialog>(catalogues.userCataloguePath(), databasePath, chooser, &owner);
        connect(userCatalogueWindow.get(), &UserCatalogueDialog::catalogueChanged, this,
                &CompanionWindows::userCatalogueChanged);
    } else {
        // An existing editor is reloaded rather than rebuilt, keeping its signal connection.
        userCatalogueWindow->reload();
    }
    showBeside(*userCatalogueWindow);
}

// Destroying the editor makes the next openUserCatalogue build a new one on the current path.
void CompanionWindows::forgetUserCatalogue() { userCatalogueWindow.reset(); }

void CompanionWindows::editMarginPolicy(const MarginPolicy& policy)
{
    // Built on the heap and deleted by Qt when closed (WA_DeleteOnClose); open() returns at once,
    // so the choice comes only through the accepted connection.
    auto* dialog = new MarginPolicyDialog(policy, &owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The raw pointer is still valid when accepted fires, as deletion comes with the close.
    connect(dialog, &QDialog::accepted, this, [this, dialog] { emit policyChosen(dialog->policy()); });
    dialog->open();
}

void CompanionWindows::openInertiaCalculator()
{
    // Built on the stack and run with exec(), so this call blocks until the calculator closes, and
    // the calculator is destroyed on return.
    InertiaCalculatorDialog calculator(databasePath, executableDir, messages, &owner);
    // DirectConnection runs jrCalculated inside the calculator's emit, before the calculator goes
    // on.
    connect(&calculator, &InertiaCalculatorDialog::replaceJr, this, &CompanionWindows::jrCalculated,
            Qt::DirectConnection);
    calculator.exec();
}

} // namespace servosel
