// The in-place editors both windows share: what they open over a cell, what a commit writes and
// gives back, and that a discard writes nothing.
#include "widgets/CellEditors.h"
#include "widgets/TableContentView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace servosel::test {
namespace {

// The fixture shows and exposes a two-row, three-column list before each test, so the editors'
// geometry is real, and `editors` works on that list.
class CellEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.showContent({{{"符号", 60}, {"Value", 80}, {"Unit", 60}}, {{"V", "36", "m/min"}, {"S", "300", "mm"}}});
        list.resize(300, 200);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    TableContentView list;
    CellEditors editors{list};
};

TEST_F(CellEditorsTest, AnEditBoxHoldsItsCellAndACommitWritesItBack)
{
    editors.openValueEdit(1, 1);
    QLineEdit* edit = editors.valueEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "300");
    EXPECT_EQ(edit->cursorPosition(), 3) << "the caret at the end";
    EXPECT_TRUE(editors.openOn(1, 1));
    // The edit box lies inside its cell's visual rectangle.
    EXPECT_TRUE(list.visualRect(list.model()->index(1, 1)).contains(edit->geometry()));

    edit->setText("450");
    EXPECT_EQ(editors.commitValueEdit(), std::optional<std::string>("450"));
    EXPECT_EQ(editors.valueEdit(), nullptr);
    EXPECT_EQ(list.cellText(1, 1), "450");
    // The first commit closed the editor, so a second one returns nullopt.
    EXPECT_EQ(editors.commitValueEdit(), std::nullopt) << "nothing left to commit";
}

TEST_F(CellEditorsTest, ADropDownOpensOnItsEntryShowingTheCell)
{
    constexpr std::array<std::string_view, 3> units{"m/min", "m/sec", "cm/min"};
    editors.openCombo(0, 2, units, 0);
    QComboBox* combo = editors.combo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->currentText(), "m/min");
    // Opening the drop-down also opens its popup, which is hidden before the index is changed.
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();

    combo->setCurrentIndex(2);
    EXPECT_EQ(editors.commitCombo(), std::optional<std::string>("cm/min"));
    EXPECT_EQ(list.cellText(0, 2), "cm/min");
}

TEST_F(CellEditorsTest, ADiscardWritesNothingAndACellThatIsGoneTakesNothing)
{
    editors.openValueEdit(0, 1);
    editors.valueEdit()->setText("99");
    editors.discard();
    EXPECT_EQ(editors.valueEdit(), nullptr);
    EXPECT_EQ(list.cellText(0, 1), "36");

    editors.openValueEdit(1, 1);
    editors.valueEdit()->setText("7");
    // The list loses row 1 while its editor is open, and the commit still returns the typed text
    // but writes into no cell, leaving row 0 untouched.
    list.showContent({{{"符号", 60}, {"Value", 80}}, {{"V", "36"}}}); // the list loses row 1
    EXPECT_EQ(editors.commitValueEdit(), std::optional<std::string>("7"));
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.cellText(0, 1), "36");
}

} // namespace
} // namespace servosel::test
