/*
 * Session steps used by the tests that drive both windows together: opening the calculator beside
 * the main window, taking the calculator through every shape, forcing a paint, recognising every
 * message text a session may show, and muting one kind of platform message. useEveryShape relies
 * on the local helpers pressIn, editEveryValueCell and expectShows. It compares both lists with
 * what buildShapeList makes from the database's shape tables. isKnownMessage builds each candidate
 * text with the same presentation functions the windows use, for every kind, row and shape.
 * QuietPlatformNotes keeps the handler it replaces in one file-level variable and puts it back on
 * destruction.
 */
#include "SessionSteps.h"

#include "appcore/FileTargets.h"
#include "appcore/ParameterEditing.h"
#include "CalculatorDriver.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "presentation/RunTexts.h"
#include "presentation/ValueRangeText.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace servosel::test {

namespace {

// The material the density combos pick: "铁(Fe)7870".
constexpr int kIronEntry = 11;

// Clicks the named button anywhere inside `window`. If the button is missing, the ASSERT ends only
// this helper and the step goes on.
void pressIn(QWidget& window, const char* name)
{
    auto* button = window.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens each row's value cell. A combo gets the iron entry picked, and a line edit has its whole
// text replaced by "2". The last click, on the row just past the end, falls below the list and
// closes the open editor.
void editEveryValueCell(TableContentView& list)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        clickCell(&list, row, kShapeListValueColumn);
        if (QComboBox* combo = openCombo(&list)) {
            pickFromList(combo, kIronEntry);
        } else if (QLineEdit* edit = openEdit(&list)) {
            edit->selectAll();
            QTest::keyClicks(edit, "2");
        } else {
            ADD_FAILURE() << "no editor over row " << row;
        }
    }
    clickCell(&list, list.rowCount(), kShapeListValueColumn);
}

// The list shows the rows the calculator builds from the settings database: its symbols, and
// what could be read of the shape's table (empty cells where nothing could).
void expectShows(const TableContentView& list, const ShapeList& rows)
{
    // The row count must match first; then each column is compared, in order, with the symbol,
    // value, unit, description and extra fields.
    ASSERT_EQ(list.rowCount(), static_cast<int>(rows.size())) << list.objectName().toStdString();
    for (int row = 0; row < list.rowCount(); ++row) {
        const ShapeListRow& expected = rows[static_cast<std::size_t>(row)];
        const std::vector<std::string> cells{expected.symbol, expected.value, expected.unit, expected.description,
                                             expected.extra};
        for (int column = 0; column < list.columnCount(); ++column)
            EXPECT_EQ(list.cellText(row, column).toStdString(), cells.at(static_cast<std::size_t>(column)))
                << list.objectName().toStdString() << " row " << row << " column " << column;
    }
}

} // namespace

// Compares `text` with every message the presentation code can build: out-of-range and stop texts
// for each kind and row, impossible-result stops for each listed quantity, each shape's
// out-of-range text per symbol, and four fixed messages. It returns at the first match.
bool isKnownMessage(std::string_view text)
{
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        for (std::size_t row = 0; row < kindRows(kind).size(); ++row) {
            if (text == typedValueOutOfRangeText(kind, row) ||
                text == runStopText(kind, {RunStopReason::InputOutOfRange, row, {}}))
                return true;
        }
        for (const std::string_view quantity :
             {"dS", "dP", "tR", "tE", "tM", "tP", "JB", "JG", "JF", "JL", "TL", "TRO", "TF", "TW", "NV"}) {
            // An impossible-result stop names its quantity rather than a row, so row 0 is used for
            // it.
            if (text == runStopText(kind, {RunStopReason::ImpossibleResult, 0, quantity}))
                return true;
        }
    }
    // The calculator refuses a typed value no body has, naming its row.
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        // Shapes are numbered from 1 to kShapeCount, and both the mass and the inertia symbols of
        // each shape can appear in its out-of-range text.
        const ShapeSpec& spec = shapeSpec(static_cast<InertiaShape>(shape));
        for (const auto symbols : {spec.massRows, spec.inertiaRows}) {
            for (const std::string_view symbol : symbols) {
                if (text == shapeValueOutOfRangeText(symbol))
                    return true;
            }
        }
    }
    // The last one is the export button's answer before any calculation.
    return text == kInvalidValueMessage || text == kNegativeTimeMessage || text == kMassKnownRefusal
           || text == kNothingToExportMessage;
}

InertiaCalculatorDialog* openCalculatorBeside(MainWindow& window, const std::string& databasePath, const std::string& executableDir,
                                UserMessages& messages)
{
    // The window becomes the calculator's parent and so owns it. It is shown without exec, so
    // control comes straight back to the test.
    auto* calculator = new InertiaCalculatorDialog(databasePath, executableDir, messages, &window);
    calculator->setWindowModality(Qt::NonModal);
    // With a direct connection, replaceJr reaches the window's slot during the emitting call,
    // before the click that sent it returns.
    QObject::connect(calculator, &InertiaCalculatorDialog::replaceJr, &window, &MainWindow::replaceJr, Qt::DirectConnection);
    calculator->show();
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a function
    // that returns void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(calculator));
    return calculator;
}

void useEveryShape(InertiaCalculatorDialog& calculator, const std::string& databasePath)
{
    auto* selector = calculator.findChild<QComboBox*>("shapeSelector");
    auto* massList = calculator.findChild<TableContentView*>("massList");
    auto* inertiaList = calculator.findChild<TableContentView*>("inertiaList");
    ASSERT_TRUE(selector && massList && inertiaList);
    for (int number = 1; number <= kShapeCount; ++number) {
        SCOPED_TRACE("shape " + std::to_string(number));
        const auto shape = static_cast<InertiaShape>(number);
        pickShape(selector, number);
        const ShapeSpec& spec = shapeSpec(shape);
        // If loadShapeTable gives nothing, an empty table is used, and buildShapeList then leaves
        // the cells it would have read empty.
        const ShapeList massDefaults =
            buildShapeList(shape, true, loadShapeTable(databasePath, spec.massTable).value_or({}));
        const ShapeList inertiaDefaults =
            buildShapeList(shape, false, loadShapeTable(databasePath, spec.inertiaTable).value_or({}));
        expectShows(*massList, massDefaults);
        expectShows(*inertiaList, inertiaDefaults);
        editEveryValueCell(*massList);
        editEveryValueCell(*inertiaList);
        // Compute mass runs once unticked and once ticked, where it is refused. Compute inertia
        // runs while ticked, and the box is then unticked before the value is sent.
        pressIn(calculator, "computeMassButton");
        pressIn(calculator, "massKnownCheck");
        pressIn(calculator, "computeMassButton"); // refused while the box is ticked
        pressIn(calculator, "computeInertiaButton");
        pressIn(calculator, "massKnownCheck");
        pressIn(calculator, "replaceJrButton");
        // Paints before undo, so that the drawing code runs over the edited lists and results.
        paintNow(calculator);
        // Undo must bring both lists back to the database defaults checked on picking the shape.
        pressIn(calculator, "undoButton");
        expectShows(*massList, massDefaults);
        expectShows(*inertiaList, inertiaDefaults);
    }
}

// grab renders the widget into a pixmap, which runs its paint code; the pixmap itself is thrown
// away.
void paintNow(QWidget& window) { (void)window.grab(); }

namespace {

// The handler that was installed before, which the filter forwards to and the destructor restores.
QtMessageHandler previousHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Any message beginning with this phrase is dropped, whatever its type.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Other messages go to the saved handler; if the saved handler is null, they are formatted
    // with qFormatLogMessage and written to stderr.
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

QuietPlatformNotes::QuietPlatformNotes() { previousHandler = qInstallMessageHandler(dropPlatformNotes); }

QuietPlatformNotes::~QuietPlatformNotes() { qInstallMessageHandler(previousHandler); }

} // namespace servosel::test
