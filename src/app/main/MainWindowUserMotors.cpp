// The user's own motors in the main window: their editor, and the catalogue every run and the
// catalogue list read, the shipped motors followed by the user's.
#include "app/main/MainWindow.h"

#include "app/usermotors/UserCatalogueDialog.h"
#include "presentation/UserCatalogueText.h"

#include <QPushButton>

namespace servosel {

void MainWindow::setUserCataloguePath(std::string path)
{
    userCataloguePath = std::move(path);
    userMotorsButton->setEnabled(!userCataloguePath.empty());
    userCatalogueWindow.reset();
}

CombinedCatalogue MainWindow::readCatalogues() const
{
    CombinedCatalogue catalogue = loadCombinedCatalogue(databasePath, userCataloguePath);
    const std::string text = userCatalogueWarningText(catalogue);
    if (text.empty()) {
        toldUserCatalogueFault.clear();
        return catalogue;
    }
    if (text != toldUserCatalogueFault) {
        toldUserCatalogueFault = text;
        messages.showMessage(text);
    }
    return catalogue;
}

void MainWindow::openUserCatalogue()
{
    if (userCataloguePath.empty())
        return;
    if (userCatalogueWindow == nullptr) {
        userCatalogueWindow =
            std::make_unique<UserCatalogueDialog>(userCataloguePath, databasePath, *fileChooser, this);
        // The catalogue list shows the motors as they now are; a run's results stay those of the
        // run until the next calculation.
        connect(userCatalogueWindow.get(), &UserCatalogueDialog::catalogueChanged, this, [this] {
            if (catalogueShown && !resultsValid)
                showCatalogue();
        });
    } else {
        userCatalogueWindow->reload();
    }
    userCatalogueWindow->show();
    userCatalogueWindow->raise();
    userCatalogueWindow->activateWindow();
}

} // namespace servosel
