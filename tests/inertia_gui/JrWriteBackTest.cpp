// The calculator over the real main window: "替换JR值" writes the inertia into the window's JR
// cell and parameter set while the calculator stays open, and the next calculation uses it.
#include "app/main/MainWindow.h"
#include "CalculatorDriver.h"
#include "data/NumberText.h"
#include "app/calculator/InertiaCalculatorDialog.h"
#include "inertia/InertiaShapes.h"
#include "RecordingMessages.h"
#include "sizing/CalculationRun.h"
#include "TestRuns.h"
#include "widgets/TableContentView.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace servosel {
namespace {

// Fixture run once per mechanism kind; each test gets a fresh main window on the shipped database,
// and messages records what the window shows, so a test can check that nothing was shown.
class JrWriteBackTest : public ::testing::TestWithParam<MechanismKind> {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(databasePath, SERVOSEL_BINARY_DIR, messages);
        window->show();
        // Mouse clicks sent before the window is exposed may not reach its widgets, so SetUp stops
        // the test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename Widget>
    static Widget* child(QWidget* parent, const char* name)
    {
        auto* widget = parent->findChild<Widget*>(name);
        // A missing widget is reported as a non-fatal failure and null is returned.
        if (!widget)
            ADD_FAILURE() << "no widget " << name;
        return widget;
    }

    void press(QWidget* parent, const char* button) const
    {
        QTest::mouseClick(child<QAbstractButton>(parent, button), Qt::LeftButton);
    }

    // Opens the calculator with the inertia button and runs `use` inside its modal loop.
    void withCalculator(const std::function<void(InertiaCalculatorDialog&)>& use)
    {
        bool ran = false;
        // The inertia button opens the calculator modally, so press blocks in the dialog's event
        // loop; this zero-delay timer, queued before the press, runs inside that loop, runs use on
        // the dialog and closes it so that press returns.
        QTimer::singleShot(0, [&] {
            QPointer<InertiaCalculatorDialog> calculator = qobject_cast<InertiaCalculatorDialog*>(QApplication::activeModalWidget());
            ASSERT_FALSE(calculator.isNull()) << "the calculator is not the modal window";
            use(*calculator);
            ran = true;
            calculator->close();
        });
        press(window.get(), "inertiaButton");
        EXPECT_TRUE(ran);
    }

    QString upperCell(int row, int column) const
    {
        return child<TableContentView>(window.get(), "upperList")->cellText(row, column);
    }

    const std::string databasePath = test::shippedDatabasePath();
    test::RecordingMessages messages;
    std::unique_ptr<MainWindow> window;
};

TEST_P(JrWriteBackTest, TheConesInertiaReachesTheCellTheSetAndTheNextCalculation)
{
    const MechanismKind kind = GetParam();
    const int jrRow = reducerInertiaRow(kind);
    // Selecting the kind first makes reducerInertiaRow(kind) the JR row of the window's upper
    // list.
    press(window.get(), ("kindButton" + std::to_string(kindNumber(kind))).c_str());

    // Shape 3 with L = 0.2, ρ = 7850, R0 = 0.05: I = 0.00308269.
    const std::array<double, 3> cone = {0.2, 7850, 0.05};
    ShapeResult geometry;
    const double inertia = computeInertia(InertiaShape::SolidCone, cone, geometry).I;
    withCalculator([&](InertiaCalculatorDialog& calculator) {
        test::pickShape(child<QComboBox>(&calculator, "shapeSelector"), 3);
        auto* list = child<TableContentView>(&calculator, "inertiaList");
        test::typeValue(list, 0, "0.2");
        test::typeValue(list, 1, "7850");
        test::typeValue(list, 2, "0.05");
        press(&calculator, "replaceJrButton");
        EXPECT_TRUE(calculator.isVisible()) << "the calculator stays open";
        EXPECT_EQ(child<QLabel>(&calculator, "inertiaResultBox")->text(),
                  QString::fromUtf8("惯量计算结果：\nI=0.00308269 kg·m²"));
        // Checked inside the callback, while the calculator is still open.
        EXPECT_EQ(upperCell(jrRow, 1), "0.00308269") << "written before the button returns";
        EXPECT_EQ(upperCell(jrRow, 2), "kg*m^2") << "in the calculator's unit";
    });

    const ParamRow& jr = window->parameterSet().at(static_cast<std::size_t>(jrRow));
    EXPECT_EQ(jr.value, inertia);
    EXPECT_EQ(jr.unit, "kg*m^2");
    press(window.get(), "calculateButton");
    // Result slots are indexed by kindNumber − 1, so kindNumber starts at 1.
    const std::size_t slot = static_cast<std::size_t>(kindNumber(kind) - 1);
    const double shownJl = window->lastRun().results[slot].JL;

    // The run without the window with JR given in kg·m² gives the same JL; the same number read
    // in the row's old unit, kg·cm², gives another.
    const auto jlWithJr = [&](const char* unit) {
        // Builds the stored set for the kind and puts the inertia into the JR row with the given
        // unit, then sizes it without the window.
        ParameterSet set = test::storedSet(databasePath, kind);
        set.at(static_cast<std::size_t>(jrRow)).value = inertia;
        set.at(static_cast<std::size_t>(jrRow)).unit = unit;
        RunState run;
        runSizing(databasePath, kind, set, run);
        return run.results[slot].JL;
    };
    EXPECT_EQ(shownJl, jlWithJr("kg*m^2"));
    // Read as kg·cm², the same number is 10⁴ times smaller in kg·m², so the JL must differ; this
    // shows that the unit was written, not only the value.
    EXPECT_NE(shownJl, jlWithJr("kg*cm^2"));
    EXPECT_TRUE(messages.shown.empty());
}

// One instance for each of the four mechanism kinds.
INSTANTIATE_TEST_SUITE_P(AllKinds, JrWriteBackTest,
                         ::testing::Values(MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                           MechanismKind::Conveyor));

} // namespace
} // namespace servosel
