// Both windows driven without a mouse: a whole session with key events only, and the kind
// buttons and "质量已知" through the accessibility interface a screen reader uses.
#include "MainWindowDriver.h"

#include "data/NumberText.h"
#include "app/calculator/InertiaCalculatorDialog.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "presentation/ParameterTable.h"
#include "widgets/TableContentView.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace servosel::test {
namespace {

// Where a key goes: the dropped-down list when one is open, else the focused widget.
QWidget* keyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        auto* list = popup->findChild<QAbstractItemView*>();
        return list != nullptr ? list : popup;
    }
    return QApplication::focusWidget();
}

void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = keyTarget();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    if (QApplication::activePopupWidget() != nullptr) {
        // A dropped-down list takes its keys as shortcut overrides first, as the platform delivers
        // them to the focused popup; the offscreen platform would send those to the window below.
        QKeyEvent override(QEvent::ShortcutOverride, code, modifiers);
        override.ignore();
        if (QApplication::sendEvent(target, &override) && override.isAccepted())
            return;
    }
    QTest::keyClick(target, static_cast<Qt::Key>(code), modifiers);
}

// Presses Tab until `target` has the focus; every control must be reached within a round.
void tabTo(const QWidget* target)
{
    for (int step = 0; step < 60 && QApplication::focusWidget() != target; ++step)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target) << "Tab never reaches " << target->objectName().toStdString();
}

void typeText(const QString& text) { QTest::keyClicks(keyTarget(), text); }

class KeyboardTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        auto* widget = dialog->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QRadioButton* kindButton(int number) const
    {
        return child<QRadioButton>(QStringLiteral("kindButton%1").arg(number).toLatin1().constData());
    }

    // Selects the current row and column of the upper list by keys from its first cell.
    void goToCell(int row, int column)
    {
        tabTo(&upperList());
        key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < row; ++i)
            key(Qt::Key_Down);
        for (int i = 0; i < column; ++i)
            key(Qt::Key_Right);
        ASSERT_EQ(upperList().currentIndex().row(), row);
        ASSERT_EQ(upperList().currentIndex().column(), column);
    }

    void expectKindShown(MechanismKind kind)
    {
        EXPECT_EQ(lineText("captionEdit").toStdString(), kindCaption(kind));
        EXPECT_EQ(contentOf(upperList()), parameterTable(kind, storedSet(databasePath, kind)));
        EXPECT_EQ(dialog->parameterSet(), storedSet(databasePath, kind));
    }

    // Runs `use` inside the calculator's modal loop, opened with the space key on its button.
    void withCalculator(const std::function<void(InertiaCalculatorDialog&)>& use)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QPointer<InertiaCalculatorDialog> calculator = qobject_cast<InertiaCalculatorDialog*>(QApplication::activeModalWidget());
            ASSERT_FALSE(calculator.isNull()) << "the calculator is not the modal window";
            QApplication::setActiveWindow(calculator);
            use(*calculator);
            ran = true;
            calculator->close();
        });
        tabTo(child<QPushButton>("inertiaButton"));
        key(Qt::Key_Space);
        EXPECT_TRUE(ran);
    }
};

TEST_F(KeyboardTest, AWholeSessionWithTheKeyboardAlone)
{
    // The kind: space checks the first button, the arrows move the choice along the group.
    tabTo(kindButton(1));
    key(Qt::Key_Space);
    EXPECT_TRUE(kindButton(1)->isChecked());
    key(Qt::Key_Right);
    EXPECT_TRUE(kindButton(2)->isChecked());
    expectKindShown(MechanismKind::RackPinion);
    key(Qt::Key_Left);
    EXPECT_TRUE(kindButton(1)->isChecked());
    expectKindShown(MechanismKind::BallScrew);

    // A value: F2 opens the current row's edit box, F2 again ends the edit.
    const ParameterSet defaults = storedSet(databasePath, MechanismKind::BallScrew);
    goToCell(2, 0);
    key(Qt::Key_F2);
    ASSERT_NE(valueEdit(), nullptr);
    EXPECT_TRUE(valueEdit()->hasFocus());
    key(Qt::Key_A, Qt::ControlModifier);
    typeText(QStringLiteral("450"));
    key(Qt::Key_F2);
    EXPECT_EQ(valueEdit(), nullptr);
    EXPECT_TRUE(upperList().hasFocus()) << "the focus goes back to the list";
    EXPECT_EQ(dialog->parameterSet().at(2).value, 450.0);

    // A unit: F2 on the unit column drops the list down, F4 folds it up, the arrows step through
    // the units in the field, F2 ends the edit.
    goToCell(1, kUnitColumn);
    key(Qt::Key_F2);
    ASSERT_NE(cellCombo(), nullptr);
    ASSERT_TRUE(cellCombo()->view()->isVisible());
    key(Qt::Key_F4);
    EXPECT_FALSE(cellCombo()->view()->isVisible());
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(cellCombo()->currentText(), "cm/min");
    const QString unit = cellCombo()->currentText();
    key(Qt::Key_F2);
    EXPECT_EQ(cellCombo(), nullptr);
    EXPECT_NE(unit.toStdString(), defaults.at(1).unit);
    EXPECT_EQ(dialog->parameterSet().at(1).unit, unit.toStdString());

    // "计算", then every view of the run.
    tabTo(child<QPushButton>("calculateButton"));
    key(Qt::Key_Space);
    EXPECT_FALSE(lineText("countEdit").isEmpty());
    ParameterSet edited = defaults;
    edited.at(2).value = 450.0;
    edited.at(1).unit = unit.toStdString();
    EXPECT_EQ(dialog->parameterSet(), edited);
    const RunState expected = headlessRun(databasePath, MechanismKind::BallScrew, edited);
    EXPECT_EQ(dialog->lastRun().results[0], expected.results[0]);

    const struct {
        const char* button;
        int columns;
    } tabs[] = {{"reportTabButton", 1}, {"suggestionsTabButton", 0}, {"resultsTabButton", 4}};
    for (const auto& tab : tabs) {
        tabTo(child<QPushButton>(tab.button));
        key(Qt::Key_Space);
        EXPECT_EQ(lowerPage(), &lowerList()) << tab.button;
        if (tab.columns > 0) {
            EXPECT_EQ(lowerList().columnCount(), tab.columns) << tab.button;
        }
    }
    tabTo(child<QPushButton>("suggestionsTabButton"));
    key(Qt::Key_Space);
    ASSERT_GT(lowerList().rowCount(), 1);
    tabTo(&lowerList());
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Down);
    key(Qt::Key_F2); // picks the chart motor as a click on the row does
    EXPECT_EQ(dialog->chartMotor()->motorModel, dialog->lastRun().suggestedList.at(1).motorModel);
    tabTo(child<QPushButton>("motionTabButton"));
    key(Qt::Key_Space);
    EXPECT_EQ(lowerPage()->objectName(), "motionPage");
    for (const char* upper : {"catalogueTabButton", "densityTabButton", "parameterTabButton"}) {
        tabTo(child<QPushButton>(upper));
        key(Qt::Key_Space);
    }
    EXPECT_EQ(contentOf(upperList()), parameterTable(MechanismKind::BallScrew, edited));

    // The calculator: a shape, "质量已知", the inertia list, "计算惯量" and "替换JR值".
    withCalculator([&](InertiaCalculatorDialog& calculator) {
        const auto find = [&calculator](const char* name) { return calculator.findChild<QWidget*>(name); };
        tabTo(find("shapeSelector"));
        key(Qt::Key_Down);
        key(Qt::Key_Down); // shape 3, the solid cone
        EXPECT_EQ(calculator.findChild<QComboBox*>("shapeSelector")->currentText(), "3");

        auto* massKnown = calculator.findChild<QCheckBox*>("massKnownCheck");
        tabTo(massKnown);
        key(Qt::Key_Space);
        EXPECT_TRUE(massKnown->isChecked());

        auto* inertiaList = calculator.findChild<TableContentView*>("inertiaList");
        tabTo(inertiaList);
        key(Qt::Key_Home, Qt::ControlModifier);
        const auto editRow = [&](int row, const std::function<void()>& enter) {
            key(Qt::Key_F2);
            ASSERT_EQ(inertiaList->currentIndex().row(), row);
            ASSERT_NE(QApplication::focusWidget(), inertiaList) << "an editor is open on row " << row;
            enter();
            key(Qt::Key_F2);
            EXPECT_EQ(QApplication::focusWidget(), inertiaList);
        };
        const auto typeOver = [](const QString& text) {
            return [text] {
                key(Qt::Key_A, Qt::ControlModifier);
                typeText(text);
            };
        };
        editRow(0, typeOver(QStringLiteral("0.4")));
        key(Qt::Key_Down);
        editRow(1, [] { // the density row: fold the list up, step down its materials to iron
            key(Qt::Key_F4);
            for (int i = 0; i < 12; ++i)
                key(Qt::Key_Down);
        });
        key(Qt::Key_Down);
        editRow(2, typeOver(QStringLiteral("0.05")));
        EXPECT_EQ(inertiaList->cellText(0, 1), "0.4");
        EXPECT_EQ(inertiaList->cellText(1, 1), QString::fromUtf8("铁(Fe)7870"));
        tabTo(find("computeInertiaButton"));
        key(Qt::Key_Space);
        // Solid cone, h = 0.4 m, ρ = 7870 kg/m³, R = 0.05 m: m = ρπR²h/3 = 8.24144 kg and
        // I = 3mR²/10 = ρπR⁴h/10 = 0.00618108 kg·m².
        EXPECT_EQ(calculator.findChild<QLabel*>("inertiaResultBox")->text(),
                  QString::fromUtf8("惯量计算结果：\nI=0.00618108 kg·m²"));
        tabTo(find("replaceJrButton"));
        key(Qt::Key_Space);
    });
    const int jrRow = reducerInertiaRow(MechanismKind::BallScrew);
    EXPECT_EQ(upperCell(jrRow, kValueColumn), "0.00618108");
    EXPECT_EQ(upperCell(jrRow, kUnitColumn), "kg*m^2");
    EXPECT_TRUE(messages.take().empty());
}

// The toggle action of the accessibility interface, what a screen reader or an automation tool
// sends to a radio button or a check box.
void toggleByAccessibility(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
}

TEST_F(KeyboardTest, EveryWayOfCheckingAKindButtonShowsThatKindOnce)
{
    const struct {
        const char* way;
        int from;
        int to;
        std::function<void(QRadioButton*)> check;
    } ways[] = {
        {"accessibility toggle", 1, 3, [](QRadioButton* button) { toggleByAccessibility(button); }},
        {"setChecked from code", 3, 4, [](QRadioButton* button) { button->setChecked(true); }},
        {"mouse click", 4, 2, [](QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton); }},
        {"space key", 2, 1,
         [](QRadioButton* button) {
             button->setFocus();
             QTest::keyClick(button, Qt::Key_Space);
         }},
        {"arrow key", 1, 2,
         [this](QRadioButton*) {
             kindButton(1)->setFocus();
             QTest::keyClick(kindButton(1), Qt::Key_Right);
         }},
        {"click on the checked button", 2, 2, [](QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton); }},
    };
    kindButton(1)->setChecked(true);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ASSERT_TRUE(kindButton(way.from)->isChecked());
        typeIntoValueCell(2, "7"); // an edit that showing a kind throws away
        clickBelowLastRow();
        const QSignalSpy tableShown(upperList().model(), &QAbstractItemModel::modelReset);
        way.check(kindButton(way.to));
        EXPECT_TRUE(kindButton(way.to)->isChecked());
        expectKindShown(kindFromNumber(way.to));
        EXPECT_EQ(tableShown.count(), 1) << "the kind is shown once";
    }
}

TEST_F(KeyboardTest, TheMassKnownBoxFollowsItsAccessibilityToggle)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* calculator = qobject_cast<InertiaCalculatorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(calculator, nullptr);
        auto* massKnown = calculator->findChild<QCheckBox*>("massKnownCheck");
        auto* computeMass = calculator->findChild<QPushButton*>("computeMassButton");
        auto* massBox = calculator->findChild<QLabel*>("massResultBox");

        // Shape 1 computes its mass from the list; once the mass is known it refuses to.
        QTest::mouseClick(computeMass, Qt::LeftButton);
        EXPECT_TRUE(messages.take().empty());
        EXPECT_TRUE(massBox->text().endsWith(QString::fromUtf8(" kg"))) << massBox->text().toStdString();

        toggleByAccessibility(massKnown);
        EXPECT_TRUE(massKnown->isChecked());
        QTest::mouseClick(computeMass, Qt::LeftButton);
        EXPECT_EQ(messages.take(), std::vector<std::string>{std::string(kMassKnownRefusal)});

        toggleByAccessibility(massKnown);
        EXPECT_FALSE(massKnown->isChecked());
        QTest::mouseClick(computeMass, Qt::LeftButton);
        EXPECT_TRUE(messages.take().empty()) << "the computed-mass mode is back";
        ran = true;
        calculator->close();
    });
    press("inertiaButton");
    EXPECT_TRUE(ran);
}

// The 语言 menu from the keyboard: Space on its button opens it, Escape closes it with nothing
// chosen, the arrows walk it and Enter chooses. The keys go to the open menu as the platform sends
// them to the popup that has the keyboard.
TEST_F(KeyboardTest, TheLanguageIsChosenWithKeysAlone)
{
    auto* menu = child<QMenu>("languageMenu");
    ASSERT_NE(menu, nullptr);
    QSignalSpy chosen(dialog.get(), &MainWindow::languageChosen);
    auto* button = child<QToolButton>("languageButton");
    tabTo(button);

    bool closedByEscape = false;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        closedByEscape = !menu->isVisible();
        menu->close(); // lets the test go on whatever Escape did
    });
    key(Qt::Key_Space);
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(chosen.count(), 0);
    // A platform gives the window its focus back when the menu closes; the offscreen one does not.
    QApplication::setActiveWindow(dialog.get());
    button->setFocus();

    QTimer::singleShot(0, [&] {
        for (int step = 0; step < 4 && menu->activeAction() != child<QAction>("language-en"); ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(menu->activeAction(), child<QAction>("language-en"));
        QTest::keyClick(menu, Qt::Key_Return);
        menu->close();
    });
    key(Qt::Key_Space);
    ASSERT_EQ(chosen.count(), 1) << "Enter chooses the highlighted language";
    EXPECT_EQ(chosen.front().front().value<Language>(), Language::English);
}

} // namespace
} // namespace servosel::test
