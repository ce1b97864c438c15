#include "CServoSelApp.h"

#include "MessageBoxMessages.h"
#include "SettingsDatabase.h"
#include "StartupChecks.h"

namespace servosel {

CServoSelApp::CServoSelApp(int& argc, char** argv) : QApplication(argc, argv) {}

int CServoSelApp::run()
{
    MessageBoxMessages messages;
    const std::unique_ptr<CServoSelDlg> dialog = openMainWindow(applicationDirPath().toStdString(), messages);
    dialog->exec();
    return 0;
}

std::unique_ptr<CServoSelDlg> openMainWindow(const std::string& executableDir, UserMessages& messages)
{
    const std::string databasePath = locateDataFile(kSettingsDatabaseFile, executableDir);
    auto dialog = std::make_unique<CServoSelDlg>(databasePath, executableDir, messages);
    dialog->show();
    // The window opens on the ball screw: a database it cannot read that set from is unusable.
    if (!dialog->parameterSetReadable())
        messages.showMessage(settingsUnreadableText(databasePath));
    return dialog;
}

} // namespace servosel
