// "我的电机" driven through its widgets, mostly by keys: a motor entered cell by cell, refused
// edits, copies, removals, CSV files in and out, and the main window's runs and catalogue list
// taking the user's motors up.
#include "app/usermotors/UserCatalogueDialog.h"
#include "app/usermotors/UserMotorModel.h"
#include "catalogue/UserCatalogue.h"
#include "catalogue/UserDataLocation.h"
#include "MainWindowDriver.h"
#include "MotorBuilder.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/MotorCsv.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <cstdlib>

namespace servosel::test {
namespace {

// The values of SMQ-040L60-30, which the ball screw's defaults suggest, in the editor's column
// order (the models, then power to flange).
const QStringList kMotorCells{"MY-DRIVE", "MY-MOTOR", "0.4", "1.27", "3.81", "3000", "6000", "0.3", "9", "60"};

// Runs the main window from MainWindowTest, with its file chooser set to the test's answering
// `files` and its user catalogue set to a file inside a temporary folder that starts out empty.
class UserCatalogueWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dialog->setFileChooser(files);
        // Set before any test presses a button, so the editor and the runs all read and write this
        // one file. The file does not exist until something is stored.
        dialog->setUserCataloguePath(userPath());
    }

    std::string userPath() const { return (folder.path() / "data" / "motors.sqlite").string(); }

    UserCatalogueDialog& openEditor()
    {
        press("userMotorsButton");
        auto* editor = dialog->findChild<UserCatalogueDialog*>();
        EXPECT_NE(editor, nullptr);
        // Waits until the editor is on screen, so the key clicks that follow reach its widgets.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor));
        return *editor;
    }

    static QTableView& table(UserCatalogueDialog& editor) { return *editor.findChild<QTableView*>("userMotorTable"); }

    // Tabs from wherever the focus is to the named button and presses it with the space bar.
    static void pressByKeys(UserCatalogueDialog& editor, const char* buttonName)
    {
        auto* button = editor.findChild<QPushButton*>(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        // At most 20 Tab presses, so a button that Tab never reaches fails the assertion instead
        // of looping forever.
        for (int tabs = 0; QApplication::focusWidget() != button && tabs < 20; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button) << buttonName << " is not reached with Tab";
        // Space activates the push button that has focus, as a keyboard user would.
        QTest::keyClick(button, Qt::Key_Space);
    }

    // F2 on the current cell, the text typed over what it holds, Return.
    static void typeIntoCurrentCell(QTableView& list, const QString& text)
    {
        list.setFocus();
        // F2 opens the in-place editor, which takes the focus. If the focus is still on the list,
        // no editor opened.
        QTest::keyClick(&list, Qt::Key_F2);
        QWidget* cellEditor = QApplication::focusWidget();
        ASSERT_NE(cellEditor, &list) << "no editor opened";
        // Ctrl+A selects the cell's current text, so the typed text replaces it instead of being
        // added to it.
        QTest::keyClick(cellEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cellEditor, text);
        QTest::keyClick(cellEditor, Qt::Key_Return);
        // The delegate commits what Return ends once the event loop runs.
        QCoreApplication::processEvents();
    }

    static QString faults(UserCatalogueDialog& editor)
    {
        auto* list = editor.findChild<QPlainTextEdit*>("userCatalogueFaults");
        // A hidden fault pane counts as no faults and gives an empty string, whatever text it
        // still holds.
        return list->isVisible() ? list->toPlainText() : QString();
    }

    // Loads the file again on every call, so each check sees what is on disk now.
    MotorList stored() const { return loadUserMotors(userPath()).value(); }

    TempFolder folder;
};

TEST_F(UserCatalogueWindowTest, AMotorTypedInByKeysJoinsTheRunsAndTheCatalogueList)
{
    UserCatalogueDialog& editor = openEditor();
    QTableView& list = table(editor);
    // The focus is put on a known button so that pressByKeys reaches the add button by Tab from
    // there.
    editor.findChild<QPushButton*>("closeButton")->setFocus();
    pressByKeys(editor, "addMotorButton");
    ASSERT_EQ(list.model()->rowCount(), 1);
    EXPECT_EQ(list.currentIndex().row(), 0);
    for (int column = 0; column < kMotorCells.size(); ++column) {
        // Until the last cell is filled, the file is either absent or holds no motor. A
        // half-entered motor is never written.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(userPath())) && !stored().empty())
            << "stored before its last value, at column " << column;
        list.setCurrentIndex(list.model()->index(0, column));
        typeIntoCurrentCell(list, kMotorCells[column]);
    }
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].motorModel, "MY-MOTOR");
    // 0.3 is the rotor inertia, the eighth entry of kMotorCells.
    EXPECT_EQ(stored()[0].rotorInertia, 0.3);
    EXPECT_EQ(editor.findChild<QLabel*>("userCatalogueStatus")->text(), "新电机已保存");
    // A screen reader hears the status itself beside the line's name.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(editor.findChild<QLabel*>("userCatalogueStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(QAccessible::Name), "我的电机的状态");
    EXPECT_EQ(status->text(QAccessible::Description), "新电机已保存");
    EXPECT_EQ(faults(editor), "");

    press("calculateButton");
    const MotorList& run = dialog->lastRun().runCatalogue;
    // 41 shipped motors, as the damaged-file test below counts, plus the one user motor. The user
    // motor comes last in both the run and its suggestions.
    ASSERT_EQ(run.size(), 42u);
    EXPECT_EQ(run.back().motorModel, "MY-MOTOR");
    EXPECT_EQ(run.back().origin, MotorOrigin::User);
    EXPECT_EQ(dialog->lastRun().suggestedList.back().motorModel, "MY-MOTOR");

    press("parameterTabButton");
    press("catalogueTabButton");
    EXPECT_EQ(upperList().columnTitle(18), "来源");
    // Row 41 is the 42nd row, the user motor. Column 18 marks each row's origin: user or standard.
    EXPECT_EQ(upperCell(41, 1), "MY-MOTOR");
    EXPECT_EQ(upperCell(41, 18), "用户");
    EXPECT_EQ(upperCell(0, 18), "标准");
}

TEST_F(UserCatalogueWindowTest, RefusedEditsChangeNothingAndSayWhy)
{
    // The seeded motor's maximum torque of 4 is above its rated torque of 2, so a maximum of 1
    // below breaks that rule.
    ASSERT_TRUE(addUserMotors(userPath(), {MotorBuilder("A").drive("SVD2-01A").power(1).ratedTorque(2).maxTorque(4)
                                               .ratedSpeed(3000).maxSpeed(3000).rotorInertia(1).flange(80)},
                              {}));
    const MotorList before = stored();
    UserCatalogueDialog& editor = openEditor();
    QTableView& list = table(editor);

    list.setCurrentIndex(list.model()->index(0, 4)); // the maximum torque
    typeIntoCurrentCell(list, "1");
    EXPECT_EQ(faults(editor), "最大扭矩(N.m)：不能小于额定扭矩");
    // The shipped catalogue has SVD2-01A with SMQ-005L40-30.
    list.setCurrentIndex(list.model()->index(0, 1));
    typeIntoCurrentCell(list, "SMQ-005L40-30");
    EXPECT_EQ(faults(editor), "电机型号：这一驱动器与电机型号的组合已在电机库中");
    list.setCurrentIndex(list.model()->index(0, 2));
    typeIntoCurrentCell(list, "lots");
    EXPECT_EQ(faults(editor), "电机功率(kw)：不是数字");
    // None of the three refused edits reached the file. Each cell went back to its stored text,
    // "4" and "A".
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(list.model()->index(0, 4).data().toString(), "4");
    EXPECT_EQ(list.model()->index(0, 1).data().toString(), "A");

    // A change that is taken clears the fault shown.
    typeIntoCurrentCell(list, "1.5");
    EXPECT_EQ(faults(editor), "");
    EXPECT_EQ(stored()[0].power, 1.5);
}

// The data sheet's values follow the ratings as columns, in the cells a CSV file holds. A curve
// typed before its voltage waits beside the stored motor and is written with the voltage.
TEST_F(UserCatalogueWindowTest, ACurveIsEnteredCellByCellAndABadCellSaysWhereAndWhat)
{
    ASSERT_TRUE(addUserMotors(userPath(), {MotorBuilder("A").drive("D").power(1).ratedTorque(2).maxTorque(4)
                                               .ratedSpeed(3000).maxSpeed(5000).rotorInertia(1).flange(80)},
                              {}));
    const MotorList before = stored();
    UserCatalogueDialog& editor = openEditor();
    QTableView& list = table(editor);
    constexpr int kPeakCurve = 18;
    constexpr int kPeakCurveVoltage = 19;
    EXPECT_EQ(list.model()->headerData(kPeakCurve, Qt::Horizontal).toString(), "峰值曲线(rpm:N.m;…)");
    EXPECT_EQ(list.model()->headerData(kPeakCurveVoltage, Qt::Horizontal).toString(), "峰值曲线电压(V)");
    // The seeded motor has no curve, so the cell starts empty.
    EXPECT_EQ(list.model()->index(0, kPeakCurve).data().toString(), "");

    list.setCurrentIndex(list.model()->index(0, kPeakCurve));
    // "x" is not a number, so the whole point list is refused and nothing is stored.
    typeIntoCurrentCell(list, "0:4;3000:x");
    EXPECT_EQ(faults(editor), "峰值曲线(rpm:N.m;…)：不是“转速:扭矩;转速:扭矩;…”形式的点列");
    EXPECT_EQ(stored(), before);

    // Spaces after separators are accepted. The curve is taken as a cell, shown without the space,
    // yet the motor is not saved. It waits, unsaved, for a voltage above 0, which the status line
    // names; the fault pane stays empty.
    typeIntoCurrentCell(list, "0:4; 3000:4;5000:2");
    EXPECT_EQ(faults(editor), "");
    EXPECT_EQ(editor.findChild<QLabel*>("userCatalogueStatus")->text(),
              "电机 A 的修改尚未保存：峰值曲线电压(V)：必须大于 0");
    EXPECT_EQ(list.model()->index(0, kPeakCurve).data().toString(), "0:4;3000:4;5000:2");
    EXPECT_EQ(stored(), before);

    list.setCurrentIndex(list.model()->index(0, kPeakCurveVoltage));
    // With the voltage given, the waiting curve is written together with it as one stored motor.
    typeIntoCurrentCell(list, "220");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].intermittentCurve, (TorqueCurve{{{0, 4}, {3000, 4}, {5000, 2}}, 220}));
    EXPECT_EQ(editor.findChild<QLabel*>("userCatalogueStatus")->text(), "电机 A 的修改已保存");

    // Emptying the curve's cell takes the curve away.
    list.setCurrentIndex(list.model()->index(0, kPeakCurve));
    QTest::keyClick(&list, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Delete on the selected text leaves the cell empty before Return commits it, so the stored
    // motor is again the one without a curve.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored(), before);
}

TEST_F(UserCatalogueWindowTest, CopyRemoveImportAndExport)
{
    UserCatalogueDialog& editor = openEditor();
    QTableView& list = table(editor);
    // The CSV's column order, from model names through flange.
    const std::string header =
        "driveModel,motorModel,power,ratedTorque,maxTorque,ratedSpeed,maxSpeed,rotorInertia,capacitorEnergy,flange\n";

    const auto bad = folder.path() / "bad.csv";
    writeFile(bad, header + "D,A,1,2,4,3000,3000,1,0,80\nD,B,1,2,4,3000,3000,,0,80\n");
    files.openAnswer = bad.string();
    pressByKeys(editor, "importCsvButton");
    EXPECT_EQ(faults(editor), "没有导入任何电机，共 1 处错误：\n第 3 行第 8 列（转子转动惯量(10^-4kg.m^2)）：不是数字");
    EXPECT_FALSE(std::filesystem::exists(userPath()));

    const auto good = folder.path() / "good.csv";
    writeFile(good, header + "D,A,1,2,4,3000,3000,1,0,80\nD,B,1,2,4,3000,3000,2,0,80\n");
    files.openAnswer = good.string();
    pressByKeys(editor, "importCsvButton");
    EXPECT_EQ(faults(editor), "");
    EXPECT_EQ(editor.findChild<QLabel*>("userCatalogueStatus")->text(), "已导入 2 台电机");
    ASSERT_EQ(list.model()->rowCount(), 2);

    list.setCurrentIndex(list.model()->index(0, 0));
    // Each copy is appended at the end and becomes the current row. So the first copy, A-副本, is
    // index 2, and copying it gives A-副本-副本 at index 3 with A's rotor inertia.
    pressByKeys(editor, "duplicateMotorButton");
    pressByKeys(editor, "duplicateMotorButton"); // the copy of the copy, as the copy is now current
    ASSERT_EQ(stored().size(), 4u);
    EXPECT_EQ(stored()[2].motorModel, "A-副本");
    EXPECT_EQ(stored()[3].motorModel, "A-副本-副本");
    EXPECT_EQ(stored()[3].rotorInertia, 1.0);

    list.setCurrentIndex(list.model()->index(1, 0));
    // Removing row 1, motor B, moves the first copy up to index 1.
    pressByKeys(editor, "removeMotorButton");
    ASSERT_EQ(stored().size(), 3u);
    EXPECT_EQ(stored()[1].motorModel, "A-副本");

    const auto exported = folder.path() / "out.csv";
    files.saveAnswer = ChosenFile{exported.string(), 0};
    pressByKeys(editor, "exportCsvButton");
    // The exported file is exactly what motorCsv makes of the stored list.
    EXPECT_EQ(readFile(exported), motorCsv(stored()));
    EXPECT_EQ(files.questions.back().defaultName, "我的电机.csv");
}

TEST_F(UserCatalogueWindowTest, EveryControlHasAName)
{
    UserCatalogueDialog& editor = openEditor();
    for (QWidget* widget : editor.findChildren<QWidget*>()) {
        // Only buttons, tables, text panes and the status label are checked. Labels and containers
        // need no name of their own.
        if (qobject_cast<QPushButton*>(widget) || qobject_cast<QTableView*>(widget) ||
            qobject_cast<QPlainTextEdit*>(widget) || widget->objectName() == "userCatalogueStatus") {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    }
}

TEST_F(UserCatalogueWindowTest, ADamagedUserFileIsToldOnceAndTheShippedMotorsRun)
{
    std::filesystem::create_directories(folder.path() / "data");
    // Not an SQLite file, so every load of the user catalogue fails.
    writeFile(userPath(), "no database");
    // Drops the messages from the window's start, so only those from the two runs are counted.
    messages.take();
    press("calculateButton");
    press("calculateButton");
    const auto told = messages.take();
    // Two runs but one message: the failure is told once, and each run goes on with the 41 shipped
    // motors.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "无法读取用户电机库 " + userPath() + "（file is not a database），只使用标准电机库");
    EXPECT_EQ(dialog->lastRun().runCatalogue.size(), 41u);
}

TEST_F(UserCatalogueWindowTest, TheWindowsFileIsTheOneTheCommandLineFinds)
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    // Qt's application names and XDG_DATA_HOME are saved here and restored at the end, so later
    // tests see them unchanged.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    QCoreApplication::setOrganizationName(QString::fromUtf8(kOrganisationName.data(), kOrganisationName.size()));
    QCoreApplication::setApplicationName(
        QString::fromUtf8(kApplicationFolderName.data(), kApplicationFolderName.size()));
    // A set data home and an empty one. When it is empty, both Qt and applicationDataFolder have
    // to fall back on HOME, and they must agree in both cases.
    for (const std::string& dataHome : {folder.path().string(), std::string()}) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome));
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(),
                  applicationDataFolder(dataHome.c_str(), std::getenv("HOME")))
            << dataHome;
    }
    qputenv("XDG_DATA_HOME", previous);
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

} // namespace
} // namespace servosel::test
