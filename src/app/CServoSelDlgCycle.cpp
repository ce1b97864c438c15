// The session's duty cycle and its window ("工作循环"), which stays open beside the main window.
#include "CServoSelDlg.h"

#include "CellEditors.h"
#include "DatabaseFailureText.h"
#include "DutyCycleDialog.h"

namespace servosel {

// The duty-cycle window, a child of this one, and the editors go with the members, before the
// session they edit.
CServoSelDlg::~CServoSelDlg() = default;

void CServoSelDlg::openDutyCycle()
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

void CServoSelDlg::followInCycleWindow()
{
    if (cycleWindow != nullptr)
        cycleWindow->follow(selectedKind(), paramSet, cycleCatalogue());
}

MotorList CServoSelDlg::cycleCatalogue() const
{
    // A catalogue that cannot be read leaves the list empty; the cycle window says so.
    return loadedOrEmpty(loadMotorCatalogue(databasePath));
}

} // namespace servosel
