#include "app/common/Application.h"

#include "app/main/LanguageSettings.h"
#include "app/common/MessageBoxMessages.h"
#include "appcore/StartupChecks.h"
#include "catalogue/UserDataLocation.h"
#include "data/SettingsDatabase.h"
#include "i18n/qt/UseLanguage.h"
#include "presentation/DatabaseFailureText.h"
#include "widgets/Utf8Text.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QSettings>
#include <QStandardPaths>

#include <iostream>

namespace servosel {

namespace {

// Messages of a start that nobody watches: printed, and counted for the exit status.
class StandardErrorMessages : public UserMessages {
public:
    void showMessage(std::string_view text) override
    {
        std::cerr << "servosel: " << text << '\n';
        ++count;
    }

    int count = 0;
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // QSettings files the window's memory under these names (~/.config/NORDA/servosel.conf), and
    // they name the folder of the user's data, which the command line finds by the same names.
    setOrganizationName(toQString(kOrganisationName));
    setApplicationName(toQString(kApplicationFolderName));
    setApplicationVersion(QStringLiteral(SERVOSEL_VERSION));
}

int Application::run()
{
    const std::string executableDir = applicationDirPath().toStdString();
    const std::string databasePath = locateDataFile(kSettingsDatabaseFile, executableDir);
    // The help is in the language the window would open in.
    QSettings settings;
    const bool spoken = useLanguage(startLanguage(&settings), englishDatabaseTexts(databasePath, printConsoleLine));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("UserMessages", std::string(kApplicationName).c_str()));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption quitAfterStart(
        QStringLiteral("quit-after-start"),
        QStringLiteral("Open the window (and FILE) and quit at once, with status 1 if a message was shown; "
                       "messages go to standard error and nothing is remembered. For checking an installation."));
    parser.addOption(quitAfterStart);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A project file to open."), QStringLiteral("[FILE]"));
    parser.process(*this);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::cerr << "servosel: one project file at most, not " << files.size() << '\n';
        return 2;
    }
    // Said once, on the console as the other tables' faults are: the window's runs read the
    // tables again and again.
    for (const std::string& line : machineDataFaultLines(machineDataFaults(databasePath)))
        printConsoleLine(line);
    WindowStart start;
    if (!files.isEmpty())
        start.projectFile = files.front().toStdString();

    if (parser.isSet(quitAfterStart)) {
        StandardErrorMessages messages;
        if (!spoken)
            messages.showMessage("the English texts built into the program cannot be read");
        const std::unique_ptr<MainWindow> window = openMainWindow(executableDir, messages, start);
        processEvents();
        return messages.count == 0 && window->isVisible() ? 0 : 1;
    }
    MessageBoxMessages messages;
    start.settings = &settings;
    std::unique_ptr<MainWindow> window = openMainWindow(executableDir, messages, start);
    // A language chosen in the window closes it and opens it again in that language, where it was.
    std::optional<Language> chosen;
    for (;;) {
        connect(window.get(), &MainWindow::languageChosen, window.get(), [&chosen, shown = window.get()](Language language) {
            chosen = language;
            shown->close();
        });
        // A loop of its own rather than the application's: closing the last window would leave
        // the application's loop a quit that ends the next window too.
        QEventLoop untilClosed;
        connect(window.get(), &MainWindow::closed, &untilClosed, &QEventLoop::quit);
        untilClosed.exec();
        if (!chosen)
            return 0;
        storeLanguage(settings, *chosen);
        window = reopenMainWindow(*window, *chosen, executableDir, messages, {&settings, std::nullopt});
        chosen.reset();
    }
}

std::unique_ptr<MainWindow> openMainWindow(const std::string& executableDir, UserMessages& messages,
                                           const WindowStart& start)
{
    const std::string databasePath = locateDataFile(kSettingsDatabaseFile, executableDir);
    auto window = std::make_unique<MainWindow>(databasePath, executableDir, messages);
    window->setUserCataloguePath(
        userCataloguePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()));
    if (start.settings != nullptr)
        window->rememberIn(*start.settings);
    window->show();
    // The window opens on the ball screw: a database it cannot read that set from is unusable.
    if (!window->parameterSetReadable())
        messages.showMessage(settingsUnreadableText(databasePath));
    if (start.projectFile)
        window->loadProject(*start.projectFile);
    return window;
}

std::unique_ptr<MainWindow> reopenMainWindow(MainWindow& window, Language language, const std::string& executableDir,
                                             UserMessages& messages, const WindowStart& start)
{
    const WindowSession session = window.session();
    window.close();
    useLanguage(language, englishDatabaseTexts(locateDataFile(kSettingsDatabaseFile, executableDir), printConsoleLine));
    auto reopened = openMainWindow(executableDir, messages, {start.settings, std::nullopt});
    reopened->resumeSession(session);
    return reopened;
}

} // namespace servosel
