// A whole session through both windows leaves the settings database as it was: the same bytes,
// the same modification time, and no journal or log beside it.
#include "MainWindowDriver.h"

#include "app/common/Application.h"
#include "CalculatorDriver.h"
#include "data/SettingsDatabase.h"
#include "SessionSteps.h"
#include "TestDatabase.h"
#include "TestFiles.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <set>

namespace servosel::test {
namespace {

namespace fs = std::filesystem;

// Lists the names of the entries directly inside `folder`, without recursing. A set makes the
// comparison ignore order.
std::set<std::string> filesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class SettingsUntouchedTest : public MainWindowTest {
protected:
    // The program's own start, from a copy of the shipped database beside it.
    void SetUp() override
    {
        // Lays out the program folder as the program expects it: a data folder, and the shipped
        // database copied to its place.
        fs::create_directories(dataFolder());
        fs::copy_file(shippedDatabasePath(), database());
        // Older than now, so that a write in the same clock tick would still change it.
        fs::last_write_time(database(), fs::last_write_time(database()) - std::chrono::hours(1));
        // The working directory becomes an empty folder for the test. It is restored in TearDown
        // when workingDirectory is reset.
        workingDirectory = std::make_unique<ScopedWorkingDirectory>(emptyFolder.path());
        dialog = openMainWindow(programFolder.path().string(), messages);
        dialog->setFileChooser(files);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // databasePath is set only after the window has opened from the program folder.
        databasePath = database().string();
    }

    void TearDown() override
    {
        // The base TearDown runs first, while the working directory is still the empty folder;
        // only then is the working directory restored.
        MainWindowTest::TearDown();
        workingDirectory.reset();
    }

    fs::path dataFolder() const { return programFolder.path() / kDataFolder; }
    fs::path database() const { return programFolder.path() / kSettingsDatabaseFile; }

    // The inertia button's own modal calculator: a shape computed and sent, then closed.
    void useModalCalculator()
    {
        bool ran = false;
        // press blocks inside the calculator's modal loop. This zero-delay shot runs inside that
        // loop: it finds the calculator as the active modal widget, sends shape 4's value and
        // closes it, which ends the loop.
        QTimer::singleShot(0, [&] {
            QPointer<InertiaCalculatorDialog> calculator = qobject_cast<InertiaCalculatorDialog*>(QApplication::activeModalWidget());
            ASSERT_FALSE(calculator.isNull());
            pickShape(calculator->findChild<QComboBox*>("shapeSelector"), 4);
            QTest::mouseClick(calculator->findChild<QPushButton*>("replaceJrButton"), Qt::LeftButton);
            ran = true;
            calculator->close();
        });
        press("inertiaButton");
        // `ran` shows that the shot ran while the modal calculator was open.
        EXPECT_TRUE(ran);
    }

    TempFolder programFolder;
    TempFolder emptyFolder;
    std::unique_ptr<ScopedWorkingDirectory> workingDirectory;
    // Keeps the offscreen platform's grab and raise notes out of the output while the fixture
    // lives.
    QuietPlatformNotes quiet;
};

TEST_F(SettingsUntouchedTest, ASessionOfEverythingWritesNothing)
{
    // The bytes, modification time and folder listing are taken before the session, to be compared
    // at its end.
    const std::string bytes = readFile(database());
    const fs::file_time_type modified = fs::last_write_time(database());
    const std::set<std::string> files = filesIn(dataFolder());
    // The starting copy must be byte-for-byte the shipped database.
    ASSERT_EQ(bytes, readFile(shippedDatabasePath()));

    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        SCOPED_TRACE(kindNumber(kind));
        clickKind(kind);
        typeIntoValueCell(2, "250");
        chooseInCombo(1, 2, "m/sec");
        // densityRow is negative for a kind with no density row, and then no material is chosen.
        if (densityRow(kind) >= 0)
            chooseInCombo(densityRow(kind), 1, "铜(Cu)8960");
        // "abc" is not a number, so the calculation that follows can end in a message.
        typeIntoValueCell(3, "abc");
        press("calculateButton");
        for (const char* tab : kTabButtons)
            press(tab);
        for (const char* fileButton : {"exportButton", "saveButton", "openButton"})
            press(fileButton);
        useModalCalculator();
    }
    InertiaCalculatorDialog* calculator = openCalculatorBeside(*dialog, databasePath, programFolder.path().string(), messages);
    useEveryShape(*calculator, databasePath);
    // The side calculator is deleted before the window, though the window, as its parent, would
    // also delete it.
    delete calculator;
    press("calculateButton");
    // The window is destroyed before the checks, so anything it does on closing happens before the
    // files are read.
    dialog.reset();
    EXPECT_FALSE(messages.shown.empty()) << "the session went through its messages too";

    // Uses == inside EXPECT_TRUE, so a failure does not print both databases in full.
    EXPECT_TRUE(readFile(database()) == bytes) << "the settings database's bytes changed";
    EXPECT_EQ(fs::last_write_time(database()), modified);
    EXPECT_EQ(filesIn(dataFolder()), files);
}

} // namespace
} // namespace servosel::test
