#include "app/Application.h"

#include "app/MessageBoxMessages.h"
#include "app/StartupChecks.h"
#include "catalogue/UserDataLocation.h"
#include "data/SettingsDatabase.h"

#include <QStandardPaths>

namespace servosel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // They name the folder of the user's data, which the command line finds by the same names.
    setOrganizationName(QString::fromUtf8(kOrganisationName.data(), static_cast<qsizetype>(kOrganisationName.size())));
    setApplicationName(
        QString::fromUtf8(kApplicationFolderName.data(), static_cast<qsizetype>(kApplicationFolderName.size())));
}

int Application::run()
{
    MessageBoxMessages messages;
    const std::unique_ptr<MainWindow> dialog = openMainWindow(applicationDirPath().toStdString(), messages);
    dialog->exec();
    return 0;
}

std::unique_ptr<MainWindow> openMainWindow(const std::string& executableDir, UserMessages& messages)
{
    const std::string databasePath = locateDataFile(kSettingsDatabaseFile, executableDir);
    auto dialog = std::make_unique<MainWindow>(databasePath, executableDir, messages);
    dialog->setUserCataloguePath(
        userCataloguePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()));
    dialog->show();
    // The window opens on the ball screw: a database it cannot read that set from is unusable.
    if (!dialog->parameterSetReadable())
        messages.showMessage(settingsUnreadableText(databasePath));
    return dialog;
}

} // namespace servosel
