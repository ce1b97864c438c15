/*
 * GUI tests of InertiaCalculatorDialog that drive it the way a user does, through the clicking and
 * typing helpers of CalculatorDriver, over a database built from kShapeTables. Before each test
 * the fixture opens a fresh dialog and waits for it to become the active window, since keys and
 * clicks reach the focused widget. messages records each message the dialog shows, and the tests
 * take or check it. Widgets are found by object name, so the tests depend on names such as
 * massList, formulaBox and computeMassButton. The checks read list cells, result-box texts and the
 * replaceJr signal.
 */
#include "app/calculator/InertiaCalculatorDialog.h"

#include "CalculatorDriver.h"
#include "data/MotorCatalogue.h"
#include "data/NumberText.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "RecordingMessages.h"
#include "TestDatabase.h"
#include "widgets/TableContentView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Failure messages show the texts, not their UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace servosel {
namespace {

using test::clickCell;
using test::openCombo;
using test::openEdit;
using test::pickFromList;
using test::typeValue;

// Defaults that differ from the numbers the tests type, so a computation that ignored the
// typed cells would show.
constexpr const char* kShapeTables = R"sql(
CREATE TABLE MSGWINDOW_TABLE_A1 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_A1 VALUES (2, 'm', 'x', 'e0'), (7800, 'kg/m^3', 'x', 'e1'), (0.1, 'm', 'x', 'e2');
CREATE TABLE MSGWINDOW_TABLE_A2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_A2 VALUES (9, 'kg', 'x', 'e0');
CREATE TABLE MSGWINDOW_TABLE_C1 (value REAL, unit TEXT, description TEXT, extra TEXT);
CREATE TABLE MSGWINDOW_TABLE_C2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_C2 VALUES (1, 'm', 'x', ''), (1000, 'kg/m^3', 'x', ''), (1, 'm', 'x', '');
CREATE TABLE MSGWINDOW_TABLE_D1 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_D1 VALUES (1000, 'kg/m^3', 'x', ''), (1, 'm', 'x', ''), (2, 'm', 'x', ''), (1, 'm', 'x', '');
CREATE TABLE MSGWINDOW_TABLE_D2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_D2 VALUES (5, 'kg', 'x', ''), (6, 'kg', 'x', '');
CREATE TABLE MSGWINDOW_TABLE_E1 (value REAL, unit TEXT, description TEXT, extra TEXT);
CREATE TABLE MSGWINDOW_TABLE_E2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_E2 VALUES (1, 'm', 'x', ''), (1000, 'kg/m^3', 'x', ''), (1, 'm', 'x', ''), (1, 'm', 'x', '');
CREATE TABLE MSGWINDOW_TABLE_F1 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_F1 VALUES (1000, 'kg/m^3', 'x', ''), (1, 'm', 'x', ''), (2, 'm', 'x', ''), (1, 'm', 'x', '');
CREATE TABLE MSGWINDOW_TABLE_F2 (value REAL, unit TEXT, description TEXT, extra TEXT);
INSERT INTO MSGWINDOW_TABLE_F2 VALUES (20, '', 'x', ''), (60, '', 'x', ''), (5, 'kg', 'x', ''), (6, 'kg', 'x', '');
)sql";

// Wraps UTF-8 text from a std::string_view, passing the length because a view need not end in a
// terminator.
QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class InertiaDialogTest : public ::testing::Test {
protected:
    // SERVOSEL_BINARY_DIR is passed as the program folder; the picture test reopens the dialog
    // with a folder of its own.
    void SetUp() override { open(SERVOSEL_BINARY_DIR); }

    // Replaces any open dialog. The wait for the active window must finish before clicks and key
    // presses, which go to the focused widget.
    void open(const std::string& executableDir)
    {
        dialog = std::make_unique<InertiaCalculatorDialog>(database.path(), executableDir, messages);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        // A missing widget is recorded as a non-fatal failure, and null is returned.
        auto* widget = dialog->findChild<Widget*>(name);
        if (!widget)
            ADD_FAILURE() << "no widget " << name;
        return widget;
    }

    TableContentView* massList() const { return child<TableContentView>("massList"); }
    TableContentView* inertiaList() const { return child<TableContentView>("inertiaList"); }
    QString boxText(const char* name) const { return child<QLabel>(name)->text(); }
    // Column 1 is the value column, the one the editors open on.
    static QString cell(TableContentView* list, int row, int column = 1) { return list->cellText(row, column); }
    void press(const char* button) const { QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton); }

    void pickShape(int shape) const { test::pickShape(child<QComboBox>("shapeSelector"), shape); }

    // These are declared before dialog, so the database and the message recorder are built before
    // the dialog that uses them and destroyed after it.
    test::TestDatabase database{kShapeTables};
    test::RecordingMessages messages;
    std::unique_ptr<InertiaCalculatorDialog> dialog;
};

TEST_F(InertiaDialogTest, OpensOnShapeOneWithTheOpeningFormulaUntilAShapeIsPicked)
{
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("惯量计算:JS"));
    auto* selector = child<QComboBox>("shapeSelector");
    EXPECT_FALSE(selector->isEditable());
    ASSERT_EQ(selector->count(), 7);
    EXPECT_EQ(selector->itemText(6), "7");
    EXPECT_EQ(selector->currentText(), "1");
    EXPECT_EQ(boxText("formulaBox"), qt(kInitialFormulaText));

    // Shape 1's mass list holds A1's three rows. Column 0 holds the symbol, 1 the value, 2 the
    // unit, 3 a fixed label in place of A1's "x", and 4 the extra text.
    ASSERT_EQ(massList()->rowCount(), 3);
    EXPECT_EQ(massList()->columnTitle(1), QString::fromUtf8("参数值"));
    // Each column starts at its width, wider where its title or a text needs the room.
    for (TableContentView* list : {massList(), inertiaList()}) {
        const auto columns = shapeListColumns();
        for (int column = 0; column < list->columnCount(); ++column) {
            const int width = list->columnWidth(column);
            EXPECT_GE(width, columns[static_cast<std::size_t>(column)].width);
            EXPECT_GT(width, list->horizontalHeader()->fontMetrics().horizontalAdvance(
                                 list->columnTitle(column)));
            for (int row = 0; row < list->rowCount(); ++row)
                EXPECT_GT(width, list->fontMetrics().horizontalAdvance(list->cellText(row, column)))
                    << list->cellText(row, column).toStdString();
        }
    }
    EXPECT_EQ(cell(massList(), 1, 0), QString::fromUtf8("ρ"));
    EXPECT_EQ(cell(massList(), 1), "7800");
    EXPECT_EQ(cell(massList(), 2, 2), "m");
    EXPECT_EQ(cell(massList(), 0, 3), QString::fromUtf8("长度"));
    EXPECT_EQ(cell(massList(), 2, 4), "e2");
    // The inertia list holds A2's single mass row, with default 9.
    ASSERT_EQ(inertiaList()->rowCount(), 1);
    EXPECT_EQ(cell(inertiaList(), 0), "9");

    // Picking shape 1, though it is already selected, replaces the opening formula with the
    // shape's own.
    pickShape(1);
    EXPECT_EQ(boxText("formulaBox"), qt(shapeSpec(InertiaShape::SolidCylinder).formula));
}

TEST_F(InertiaDialogTest, ShowsThePictureOfTheShapeFromTheDataFolderBesideTheProgram)
{
    // The working folder is empty, so the picture can only come from Data beside the program
    // folder given to open. Only 5.bmp exists, and the opening shape is expected to show it at 64
    // × 48.
    test::TempFolder workingFolder;
    const test::ScopedWorkingDirectory noDataHere(workingFolder.path());
    test::TempFolder programFolder;
    std::filesystem::create_directory(programFolder.path() / "Data");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QString::fromStdString((programFolder.path() / "Data" / "5.bmp").string()), "BMP"));
    open(programFolder.path().string());

    auto* frame = child<QLabel>("shapePicture");
    EXPECT_EQ(frame->pixmap().size(), QSize(64, 48));
    pickShape(4); // its picture is missing: the frame is left empty
    EXPECT_TRUE(frame->pixmap().isNull());
}

TEST_F(InertiaDialogTest, ComputesTheMassAndTheInertiaOfTheTypedValues)
{
    // Shape 1: the inertia comes from the mass as the cell shows it (61.6538), so 0.0770673.
    typeValue(massList(), 0, "1");
    typeValue(massList(), 1, "7850");
    typeValue(massList(), 2, "0.05"); // still open when the button reads the list
    press("computeMassButton");
    EXPECT_EQ(cell(inertiaList(), 0), "61.6538");
    EXPECT_EQ(boxText("massResultBox"), QString::fromUtf8("质量计算结果：\nm=61.6538 kg"));
    // Pressing a compute button commits and closes the open editor.
    EXPECT_EQ(openEdit(massList()), nullptr);
    press("computeInertiaButton");
    EXPECT_EQ(boxText("inertiaResultBox"), QString::fromUtf8("惯量计算结果：\nI=0.0770673 kg·m²"));

    // Shape 4: "计算惯量" computes the masses first and writes them into the inertia list.
    pickShape(4);
    // Picking a shape clears the inertia result box.
    EXPECT_EQ(boxText("inertiaResultBox"), "");
    typeValue(massList(), 0, "7850");
    typeValue(massList(), 1, "0.04");
    typeValue(massList(), 2, "0.12");
    typeValue(massList(), 3, "0.02");
    press("computeInertiaButton");
    EXPECT_EQ(cell(inertiaList(), 0), "0.197292");
    EXPECT_EQ(cell(inertiaList(), 1), "1.77563");
    EXPECT_EQ(boxText("massResultBox"), QString::fromUtf8("质量计算结果：\nm1=0.197292 kg\nm2=1.77563 kg"));
    // The expected values trace as follows: I1 = 0.04² × 0.197292 / 8 = 3.94584e-05 and I2 = 0.12²
    // × 1.77563 / 8 = 0.00319613. Then I = (0.04 / 0.12)² × I2 + I1 = 0.000394584.
    EXPECT_EQ(boxText("inertiaResultBox"),
              QString::fromUtf8("惯量计算结果：\nI1=3.94584e-05 kg·m²\nI2=0.00319613 kg·m²\nI=0.000394584 kg·m²"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InertiaDialogTest, ConeAndFrustumHaveNoMassListAndComputeFromTheInertiaList)
{
    // Shapes 3 and 5 are the cone and the frustum. Their values L, ρ and R0, plus R1 for the
    // frustum, are typed into the inertia list.
    for (const int shape : {3, 5}) {
        SCOPED_TRACE(shape);
        pickShape(shape);
        EXPECT_EQ(massList()->rowCount(), 0);
        typeValue(inertiaList(), 0, "0.2");
        typeValue(inertiaList(), 1, "7850");
        if (shape == 5) {
            // R1 = 0 turns the frustum into the cone, so both shapes expect the same I.
            typeValue(inertiaList(), 3, "0");
            clickCell(inertiaList(), 4, 1); // below the last row: commits
            ASSERT_EQ(openEdit(inertiaList()), nullptr);
        }
        // R0 is typed last so that its editor is still open when the buttons are pressed.
        typeValue(inertiaList(), 2, "0.05");

        // Nothing to compute: no text, and the open editor is left as it is.
        press("computeMassButton");
        EXPECT_EQ(boxText("massResultBox"), "");
        ASSERT_NE(openEdit(inertiaList()), nullptr);
        EXPECT_TRUE(messages.shown.empty());

        // The inertia button does commit that editor: the result uses R0 = 0.05.
        press("computeInertiaButton");
        EXPECT_EQ(boxText("inertiaResultBox"), QString::fromUtf8("惯量计算结果：\nI=0.00308269 kg·m²"));
        EXPECT_EQ(boxText("massResultBox"), "");
    }
}

TEST_F(InertiaDialogTest, MassKnownUsesTheTypedMassesUntilUnticked)
{
    pickShape(4);
    typeValue(massList(), 0, "7850");
    typeValue(massList(), 1, "0.04");
    typeValue(massList(), 2, "0.12");
    typeValue(massList(), 3, "0.02");
    // The masses computed here must come back when the box is unticked later.
    press("computeMassButton");
    ASSERT_FALSE(boxText("massResultBox").isEmpty());

    auto* massKnown = child<QCheckBox>("massKnownCheck");
    QTest::mouseClick(massKnown, Qt::LeftButton);
    ASSERT_TRUE(massKnown->isChecked());
    // Ticking shows 0 for both masses, not D2's defaults 5 and 6, and clears the mass box.
    EXPECT_EQ(cell(inertiaList(), 0), "0");
    EXPECT_EQ(cell(inertiaList(), 1), "0");
    EXPECT_EQ(boxText("massResultBox"), "");

    // I1 = 0.04² × 1 / 8, I2 = 0.12² × 2 / 8, I = (0.04 / 0.12)² × I2 + I1.
    typeValue(inertiaList(), 0, "1");
    typeValue(inertiaList(), 1, "2");
    press("computeInertiaButton");
    // The trace is 0.04² × 1 / 8 = 0.0002 and 0.12² × 2 / 8 = 0.0036. Then (1/3)² × 0.0036 +
    // 0.0002 = 0.0006.
    EXPECT_EQ(boxText("inertiaResultBox"), QString::fromUtf8("惯量计算结果：\nI1=0.0002 kg·m²\nI2=0.0036 kg·m²\nI=0.0006 kg·m²"));
    EXPECT_EQ(boxText("massResultBox"), "");

    // With the box ticked, the mass button only shows the refusal; the typed masses and the empty
    // mass box stay as they are.
    press("computeMassButton");
    EXPECT_EQ(messages.take(), std::vector<std::string>{std::string(kMassKnownRefusal)});
    EXPECT_EQ(cell(inertiaList(), 0), "1");
    EXPECT_EQ(boxText("massResultBox"), "");

    // Unticking recomputes the masses from the mass list, which still holds the values typed
    // above.
    QTest::mouseClick(massKnown, Qt::LeftButton);
    EXPECT_FALSE(massKnown->isChecked());
    EXPECT_EQ(cell(inertiaList(), 0), "0.197292");
    EXPECT_EQ(cell(inertiaList(), 1), "1.77563");
    EXPECT_EQ(boxText("massResultBox"), QString::fromUtf8("质量计算结果：\nm1=0.197292 kg\nm2=1.77563 kg"));
    EXPECT_TRUE(messages.shown.empty());
}

// What an open editor holds belongs to the lists that "撤销" or another shape refills.
TEST_F(InertiaDialogTest, UndoAndAShapeChangeReloadTheDefaultsAndDropOpenEditors)
{
    // A result is made first so that the undo can be seen to clear it.
    press("computeInertiaButton");
    ASSERT_FALSE(boxText("inertiaResultBox").isEmpty());
    // Mass known is ticked before the undo and must still be ticked afterwards, so the next
    // computation uses the mass in the inertia list.
    QTest::mouseClick(child<QCheckBox>("massKnownCheck"), Qt::LeftButton);
    typeValue(inertiaList(), 0, "4");
    typeValue(massList(), 2, "0.5");

    // Undo refills both lists from A1 and A2, closes the editors, empties both boxes and shows
    // shape 1's formula.
    press("undoButton");
    EXPECT_EQ(cell(massList(), 2), "0.1");
    EXPECT_EQ(cell(inertiaList(), 0), "9");
    EXPECT_EQ(openEdit(massList()), nullptr);
    EXPECT_EQ(openEdit(inertiaList()), nullptr);
    EXPECT_EQ(boxText("massResultBox"), "");
    EXPECT_EQ(boxText("inertiaResultBox"), "");
    EXPECT_EQ(boxText("formulaBox"), qt(shapeSpec(InertiaShape::SolidCylinder).formula));
    EXPECT_TRUE(child<QCheckBox>("massKnownCheck")->isChecked());

    // The next computation takes the defaults: m = 9 kg, R = 0.1 m, I = mR²/2 = 0.045 kg·m².
    press("computeInertiaButton");
    EXPECT_EQ(boxText("inertiaResultBox"), QString::fromUtf8("惯量计算结果：\nI=0.045 kg·m²"));

    // Another shape shows its own defaults, whatever row an editor was open on.
    pickShape(4);
    // Shape 4's defaults from D2 are kept here to compare against after each round.
    const QString defaults[] = {cell(inertiaList(), 0), cell(inertiaList(), 1)};
    // Row 0 exists in shape 4's two-row list and row 3 does not. In either case, the editor opened
    // under shape 6 must be gone after the switch.
    for (const int row : {0, 3}) {
        SCOPED_TRACE(row);
        pickShape(6);
        typeValue(inertiaList(), row, "8");
        pickShape(4);
        EXPECT_EQ(inertiaList()->rowCount(), 2);
        EXPECT_EQ(openEdit(inertiaList()), nullptr);
        EXPECT_EQ(cell(inertiaList(), 0), defaults[0]);
        EXPECT_EQ(cell(inertiaList(), 1), defaults[1]);
    }
    // The list holds D2's defaults, here its second mass of 6.
    EXPECT_EQ(cell(inertiaList(), 1), "6");
}

TEST_F(InertiaDialogTest, EachListKeepsItsOwnEditorOnTheValueColumnOnly)
{
    clickCell(massList(), 0, 1);
    QLineEdit* edit = openEdit(massList());
    ASSERT_NE(edit, nullptr);
    // The editor opens focused with the caret at the end, so typing appends to the text.
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    QTest::keyClicks(edit, "5"); // appended at the caret: "2" becomes "25"

    clickCell(inertiaList(), 0, 1);
    ASSERT_NE(openEdit(inertiaList()), nullptr);
    EXPECT_NE(openEdit(massList()), nullptr) << "a click on one list commits only that list";

    // A click on any column other than the value column commits the open editor and opens nothing.
    for (const int column : {0, 2, 3, 4}) {
        SCOPED_TRACE(column);
        clickCell(massList(), 0, 1);
        clickCell(massList(), 1, column);
        EXPECT_EQ(openEdit(massList()), nullptr);
        EXPECT_EQ(openCombo(massList()), nullptr);
    }
    // The appended text survives those commits.
    EXPECT_EQ(cell(massList(), 0), "25");
}

TEST_F(InertiaDialogTest, DensityRowOffersTheMaterialsAndComputesWithTheDensityOfTheEntry)
{
    typeValue(massList(), 0, "1");
    typeValue(massList(), 2, "0.05");
    // The density row opens a combo box, already dropped down, in place of the plain editor.
    clickCell(massList(), 1, 1);
    QComboBox* combo = openCombo(massList());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(openEdit(massList()), nullptr);
    ASSERT_EQ(combo->count(), static_cast<int>(materialList().size()));
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(combo->itemText(i), qt(materialList()[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(combo->view()->isVisible()) << "the list is dropped down";

    // The entry is picked with keys, at the index where its text is found.
    pickFromList(combo, combo->findText(QString::fromUtf8("铁(Fe)7870")));
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("铁(Fe)7870"));

    // The cell keeps the entry text. The mass must equal the mass from typing the number 7870 and
    // must differ from the 61.6538 that 7850 gives.
    press("computeMassButton");
    EXPECT_EQ(cell(massList(), 1), QString::fromUtf8("铁(Fe)7870"));
    const QString fromEntry = cell(inertiaList(), 0);

    typeValue(massList(), 1, "7870");
    press("computeMassButton");
    EXPECT_EQ(fromEntry, cell(inertiaList(), 0));
    EXPECT_NE(fromEntry, "61.6538") << "the density of the entry, not of steel";

    // The list opens on the material whose density the cell holds.
    clickCell(massList(), 1, 1);
    ASSERT_NE(openCombo(massList()), nullptr);
    // The list should open at index 11 for a cell holding 7870, both as the combo's current index
    // and as the highlighted row of its view, while the edit field shows the cell text.
    EXPECT_EQ(openCombo(massList())->currentIndex(), 11);
    EXPECT_EQ(openCombo(massList())->view()->currentIndex().row(), 11);
    EXPECT_EQ(openCombo(massList())->currentText(), "7870") << "the field shows the cell";
    // The popup is closed so that no dropped-down list is left open when the test ends.
    openCombo(massList())->hidePopup();
}

TEST_F(InertiaDialogTest, ReplaceJrSendsTheInertiaWhileTheCalculatorStaysOpen)
{
    pickShape(3);
    typeValue(inertiaList(), 0, "0.2");
    typeValue(inertiaList(), 1, "7850");
    typeValue(inertiaList(), 2, "0.05");

    std::vector<double> sent;
    QString boxWhenSent;
    // The handler reads the result box at the moment the signal arrives, which shows the box is
    // filled before replaceJr is sent.
    QObject::connect(dialog.get(), &InertiaCalculatorDialog::replaceJr, dialog.get(), [&](double value) {
        sent.push_back(value);
        boxWhenSent = boxText("inertiaResultBox");
    });
    // No compute button is pressed, so the replace button computes the inertia itself.
    press("replaceJrButton");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(formatNumber(sent[0]), "0.00308269");
    EXPECT_EQ(boxWhenSent, QString::fromUtf8("惯量计算结果：\nI=0.00308269 kg·m²"));
    // Sending the value does not close the dialog.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(InertiaDialogTest, AValueNoBodyHasIsRefusedWhereTypedAndAnImpossibleResultIsNotSent)
{
    // Shape 1's defaults: L = 2, ρ = 7800, R0 = 0.1. A negative length and an overflowing
    // radius are refused one by one, and the mass comes from the values kept: π·0.1²·2·7800.
    typeValue(massList(), 0, "-1");
    // 1e309 is beyond the range of a double and is refused just as the negative length is.
    typeValue(massList(), 2, "1e309");
    press("computeMassButton");
    EXPECT_EQ(messages.take(), (std::vector<std::string>{
                                   "编辑框中输入的值超出范围（L 的取值范围：> 0），已保留原值！",
                                   "编辑框中输入的值超出范围（R0 的取值范围：> 0），已保留原值！"}));
    EXPECT_EQ(cell(massList(), 0), "2");
    EXPECT_EQ(cell(massList(), 2), "0.1");
    EXPECT_EQ(boxText("massResultBox"), QString::fromUtf8("质量计算结果：\nm=490.088 kg"));

    // Each value is possible, their product is not: no inertia goes to the main window.
    typeValue(massList(), 0, "1e200");
    typeValue(massList(), 2, "1e200");
    QSignalSpy sent(dialog.get(), &InertiaCalculatorDialog::replaceJr);
    // L = R0 = 1e200 passes each range check, but R0² alone exceeds the largest double, so the
    // result is not finite. No signal goes out, the box says why, and no message pops up.
    press("replaceJrButton");
    EXPECT_EQ(sent.count(), 0);
    EXPECT_EQ(boxText("inertiaResultBox"),
              QString::fromUtf8("惯量计算结果：\nI 无法算出：结果不是有限的非负数，请检查输入的尺寸与密度"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InertiaDialogTest, EnterAndEscapeDoNothingAndOnlyTheCloseCommandCloses)
{
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    clickCell(massList(), 0, 1);
    QLineEdit* edit = openEdit(massList());
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "5");
    // Each key goes both to the open editor and to the dialog itself.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(edit, key);
        QTest::keyClick(dialog.get(), key);
    }
    // The same editor is still open with its text, so no key committed, cancelled or closed
    // anything.
    EXPECT_EQ(openEdit(massList()), edit);
    EXPECT_EQ(edit->text(), "25");
    clickCell(massList(), 1, 1);
    QComboBox* combo = openCombo(massList());
    ASSERT_NE(combo, nullptr);
    combo->hidePopup();
    // Enter in the combo's field must not add the typed text as a new entry.
    QTest::keyClicks(combo->lineEdit(), "x");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(openCombo(massList()), combo);
    EXPECT_EQ(combo->count(), static_cast<int>(materialList().size())) << "Enter added no entry";

    auto* computeMass = child<QPushButton>("computeMassButton");
    computeMass->setFocus();
    // Return on the focused compute button does not press it, so the mass box stays empty.
    QTest::keyClick(computeMass, Qt::Key_Return);
    EXPECT_EQ(boxText("massResultBox"), "");
    // reject, which Escape calls on a plain QDialog, neither hides this dialog nor emits finished.
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(finished.count(), 0);

    // close is the only way out: it succeeds, hides the dialog and emits finished once.
    EXPECT_TRUE(dialog->close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
} // namespace servosel
