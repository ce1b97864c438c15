#include "CServoSelApp.h"

#include "CServoSelDlg.h"
#include "MessageBoxMessages.h"
#include "SettingsDatabase.h"
#include "StartupChecks.h"

namespace servosel {

CServoSelApp::CServoSelApp(int& argc, char** argv) : QApplication(argc, argv) {}

int CServoSelApp::run()
{
    const std::string executableDir = applicationDirPath().toStdString();
    const std::string databasePath = locateDataFile(kSettingsDatabaseFile, executableDir);
    MessageBoxMessages messages;
    CServoSelDlg dialog(databasePath, executableDir, messages);
    dialog.show();
    if (!settingsReadable(databasePath))
        messages.showMessage(settingsUnreadableText(databasePath));
    dialog.exec();
    return 0;
}

} // namespace servosel
