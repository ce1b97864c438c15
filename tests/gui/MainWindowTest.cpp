// The window as a whole: its start, the kind buttons and pictures, the keys it swallows and
// the reducer inertia that the inertia calculator writes back.
#include "MainWindowDriver.h"

#include "appcore/DialogPictures.h"
#include "app/calculator/InertiaCalculatorDialog.h"
#include "TestDatabase.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunTexts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <vector>

namespace servosel::test {
namespace {

// The four kinds the loops try, in the order their buttons are clicked.
constexpr MechanismKind kAllKinds[] = {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                      MechanismKind::Conveyor};

QRadioButton* kindButton(const MainWindow& dialog, int number)
{
    // Kind buttons are named by number; the result is null if no button has that number.
    return dialog.findChild<QRadioButton*>(QStringLiteral("kindButton%1").arg(number));
}

QPixmap pictureOf(const MainWindow& dialog, const char* frame)
{
    // The pixmap is null when the frame shows no picture.
    return dialog.findChild<QLabel*>(frame)->pixmap();
}

using MainWindowStartTest = MainWindowTest;

TEST_F(MainWindowStartTest, OpensOnTheBallScrewWithNoKindButtonMarked)
{
    EXPECT_EQ(dialog->windowTitle(), "NORDA_伺服系统选型软件V1.01");
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // No kind button is checked at start, even though the ball screw's parameters are loaded.
    for (int number = 1; number <= kKindCount; ++number)
        EXPECT_FALSE(kindButton(*dialog, number)->isChecked()) << number;
    EXPECT_EQ(lineText("captionEdit"), "滚珠导螺");
    EXPECT_TRUE(lineText("countEdit").isEmpty());
    const ParameterSet stored = storedSet(databasePath, MechanismKind::BallScrew);
    // The upper list must match what parameterTable builds from the stored set, so the window
    // shows the database's own values.
    EXPECT_EQ(contentOf(upperList()), parameterTable(MechanismKind::BallScrew, stored));
    EXPECT_EQ(contentOf(lowerList()), resultsTableFrame(MechanismKind::BallScrew));
    EXPECT_EQ(dialog->parameterSet(), stored);
    EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::BallScrew);
    EXPECT_FALSE(dialog->hasResults());
    // No edit box or combo exists before any cell has been clicked.
    EXPECT_EQ(valueEdit(), nullptr);
    EXPECT_EQ(cellCombo(), nullptr);
}

TEST_F(MainWindowStartTest, AnUnreadableDatabaseLeavesTheTablesEmpty)
{
    TempFolder folder;
    // A file name in an empty folder, so the database cannot be read and no pictures are found.
    openWindow((folder.path() / "missing.qvt").string(), folder.path().string());
    EXPECT_EQ(upperList().rowCount(), 0);
    EXPECT_EQ(lineText("captionEdit"), "滚珠导螺");
    EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::BallScrew);
    // Calculating with no parameters shows the text for zero suggestions and raises no message.
    press("calculateButton");
    EXPECT_EQ(lineText("countEdit").toStdString(), suggestionCountText(0));
    EXPECT_TRUE(messages.take().empty());
}

TEST_F(MainWindowStartTest, EachKindButtonLoadsItsDefaults)
{
    for (const MechanismKind kind : kAllKinds) {
        SCOPED_TRACE(kindNumber(kind));
        // Typing 123 into row 2 and then clicking row 3 commits the edit; the assertion proves it
        // reached the parameter set, so its loss after the kind click can be seen. On the first
        // pass the kind clicked is the one already loaded.
        typeIntoValueCell(2, "123");
        clickCell(3, 1);
        ASSERT_EQ(dialog->parameterSet().at(2).value, 123.0);
        clickKind(kind);
        EXPECT_TRUE(kindButton(*dialog, kindNumber(kind))->isChecked());
        EXPECT_EQ(lineText("captionEdit").toStdString(), kindCaption(kind));
        const ParameterSet stored = storedSet(databasePath, kind);
        EXPECT_EQ(dialog->parameterSet(), stored) << "edits are gone, also on the kind already selected";
        EXPECT_EQ(contentOf(upperList()), parameterTable(kind, stored));
        EXPECT_EQ(contentOf(lowerList()), resultsTableFrame(kind));
    }
    // After the loop the conveyor is loaded; its row 3 unit cell is checked.
    EXPECT_EQ(upperCell(3, 2), "°") << "the conveyor's angle shows degrees";
}

// Pictures are looked up in the working directory first, then beside the program.
class PictureTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The working directory becomes an empty folder, so pictures can only be found in the
        // program directory.
        savedDirectory = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(emptyDirectory.path().string()));
        // Data is created beneath the program directory so pictures can be saved under it;
        // QImage::save makes no folders.
        std::filesystem::create_directory(programDirectory.path() / "Data");
    }
    void TearDown() override
    {
        // The window is destroyed before the working directory is restored.
        MainWindowTest::TearDown();
        QDir::setCurrent(savedDirectory);
    }
    void writePicture(std::string_view relativePath, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const auto path = programDirectory.path() / relativePath;
        // Only an extension written exactly ".PNG" saves as PNG; any other path is saved as JPG.
        ASSERT_TRUE(image.save(QString::fromStdString(path.string()), path.extension() == ".PNG" ? "PNG" : "JPG"));
    }

    QString savedDirectory;
    TempFolder emptyDirectory;
    TempFolder programDirectory;
};

TEST_F(PictureTest, FramesShowTheirPicturesAndStayEmptyWithoutThem)
{
    writePicture(kindPicture(MechanismKind::BallScrew), {120, 80});
    // The result picture is 2000 by 1000, larger than its frame, with a 2:1 ratio to check after
    // scaling.
    writePicture(kResultPicture, {2000, 1000});
    openWindow(shippedDatabasePath(), programDirectory.path().string());
    EXPECT_EQ(pictureOf(*dialog, "mechanismPicture").size(), QSize(120, 80)) << "shown at its own size";
    // The result frame stays empty until a calculation runs.
    EXPECT_TRUE(pictureOf(*dialog, "resultPicture").isNull());

    press("calculateButton");
    const QPixmap result = pictureOf(*dialog, "resultPicture");
    ASSERT_FALSE(result.isNull());
    EXPECT_LT(result.width(), 2000) << "a picture larger than its room is scaled down";
    // Scaling keeps the 2:1 ratio, for example 800 by 400.
    EXPECT_EQ(result.width(), 2 * result.height());

    clickKind(MechanismKind::RackPinion);
    // No rack-and-pinion picture was written, so the frame empties rather than keeping the ball
    // screw's picture.
    EXPECT_TRUE(pictureOf(*dialog, "mechanismPicture").isNull()) << "no 2.JPG";
    EXPECT_TRUE(pictureOf(*dialog, "resultPicture").isNull()) << "a kind button empties the result frame";
    EXPECT_EQ(contentOf(upperList()),
              parameterTable(MechanismKind::RackPinion, storedSet(databasePath, MechanismKind::RackPinion)));
}

using LayoutTest = MainWindowTest;

// The left column and the tab rows keep their size; the lists take what the window gains.
TEST_F(LayoutTest, OnlyTheListsGrowWithTheWindow)
{
    const char* const fixed[] = {"captionEdit", "countEdit", "calculateButton", "exportButton", "saveButton",
                                 "openButton", "inertiaButton", "parameterTabButton", "motionTabButton",
                                 "kindButton1"};
    std::vector<QSize> before;
    for (const char* name : fixed)
        before.push_back(dialog->findChild<QWidget*>(name)->size());
    const QSize upper = upperList().size();
    const QSize lower = lowerList().size();

    // Each side grows by 300; processing events lets the layout apply the new size before sizes
    // are read.
    dialog->resize(dialog->size() + QSize(300, 300));
    QApplication::processEvents();
    for (std::size_t i = 0; i < std::size(fixed); ++i)
        EXPECT_EQ(dialog->findChild<QWidget*>(fixed[i])->size(), before[i]) << fixed[i];
    EXPECT_EQ(upperList().width(), upper.width() + 300);
    EXPECT_EQ(lowerList().width(), lower.width() + 300);
    // The 300 extra pixels of height are shared between the two lists, and the next two checks
    // require each list to get some.
    EXPECT_EQ(upperList().height() + lowerList().height(), upper.height() + lower.height() + 300);
    EXPECT_GT(upperList().height(), upper.height());
    EXPECT_GT(lowerList().height(), lower.height());
}

// The size grip keeps to the window's bottom-right corner, over the lower list, as the window resizes.
TEST_F(LayoutTest, TheSizeGripKeepsToTheCorner)
{
    const QList<QSizeGrip*> grips = dialog->findChildren<QSizeGrip*>();
    ASSERT_EQ(grips.size(), 1);
    // No change, growth and shrinking are applied in turn, each to the size left by the one
    // before.
    for (const QSize grown : {QSize(0, 0), QSize(300, 200), QSize(-100, -50)}) {
        dialog->resize(dialog->size() + grown);
        QApplication::processEvents();
        EXPECT_TRUE(grips[0]->isVisible());
        EXPECT_EQ(grips[0]->geometry().bottomRight(), dialog->rect().bottomRight()) << dialog->size().width();
        // The pixel just inside the corner must belong to the grip, so no other widget covers it.
        EXPECT_EQ(dialog->childAt(dialog->rect().bottomRight() - QPoint(1, 1)), grips[0]) << dialog->size().width();
    }
}

// Where each control is: the left column beside the lists, each tab row above its list.
TEST_F(LayoutTest, ControlsKeepTheirArrangement)
{
    // Positions are mapped into window coordinates so widgets with different parents can be
    // compared.
    const auto place = [this](const char* name) {
        QWidget* widget = dialog->findChild<QWidget*>(name);
        return QRect(widget->mapTo(dialog.get(), QPoint(0, 0)), widget->size());
    };
    const QRect upper = place("upperList");
    const QRect lower = place("lowerList");
    for (const char* leftSide : {"captionEdit", "kindButton4", "mechanismPicture", "inertiaButton", "countEdit"})
        EXPECT_LE(place(leftSide).right(), upper.left()) << leftSide;
    // The left column runs top to bottom: caption, kind buttons, save button, count.
    EXPECT_LT(place("captionEdit").bottom(), place("kindButton1").top());
    EXPECT_LT(place("kindButton1").bottom(), place("saveButton").top());
    EXPECT_LT(place("saveButton").bottom(), place("countEdit").top());
    for (const char* upperTab : {"parameterTabButton", "catalogueTabButton", "densityTabButton"})
        EXPECT_LE(place(upperTab).bottom(), upper.top()) << upperTab;
    for (const char* lowerTab : {"resultsTabButton", "motionTabButton", "calculateButton", "exportButton"}) {
        // The lower tab row lies between the bottom of the upper list and the top of the lower
        // list.
        EXPECT_GE(place(lowerTab).top(), upper.bottom()) << lowerTab;
        EXPECT_LE(place(lowerTab).bottom(), lower.top()) << lowerTab;
    }
    EXPECT_LT(place("motionTabButton").right(), place("calculateButton").left());
}

// A longer text (another language, a larger font) widens its control instead of being cut.
TEST_F(LayoutTest, ALongerTextWidensItsControl)
{
    auto* tab = dialog->findChild<QPushButton*>("parameterTabButton");
    auto* files = dialog->findChild<QPushButton*>("inertiaButton");
    // Both texts are replaced by longer ones; the layout must then give each button room for its
    // text and its size hint.
    tab->setText(QStringLiteral("Parameters entered by the user"));
    files->setText(QStringLiteral("Inertia calculator"));
    QApplication::processEvents();
    for (QPushButton* button : {tab, files}) {
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
            << button->text().toStdString();
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    EXPECT_LT(tab->geometry().right(), dialog->findChild<QPushButton*>("catalogueTabButton")->geometry().left())
        << "the next tab makes way";
}

using KeyTest = MainWindowTest;

TEST_F(KeyTest, EnterAndEscapeDoNothingAnywhere)
{
    // The keys are first sent to the window itself, which must still be visible afterwards.
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    for (const Qt::Key key : keys)
        QTest::keyClick(dialog.get(), key);
    EXPECT_TRUE(dialog->isVisible());

    // Sent to an open value edit box, the keys leave it open with its typed text.
    typeIntoValueCell(2, "12");
    for (const Qt::Key key : keys)
        QTest::keyClick(valueEdit(), key);
    ASSERT_NE(valueEdit(), nullptr);
    EXPECT_EQ(valueEdit()->text(), "12");

    // Column 2 holds the unit, whose editable combo accepts typed text.
    clickCell(1, 2);
    QComboBox* combo = cellCombo();
    ASSERT_NE(combo, nullptr);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "m/h");
    for (const Qt::Key key : keys) {
        QTest::keyClick(combo->view(), key);
        QTest::keyClick(combo->lineEdit(), key);
    }
    EXPECT_EQ(cellCombo(), combo);
    // Four entries means Enter did not insert the typed "m/h" as a new entry.
    EXPECT_EQ(combo->count(), 4) << "Enter adds nothing to the list";
    EXPECT_EQ(combo->currentText(), "m/h");
    // The drop-down is closed so TearDown finds no popup left open.
    combo->hidePopup();
    EXPECT_TRUE(dialog->isVisible());
}

using ReplaceJrTest = MainWindowTest;

TEST_F(ReplaceJrTest, TheValueLandsInTheJrRowOfEachKind)
{
    for (const MechanismKind kind : kAllKinds) {
        SCOPED_TRACE(kindNumber(kind));
        clickKind(kind);
        // The catalogue tab is shown first, so replaceJr must bring the parameter table back.
        press("catalogueTabButton");
        const int jrRow = reducerInertiaRow(kind);
        const ParameterSet stored = storedSet(databasePath, kind);

        dialog->replaceJr(0.00012);
        EXPECT_EQ(contentOf(upperList()).columns, parameterTable(kind, stored).columns) << "the parameter table is back";
        EXPECT_EQ(upperCell(jrRow, 1), "0.00012");
        EXPECT_EQ(upperCell(jrRow, 2), "kg*m^2") << "the calculator's unit comes with its value";
        // The expected set equals the stored one except for the JR row's value and unit.
        ParameterSet expected = stored;
        expected.at(jrRow).value = 0.00012;
        expected.at(jrRow).unit = "kg*m^2";
        EXPECT_EQ(dialog->parameterSet(), expected);
    }
}

TEST_F(ReplaceJrTest, WithoutARowNamedJrOnlyTheCellChangesUntilTheNextReadBack)
{
    TestDatabase database(shippedDatabaseSql());
    // Renames JR in the ball screw's parameter table to JX, so no row is named JR.
    database.exec("UPDATE SYS_USERSET_MODE1 SET name = 'JX' WHERE name = 'JR';");
    openWindow(database.path(), SERVOSEL_BINARY_DIR);
    const ParameterSet stored = dialog->parameterSet();

    // Only the cell in row 15 changes; the parameter set stays as it was until the table is read
    // back.
    dialog->replaceJr(0.5);
    EXPECT_EQ(upperCell(15, 1), "0.5");
    EXPECT_EQ(dialog->parameterSet(), stored);
    // Clicking another cell reads the table back, and the parameter set then holds the new value
    // and unit.
    clickCell(0, 0);
    EXPECT_EQ(dialog->parameterSet().at(15).value, 0.5);
    EXPECT_EQ(dialog->parameterSet().at(15).unit, "kg*m^2");
}

TEST_F(ReplaceJrTest, TheCalculatorOpensModallyAndWritesBackThroughItsSignal)
{
    bool opened = false;
    QPointer<InertiaCalculatorDialog> calculator;
    // press blocks while the modal calculator runs, so this zero-delay timer fires inside its
    // event loop. It records the active modal widget, emits the write-back signal and closes the
    // dialog so press can return.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        calculator = qobject_cast<InertiaCalculatorDialog*>(modal);
        opened = calculator != nullptr && calculator->parentWidget() == dialog.get();
        if (calculator)
            emit calculator->replaceJr(0.25);
        if (modal)
            modal->close();
    });
    press("inertiaButton");
    EXPECT_TRUE(opened) << "the calculator runs modally over the window";
    // A QPointer becomes null once its object is destroyed.
    EXPECT_TRUE(calculator.isNull()) << "and is destroyed when it closes";
    EXPECT_TRUE(dialog->findChildren<InertiaCalculatorDialog*>().isEmpty());
    // The value lands in row 15, the JR row of the ball screw loaded at start.
    EXPECT_EQ(upperCell(15, 1), "0.25");
    EXPECT_EQ(dialog->parameterSet().at(15).value, 0.25);
}

} // namespace
} // namespace servosel::test
