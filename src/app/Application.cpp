#include "app/Application.h"

#include "app/MessageBoxMessages.h"
#include "app/StartupChecks.h"
#include "data/SettingsDatabase.h"

namespace servosel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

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
    dialog->show();
    // The window opens on the ball screw: a database it cannot read that set from is unusable.
    if (!dialog->parameterSetReadable())
        messages.showMessage(settingsUnreadableText(databasePath));
    return dialog;
}

} // namespace servosel
