/*
 * Reads the combined motor catalogue and the drive table from their files on each call, and tells
 * a fault of the user's file through the shared message sink only when its text differs from the
 * one last told.
 */
#include "appcore/MotorCatalogues.h"

#include "presentation/DatabaseFailureText.h"
#include "presentation/UserCatalogueText.h"

#include <utility>

namespace servosel {

MotorCatalogues::MotorCatalogues(std::string databasePath, UserMessages& messages)
    : databasePath(std::move(databasePath)), messages(messages)
{
}

CombinedCatalogue MotorCatalogues::read() const
{
    CombinedCatalogue catalogue = loadCombinedCatalogue(databasePath, userPath);
    const std::string text = userCatalogueWarningText(catalogue);
    // A clean read forgets the last fault, so the same fault coming back later is told again.
    if (text.empty()) {
        toldUserFault.clear();
        return catalogue;
    }
    if (text != toldUserFault) {
        toldUserFault = text;
        messages.showMessage(text);
    }
    return catalogue;
}

MotorList MotorCatalogues::cycleMotors() const
{
    CombinedCatalogue catalogue = read();
    if (catalogue.shippedError)
        printDatabaseFailure(*catalogue.shippedError);
    return std::move(catalogue.motors);
}

DriveList MotorCatalogues::drives() const { return newerTableOrEmpty(loadDriveCatalogue(databasePath)); }

} // namespace servosel
