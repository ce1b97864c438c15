// Editing the parameter table in place: which click opens which editor, how an editor is
// committed, and how the table is read back into the window's set after every click.
#include "MainWindowDriver.h"

#include "appcore/ParameterEditing.h"
#include "data/MotorCatalogue.h"
#include "TestDatabase.h"
#include "presentation/ParameterTable.h"

#include <QPointer>
#include <QTest>

namespace servosel::test {
namespace {

using ParameterTableTest = MainWindowTest;

// The combo's items in their order, as UTF-8 strings comparable with toStrings.
std::vector<std::string> entriesOf(const QComboBox& combo)
{
    std::vector<std::string> entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.push_back(combo.itemText(i).toStdString());
    return entries;
}

// Copies views into owning strings, so expected entries compare directly with entriesOf.
std::vector<std::string> toStrings(std::span<const std::string_view> texts) { return {texts.begin(), texts.end()}; }

// One clicked cell, the editor it must open, and for combos the entries in their order.
struct EditorCase {
    MechanismKind kind;
    int row;
    int column;
    CellEditor expected;
    std::vector<std::string> entries;
};

TEST_F(ParameterTableTest, EachClickOpensTheEditorOfItsCell)
{
    // The conveyor's unit lists show that a one-entry list, such as "°" or " ", still gets a
    // combo.
    const std::vector<EditorCase> cases{
        {MechanismKind::BallScrew, 2, 1, CellEditor::ValueEdit, {}},
        {MechanismKind::BallScrew, 4, 1, CellEditor::MaterialCombo, toStrings(materialList())},
        {MechanismKind::RackPinion, 4, 1, CellEditor::MaterialCombo, toStrings(materialList())},
        {MechanismKind::BallScrew, 4, 2, CellEditor::None, {}},
        {MechanismKind::Roller, 4, 1, CellEditor::ValueEdit, {}},
        {MechanismKind::Conveyor, 4, 1, CellEditor::ValueEdit, {}},
        {MechanismKind::BallScrew, 1, 2, CellEditor::UnitCombo, {"m/min", "m/sec", "cm/min", "cm/sec"}},
        {MechanismKind::Roller, 15, 2, CellEditor::UnitCombo, {"kg*m^2", "kg*cm^2"}},
        {MechanismKind::Conveyor, 3, 2, CellEditor::UnitCombo, {"°"}},
        {MechanismKind::Conveyor, 16, 2, CellEditor::UnitCombo, {" "}},
        {MechanismKind::BallScrew, 2, 0, CellEditor::None, {}},
        {MechanismKind::BallScrew, 2, 3, CellEditor::None, {}},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kindNumber(c.kind) << " cell " << c.row << "," << c.column);
        // Each case opens a fresh main window, so an earlier case's editor or edits cannot carry
        // over.
        openWindow(shippedDatabasePath(), SERVOSEL_BINARY_DIR);
        clickKind(c.kind);
        // The cell's text is read before the click, as the text the editor must start with.
        const QString cell = upperCell(c.row, c.column);
        clickCell(c.row, c.column);
        // Stays null for CellEditor::None, which skips the geometry check below.
        QWidget* editor = nullptr;
        switch (c.expected) {
        case CellEditor::None:
            EXPECT_EQ(valueEdit(), nullptr);
            EXPECT_EQ(cellCombo(), nullptr);
            break;
        case CellEditor::ValueEdit:
            ASSERT_NE(valueEdit(), nullptr);
            EXPECT_EQ(cellCombo(), nullptr);
            EXPECT_EQ(valueEdit()->text(), cell);
            EXPECT_TRUE(valueEdit()->hasFocus());
            editor = valueEdit();
            break;
        case CellEditor::UnitCombo:
        case CellEditor::MaterialCombo:
            ASSERT_NE(cellCombo(), nullptr);
            EXPECT_EQ(valueEdit(), nullptr);
            EXPECT_EQ(entriesOf(*cellCombo()), c.entries);
            EXPECT_EQ(cellCombo()->currentText(), cell);
            // The list drops down as soon as the combo opens.
            EXPECT_TRUE(cellCombo()->view()->isVisible()) << "the list drops down on opening";
            // The popup is closed so it does not catch the clicks that follow.
            cellCombo()->hidePopup();
            editor = cellCombo();
            break;
        }
        if (editor != nullptr) {
            // The editor's rectangle must lie inside the rectangle the list gives for the clicked
            // cell.
            const QRect cellRect = upperList().visualRect(upperList().model()->index(c.row, c.column));
            EXPECT_TRUE(cellRect.contains(editor->geometry())) << "the editor lies over its cell";
        }
        // A click alone changes nothing, but for the conveyor's angle unit: the table shows "°"
        // there, and the set takes what the table shows.
        ParameterSet expected = storedSet(databasePath, c.kind);
        if (c.kind == MechanismKind::Conveyor)
            expected.at(3).unit = "°";
        EXPECT_EQ(dialog->parameterSet(), expected);
        // take() empties the collected messages, so each case starts with none.
        EXPECT_TRUE(messages.take().empty());
    }
}

struct ValueCase {
    const char* typed;
    double stored;
};

TEST_F(ParameterTableTest, ValueTextsAreStoredAsTyped)
{
    const std::vector<ValueCase> cases{
        {"2.5e-3", 0.0025}, {"-5", -5.0}, {"600", 600.0}, {"e", 0.0}, {"--", 0.0}, {"5-", 5.0}, {"", 0.0},
    };
    // Row 3 is the external force F, which takes any finite number, helping or resisting.
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The typed text stays in the open editor, and clicking row 2 commits it.
        typeIntoValueCell(3, QString::fromUtf8(c.typed));
        clickCell(2, 1);
        EXPECT_EQ(upperCell(3, 1), QString::fromUtf8(c.typed)) << "the cell keeps the typed text";
        // DOUBLE_EQ allows last-bit differences in the parsed value, such as 0.0025.
        EXPECT_DOUBLE_EQ(dialog->parameterSet().at(3).value, c.stored);
        EXPECT_TRUE(messages.take().empty());
    }
}

TEST_F(ParameterTableTest, AValueOutsideItsRowsRangeBringsTheRangeAndKeepsTheOldValue)
{
    // Row 2 is the stroke S (greater than 0), row 6 the efficiency η (above 0, at most 1).
    const double oldStroke = dialog->parameterSet().at(2).value;
    const double oldEfficiency = dialog->parameterSet().at(6).value;
    typeIntoValueCell(2, "-5");
    clickCell(3, 1);
    // The message names the row's symbol and its allowed range.
    EXPECT_EQ(messages.take(), std::vector<std::string>{"编辑框中输入的值超出范围（S 的取值范围：> 0），已保留原值！"});
    EXPECT_EQ(dialog->parameterSet().at(2).value, oldStroke);
    // As for a text that is not a number, the cell keeps what was typed and says so again at
    // every read-back until corrected.
    typeIntoValueCell(6, "1.2");
    // 计算 reads the table back, which repeats the stroke's message, and the efficiency's follows in
    // row order.
    press("calculateButton");
    EXPECT_EQ(messages.take(), (std::vector<std::string>{"编辑框中输入的值超出范围（S 的取值范围：> 0），已保留原值！",
                                                         "编辑框中输入的值超出范围（η 的取值范围：(0, 1]），已保留原值！"}));
    EXPECT_EQ(dialog->parameterSet().at(6).value, oldEfficiency);
    // A non-empty count field shows the calculation still ran.
    EXPECT_FALSE(lineText("countEdit").isEmpty()) << "the run goes on with the old value";
}

TEST_F(ParameterTableTest, RejectedTextBringsTheMessageAtEveryReadBackUntilCorrected)
{
    const double oldValue = dialog->parameterSet().at(2).value;
    typeIntoValueCell(2, "abc");
    clickCell(3, 1);
    // A text that is not a number brings kInvalidValueMessage, and the cell keeps "abc".
    EXPECT_EQ(messages.take(), std::vector<std::string>{std::string(kInvalidValueMessage)});
    EXPECT_EQ(upperCell(2, 1), "abc");
    EXPECT_EQ(dialog->parameterSet().at(2).value, oldValue);

    // Even a click on a name cell reads the table back again.
    clickCell(0, 0);
    EXPECT_EQ(messages.take().size(), 1u) << "the next click reads the rejected cell back again";

    typeIntoValueCell(3, "x1");
    // Discards the message the click on row 3 raised for the still-rejected row 2.
    messages.take();
    clickCell(5, 1);
    EXPECT_EQ(messages.take().size(), 2u) << "one message per rejected cell";

    typeIntoValueCell(2, "7");
    typeIntoValueCell(3, "8");
    // Discards the messages raised while the editors were being corrected.
    messages.take();
    clickCell(5, 1);
    EXPECT_TRUE(messages.take().empty());
    EXPECT_EQ(dialog->parameterSet().at(2).value, 7.0);
    EXPECT_EQ(dialog->parameterSet().at(3).value, 8.0);
}

TEST_F(ParameterTableTest, SecondClickOnTheSameCellKeepsTheEditorAnotherCellCommitsIt)
{
    typeIntoValueCell(2, "12");
    // A QPointer turns null when its widget is destroyed, so the test can tell a kept editor from
    // a replaced one.
    QPointer<QLineEdit> first = valueEdit();
    clickCell(2, 1);
    ASSERT_EQ(valueEdit(), first.data()) << "the same edit box stays";
    EXPECT_EQ(first->text(), "12");
    EXPECT_TRUE(first->hasFocus());
    // Row 2 still equals the stored row, because a second click on the same cell commits nothing.
    EXPECT_EQ(dialog->parameterSet().at(2), storedSet(databasePath, MechanismKind::BallScrew).at(2))
        << "nothing is committed yet";

    clickCell(3, 1);
    EXPECT_TRUE(first.isNull()) << "the first edit box is destroyed";
    ASSERT_NE(valueEdit(), nullptr);
    EXPECT_EQ(valueEdit()->text(), upperCell(3, 1));
    EXPECT_EQ(upperCell(2, 1), "12");
    EXPECT_EQ(dialog->parameterSet().at(2).value, 12.0);

    // Clicking a unit cell commits the open value edit and opens that cell's combo.
    clickCell(3, 2);
    EXPECT_EQ(valueEdit(), nullptr) << "a unit cell commits the edit box";
    ASSERT_NE(cellCombo(), nullptr);
    QPointer<QComboBox> combo = cellCombo();
    combo->hidePopup();
    clickCell(3, 2);
    ASSERT_EQ(cellCombo(), combo.data()) << "the same combo stays";
    EXPECT_FALSE(combo->view()->isVisible()) << "a second click does not drop the list down again";
    // The list still has its one entry, so the second click did not add the entries again.
    EXPECT_EQ(combo->count(), 1) << "nor refill it";
}

TEST_F(ParameterTableTest, NameAndDescriptionClicksLeaveAnOpenEditorAlone)
{
    typeIntoValueCell(2, "99");
    clickCell(2, 0);
    // Clicks on the name and description columns neither commit nor close the open editor.
    clickCell(6, 3);
    ASSERT_NE(valueEdit(), nullptr);
    EXPECT_EQ(valueEdit()->text(), "99");
    // The set still equals the stored one, so nothing was committed.
    EXPECT_EQ(dialog->parameterSet(), storedSet(databasePath, MechanismKind::BallScrew));
}

TEST_F(ParameterTableTest, ChoicesOfTheCombosAreStored)
{
    const ParameterSet stored = storedSet(databasePath, MechanismKind::BallScrew);
    // After choosing the material, choosing the unit commits it, and the unit combo then stays
    // open.
    chooseInCombo(4, 1, "铜(Cu)8960");
    chooseInCombo(1, 2, "cm/sec");
    EXPECT_EQ(upperCell(4, 1), "铜(Cu)8960");
    EXPECT_EQ(dialog->parameterSet().at(4).value, 8960.0);
    // Choosing a material sets only the row's value and leaves its unit alone.
    EXPECT_EQ(dialog->parameterSet().at(4).unit, stored.at(4).unit);

    // Any text typed into a unit field is taken, as is.
    ASSERT_NE(cellCombo(), nullptr);
    cellCombo()->hidePopup();
    // selectAll() then typing replaces the combo's text with "dm/h".
    cellCombo()->lineEdit()->selectAll();
    QTest::keyClicks(cellCombo()->lineEdit(), "dm/h");
    // Clicking another cell commits the typed unit.
    clickCell(5, 1);
    EXPECT_EQ(upperCell(1, 2), "dm/h");
    EXPECT_EQ(dialog->parameterSet().at(1).unit, "dm/h");
    EXPECT_EQ(dialog->parameterSet().at(4).value, 8960.0) << "the material entry reads back without a message";
    EXPECT_TRUE(messages.take().empty());
}

TEST_F(ParameterTableTest, ClickBelowTheLastRowCommitsAndOpensNothing)
{
    // The lists grow with the window; a taller window leaves room below the last row.
    const int listHeight = upperList().height();
    // The window grows by 500 pixels, and qWait(0) processes the pending events so the lists can
    // grow with it.
    dialog->resize(dialog->width(), dialog->height() + 500);
    QTest::qWait(0);
    ASSERT_GT(upperList().height(), listHeight);

    typeIntoValueCell(2, "450");
    // A click in the empty space below the last row commits the edit box and opens nothing.
    clickBelowLastRow();
    EXPECT_EQ(valueEdit(), nullptr);
    EXPECT_EQ(cellCombo(), nullptr);
    EXPECT_EQ(dialog->parameterSet().at(2).value, 450.0);

    // The same click below the rows also commits a combo.
    chooseInCombo(2, 2, "cm");
    clickBelowLastRow();
    EXPECT_EQ(cellCombo(), nullptr);
    EXPECT_EQ(dialog->parameterSet().at(2).unit, "cm");
}

// What an open editor holds belongs to the table of the kind it was opened on.
TEST_F(ParameterTableTest, AKindChangeClosesOpenEditorsWithoutWritingThem)
{
    // The roller's stored set, which the set must equal after each kind change.
    const ParameterSet roller = storedSet(databasePath, MechanismKind::Roller);
    // Runs once with an open value edit and once with an open unit combo.
    for (const int column : {kValueColumn, kUnitColumn}) {
        SCOPED_TRACE(column);
        clickKind(MechanismKind::BallScrew);
        if (column == kValueColumn) {
            typeIntoValueCell(1, "99");
        } else {
            clickCell(1, kUnitColumn);
            ASSERT_NE(cellCombo(), nullptr);
            // setEditText changes the combo's text without committing it.
            cellCombo()->setEditText("cm/sec");
        }
        clickKind(MechanismKind::Roller);
        EXPECT_EQ(valueEdit(), nullptr);
        EXPECT_EQ(cellCombo(), nullptr);
        EXPECT_EQ(dialog->parameterSet(), roller);

        // An editor opened and committed on the roller's own table must leave both the table and
        // the set at the roller's defaults.
        clickCell(3, 1);
        clickBelowLastRow();
        EXPECT_EQ(contentOf(upperList()), parameterTable(MechanismKind::Roller, roller));
        EXPECT_EQ(dialog->parameterSet(), roller) << "the roller runs on its own defaults";
        EXPECT_TRUE(messages.take().empty());
    }
}

// The material list opens on the material of the density the cell holds, in its own order.
TEST_F(ParameterTableTest, TheMaterialListOpensOnTheCellsDensity)
{
    // The row holding the ball screw's density.
    const int row = densityRow(MechanismKind::BallScrew);
    const struct {
        const char* typed;
        int entry;
    } cases[] = {{"2700", 14}, {"8960", 10}, {"1234", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        clickCell(row, kValueColumn);
        ASSERT_NE(cellCombo(), nullptr);
        cellCombo()->hidePopup();
        cellCombo()->lineEdit()->selectAll();
        QTest::keyClicks(cellCombo()->lineEdit(), c.typed);
        // The click below the rows commits the typed density.
        clickBelowLastRow();
        ASSERT_EQ(upperCell(row, kValueColumn), c.typed);

        clickCell(row, kValueColumn);
        ASSERT_NE(cellCombo(), nullptr);
        EXPECT_EQ(entriesOf(*cellCombo()), toStrings(materialList())) << "the order stays";
        // currentIndex is -1 when no material has the cell's density.
        EXPECT_EQ(cellCombo()->currentIndex(), c.entry);
        EXPECT_EQ(cellCombo()->currentText(), c.typed) << "the field shows the cell";
        ASSERT_TRUE(cellCombo()->view()->isVisible());
        if (c.entry >= 0) {
            EXPECT_EQ(cellCombo()->view()->currentIndex().row(), c.entry);
            const QRect shown = cellCombo()->view()->visualRect(cellCombo()->view()->currentIndex());
            // The matching entry must intersect the popup's viewport, so it is visible when the
            // list opens.
            EXPECT_TRUE(cellCombo()->view()->viewport()->rect().intersects(shown)) << "scrolled into view";
        }
        cellCombo()->hidePopup();
        // The editor is closed before the next case.
        clickBelowLastRow();
    }
    EXPECT_TRUE(messages.take().empty());
}

TEST_F(ParameterTableTest, ClicksOnTheCatalogueOrDensityTableDoNothing)
{
    for (const char* tab : {"catalogueTabButton", "densityTabButton"}) {
        SCOPED_TRACE(tab);
        // These tabs show other tables in the upper list, where clicks must open no editor and
        // change nothing.
        press(tab);
        const TableContent shown = contentOf(upperList());
        clickCell(0, 1);
        clickCell(1, 2);
        EXPECT_EQ(valueEdit(), nullptr);
        EXPECT_EQ(cellCombo(), nullptr);
        EXPECT_EQ(contentOf(upperList()), shown);
        EXPECT_EQ(dialog->parameterSet(), storedSet(databasePath, MechanismKind::BallScrew));
    }
}

} // namespace
} // namespace servosel::test
