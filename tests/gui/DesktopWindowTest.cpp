// What the window keeps between starts and the keys of its files: the geometry and the recent
// project files in the settings it is given, Ctrl+S, Ctrl+O and Ctrl+E, and the project file the
// program is started with.
#include "MainWindowDriver.h"

#include "app/common/Application.h"
#include "appcore/FileTargets.h"
#include "appcore/RecentProjects.h"
#include "data/ProjectFile.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/ProjectFileText.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace servosel::test {
namespace {

namespace fs = std::filesystem;

class DesktopWindowTest : public MainWindowTest {
protected:
    // The window as the program opens it, remembering in `settings`.
    void openAsProgram(std::optional<std::string> projectFile = std::nullopt)
    {
        // The previous window is destroyed before the next opens on the same `settings`.
        dialog.reset();
        // Opens as the program does, over the build folder, remembering in `settings` and given
        // the optional project file.
        dialog = openMainWindow(SERVOSEL_BINARY_DIR, messages, {&settings, std::move(projectFile)});
        dialog->setFileChooser(files);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void activate()
    {
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    std::string inFolder(const std::string& name) const { return (folder.path() / name).string(); }

    // Saves the table as it stands into `name` through "保存".
    void saveAs(const std::string& name)
    {
        files.saveAnswer = ChosenFile{inFolder(name), 0};
        press("saveButton");
    }

    std::vector<std::string> menuEntries() const
    {
        std::vector<std::string> entries;
        for (const QAction* action : dialog->findChild<QMenu*>("recentMenu")->actions())
            entries.push_back(action->text().toStdString());
        return entries;
    }

    void chooseRecent(const std::string& path)
    {
        for (QAction* action : dialog->findChild<QMenu*>("recentMenu")->actions())
            if (action->text().toStdString() == path)
                return action->trigger();
        // Reached only when no entry matched.
        ADD_FAILURE() << "no entry " << path;
    }

    TempFolder folder;
    // An INI file inside the test's temporary folder, so each test starts with nothing remembered.
    QSettings settings{QString::fromStdString((folder.path() / "servosel.conf").string()), QSettings::IniFormat};
};

TEST_F(DesktopWindowTest, CtrlSCtrlOAndCtrlEActAsTheirButtons)
{
    // The window must be active for the key shortcuts to reach it.
    activate();
    // Ctrl+E before any calculation gives only the nothing-to-export message.
    QTest::keyClick(dialog.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(messages.take(), std::vector<std::string>{std::string(kNothingToExportMessage)});

    // Ctrl+S takes what the open edit box holds, as the button does.
    typeIntoValueCell(2, "450");
    ASSERT_NE(valueEdit(), nullptr);
    files.saveAnswer = ChosenFile{inFolder("lift.json"), 0};
    // Sent to the open edit box, which holds 450 not yet committed; the saved file must still
    // contain it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    const auto saved = openProjectFile(inFolder("lift.json"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->parameters.at(2).value, 450.0);

    // Switching to the conveyor first shows that opening really loads the ball-screw file.
    clickKind(MechanismKind::Conveyor);
    files.openAnswer = inFolder("lift.json");
    QTest::keyClick(dialog.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::BallScrew);
    EXPECT_EQ(dialog->parameterSet().at(2).value, 450.0);

    press("calculateButton");
    files.saveAnswer = ChosenFile{inFolder("lift.csv"), 2};
    QTest::keyClick(dialog.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(fs::exists(inFolder("lift.csv")));

    std::vector<std::string> titles;
    for (const FakeFileChooser::Question& question : files.questions)
        titles.push_back(question.title);
    // One question per shortcut, in the order pressed, so each shortcut asked exactly once.
    EXPECT_EQ(titles, (std::vector<std::string>{"保存参数", "打开参数", "导出计算报告"}));
    EXPECT_TRUE(messages.take().empty());
}

TEST_F(DesktopWindowTest, TheRecentProjectsFollowSavingAndOpeningAndOutliveTheWindow)
{
    openAsProgram();
    EXPECT_FALSE(dialog->findChild<QToolButton*>("recentButton")->isEnabled()) << "nothing recent yet";
    // Nine saves against a limit of eight: 1.json falls off the end.
    for (int i = 1; i <= 9; ++i)
        saveAs(std::to_string(i) + ".json");
    std::vector<std::string> expected;
    for (int i = 9; i >= 2; --i)
        expected.push_back(inFolder(std::to_string(i) + ".json"));
    EXPECT_EQ(dialog->recentProjects(), expected) << "the latest first, eight of them";
    EXPECT_EQ(menuEntries(), expected);

    // Opening through the list or through "打开" brings a file to the top.
    clickKind(MechanismKind::Roller);
    chooseRecent(inFolder("5.json"));
    EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::BallScrew);
    files.openAnswer = inFolder("3.json");
    press("openButton");
    // The file just opened goes to the top and the one opened before it moves to second; the list
    // stays at eight.
    EXPECT_EQ(dialog->recentProjects().at(0), inFolder("3.json"));
    EXPECT_EQ(dialog->recentProjects().at(1), inFolder("5.json"));
    EXPECT_EQ(dialog->recentProjects().size(), kRecentProjectLimit);
    EXPECT_TRUE(messages.take().empty());

    // A file that is gone leaves the list with a message; one that is refused stays.
    fs::remove(inFolder("5.json"));
    chooseRecent(inFolder("5.json"));
    EXPECT_EQ(messages.take(), std::vector<std::string>{recentProjectGoneText(inFolder("5.json"))});
    EXPECT_EQ(dialog->recentProjects().size(), kRecentProjectLimit - 1);
    // A file of another format is refused but stays in the list, unlike a file that is gone.
    writeFile(inFolder("8.json"), "{\"format\": \"another program\"}");
    clickKind(MechanismKind::Roller);
    chooseRecent(inFolder("8.json"));
    EXPECT_EQ(messages.take().size(), 1u);
    EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::Roller) << "a refused file changes nothing";
    EXPECT_EQ(dialog->recentProjects().size(), kRecentProjectLimit - 1);

    const std::vector<std::string> before = dialog->recentProjects();
    dialog->close();
    // Flushes the closed window's settings to disk before the next window reads them.
    settings.sync();
    openAsProgram();
    EXPECT_EQ(dialog->recentProjects(), before);
    EXPECT_EQ(menuEntries(), before);
    EXPECT_TRUE(dialog->findChild<QToolButton*>("recentButton")->isEnabled());
}

TEST_F(DesktopWindowTest, TheWindowReopensWhereAndAsLargeAsItWasClosed)
{
    openAsProgram();
    const QRect first = dialog->geometry();
    // Moved by (30, 40), 50 wider and 20 shorter.
    dialog->setGeometry(first.translated(30, 40).adjusted(0, 0, 50, -20));
    QCoreApplication::processEvents();
    const QRect closedAt = dialog->geometry();
    // Both position and size must really have changed, or the check after reopening would prove
    // nothing.
    ASSERT_NE(closedAt.topLeft(), first.topLeft());
    ASSERT_NE(closedAt.size(), first.size());
    QSignalSpy closed(dialog.get(), &MainWindow::closed);
    dialog->close();
    EXPECT_EQ(closed.count(), 1) << "the program waits for this to end or reopen the window";
    settings.sync();

    openAsProgram();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->geometry(), closedAt);

    // A window that remembers nothing opens where and as large as it always did.
    openWindow(shippedDatabasePath(), SERVOSEL_BINARY_DIR);
    EXPECT_EQ(dialog->geometry(), first);
}

TEST_F(DesktopWindowTest, TheProgramOpensTheProjectFileItIsStartedWith)
{
    ParameterSet set = storedSet(shippedDatabasePath(), MechanismKind::Roller);
    set.at(1).value = 77.0;
    ASSERT_TRUE(saveProjectFile(inFolder("roller.json"), {MechanismKind::Roller, set}).has_value());
    openAsProgram(inFolder("roller.json"));
    EXPECT_TRUE(messages.take().empty());
    EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::Roller);
    EXPECT_EQ(dialog->parameterSet().at(1).value, 77.0);
    EXPECT_EQ(dialog->recentProjects(), std::vector<std::string>{inFolder("roller.json")});

    // A file it cannot use: the message "打开" gives, and the window on the ball screw all the same.
    writeFile(inFolder("notes.json"), "not json");
    // The expected texts come from openProjectFile on the same paths, so each must match what "打开"
    // would show for that file.
    const std::vector<std::pair<std::string, std::string>> refused{
        {inFolder("notes.json"), projectErrorText(openProjectFile(inFolder("notes.json")).error())},
        {inFolder("missing.json"), projectErrorText(openProjectFile(inFolder("missing.json")).error())},
    };
    for (const auto& [path, message] : refused) {
        SCOPED_TRACE(path);
        // Each path gets a fresh window; the refusal is shown, and the window still opens on the
        // ball screw's stored set.
        openAsProgram(path);
        EXPECT_EQ(messages.take(), std::vector<std::string>{message});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::BallScrew);
        EXPECT_EQ(dialog->parameterSet(), storedSet(shippedDatabasePath(), MechanismKind::BallScrew));
    }
}

} // namespace
} // namespace servosel::test
