// The user's own motors in the main window: their editor, and the catalogue every run and the
// catalogue list read, the shipped motors followed by the user's.
#include "app/main/MainWindow.h"

#include "app/usermotors/UserCatalogueDialog.h"

#include <QPushButton>

namespace servosel {

void MainWindow::setUserCataloguePath(std::string path)
{
    catalogues.setUserCataloguePath(std::move(path));
    userMotorsButton->setEnabled(!catalogues.userCataloguePath().empty());
    userCatalogueWindow.reset();
}

void MainWindow::openUserCatalogue()
{
    if (catalogues.userCataloguePath().empty())
        return;
    if (userCatalogueWindow == nullptr) {
        userCatalogueWindow =
            std::make_unique<UserCatalogueDialog>(catalogues.userCataloguePath(), databasePath, *fileChooser, this);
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
