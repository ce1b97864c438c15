// The duty-cycle window driven through its widgets beside the main window: its segment list,
// its axis, its verdicts and chart, its life with the session, and the cycle in the project file
// and the report.
#include "MainWindowDriver.h"

#include "DefaultsReport.h"

#include "app/cycle/DutyCycleDialog.h"
#include "cycle/CycleFile.h"
#include "data/ProjectFile.h"
#include "policy/PolicyFile.h"
#include "TestFiles.h"
#include "presentation/ChartDescription.h"
#include "presentation/ChartReading.h"
#include "presentation/CycleErrorText.h"
#include "presentation/CycleMachineCurves.h"
#include "presentation/CycleSection.h"
#include "presentation/RunReport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <filesystem>

namespace servosel::test {
namespace {

namespace fs = std::filesystem;

// The ball screw's defaults: V = 36 m/min on a 10 mm pitch turn the motor at 3600 rpm, the
// stroke S is 300 mm and the standstill tS 0.3 s.
constexpr double kTableSpeed = 3600;

// The columns of the ball screw's segment list.
enum Column { Type, Distance, Dwell, Speed, Accel, Decel, Smoothing, Payload, Force };

// Parses the expected cycle from its file form for the given kind, the ball screw unless told
// otherwise. A parse error fails the test with its text and returns an empty DutyCycle, so the
// comparison that follows fails as well instead of dereferencing an empty result.
DutyCycle cycleOf(std::string_view json, MechanismKind kind = MechanismKind::BallScrew)
{
    auto read = cycleFromJson(json, kind);
    EXPECT_TRUE(read) << cycleErrorText(read.error());
    return read ? *read : DutyCycle{};
}

// Drives the duty-cycle window that belongs to the main window under test; dialog, press,
// clickKind, messages and files come from MainWindowTest. Every helper looks the window and its
// widgets up afresh by object name, so they still work after the window is closed and opened
// again.
class DutyCycleWindowTest : public MainWindowTest {
protected:
    // Opens the window through the main window's button, as a user would. The expectations record
    // a missing or hidden window before the reference is returned.
    DutyCycleDialog& openCycleWindow()
    {
        press("cycleButton");
        auto* window = dialog->findChild<DutyCycleDialog*>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // QApplication::focusWidget and the key clicks below act on the active window, so the
        // cycle window is made active explicitly.
        QApplication::setActiveWindow(window);
        return *window;
    }

    // Finds the window without pressing the button, so it also works while the window is closed.
    // The pointer is dereferenced unchecked, so this may only be called once openCycleWindow has
    // made the window.
    DutyCycleDialog& cycleWindow() const { return *dialog->findChild<DutyCycleDialog*>(); }

    // Finds a named descendant of the window with the given widget type. A wrong name or type is
    // reported with the name before the null is dereferenced.
    template <typename Widget>
    Widget& part(const char* name) const
    {
        auto* widget = cycleWindow().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    QTableView& segmentTable() const { return part<QTableView>("segmentTable"); }
    // The cycle as the main window holds it, not as the list shows it; the tests compare it with
    // cycleOf to see what an edit committed.
    const DutyCycle& cycle() const { return dialog->dutyCycle().cycle; }
    QString status() const { return part<QLabel>("statusLabel").text(); }
    // The display text, which for an empty optional cell is the table's value that the cell
    // follows.
    QString cell(int row, int column) const { return segmentTable().model()->index(row, column).data().toString(); }

    void pressIn(const char* name) { QTest::mouseClick(&part<QPushButton>(name), Qt::LeftButton); }

    // Moves the current index without a click. The default column, Distance, is editable on a move
    // row.
    void selectSegment(int row, int column = Distance)
    {
        segmentTable().setCurrentIndex(segmentTable().model()->index(row, column));
    }

    // F2 on the cell, the text typed over what the editor holds, Enter.
    void typeIntoCell(int row, int column, const QString& text)
    {
        QTableView& table = segmentTable();
        table.setFocus();
        selectSegment(row, column);
        QTest::keyClick(&table, Qt::Key_F2);
        // The editor that F2 opens takes the focus. Checking that it lies inside the viewport
        // catches a cell that opened no editor before any key lands elsewhere.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(table.viewport()->isAncestorOf(editor)) << "no editor over " << row << "," << column;
        // Ctrl+A and Backspace clear whatever the editor opened with, so an empty text commits an
        // empty cell.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits and closes the editor once the editor has had the key.
        QTRY_VERIFY2(!table.viewport()->isAncestorOf(QApplication::focusWidget()), "the editor stays open");
    }

    void typeIntoAxis(const char* name, const QString& text)
    {
        // Select-all followed by typing replaces the field's whole text; Return is the key that
        // commits it here.
        auto& edit = part<QLineEdit>(name);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    // The lift and lowering of the README, built by hand in the window.
    void buildLiftCycle()
    {
        // The add buttons append after the last row. The first move takes the table's stroke
        // forward, and the second goes back the way the first came, so the rows are 0 to 3, as in
        // kLiftCycle.
        pressIn("addMoveButton");
        typeIntoCell(0, Speed, "20");
        typeIntoCell(0, Smoothing, "0.5");
        typeIntoCell(0, Payload, "2");
        pressIn("addDwellButton");
        typeIntoCell(1, Dwell, "0.4");
        pressIn("addMoveButton");
        pressIn("addDwellButton");
        typeIntoCell(3, Dwell, "0.6");
        // Angle 90 and counterweight 5, the axis of kLiftCycle.
        typeIntoAxis("angleEdit", "90");
        typeIntoAxis("counterweightEdit", "5");
    }

    // Joins a UTF-8 name onto the test's folder; the tests use Chinese file names, and u8path
    // reads their bytes as UTF-8 on every platform.
    std::string inFolder(const std::string& name) const { return (folder.path() / fs::u8path(name)).string(); }

    // A fresh temporary folder for each test, holding the saved projects and reports.
    TempFolder folder;
};

// The cycle that buildLiftCycle makes, in file form. Only the first move sets its own speed,
// smoothing and payload; the return move leaves them to the table.
constexpr std::string_view kLiftCycle = R"({"axis": {"angle": 90, "counterweight": 5},
 "segments": [{"move": 300, "speed": 20, "smoothing": 0.5, "payload": 2}, {"dwell": 0.4},
              {"move": -300}, {"dwell": 0.6}]})";

TEST_F(DutyCycleWindowTest, TheButtonOpensAWindowBesideTheMainWindowOnItsKind)
{
    DutyCycleDialog& window = openCycleWindow();
    // The window is modeless, so no modal widget blocks the main window while it is open.
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("工作循环 — 滚珠导螺"));
    EXPECT_EQ(segmentTable().model()->rowCount(), 0);
    // Nine columns for the ball screw, one for each Column value.
    EXPECT_EQ(segmentTable().model()->columnCount(), 9);
    EXPECT_TRUE(status().startsWith(QStringLiteral("还没有工作循环"))) << status().toStdString();
    EXPECT_TRUE(part<QLineEdit>("angleEdit").isEnabled());

    // The roller moves forward only on a level of its own: no angle, counterweight, payload or force.
    clickKind(MechanismKind::Roller);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("工作循环 — 滚筒装置"));
    // The roller's list has two fewer columns than the ball screw's nine.
    EXPECT_EQ(segmentTable().model()->columnCount(), 7);
    EXPECT_FALSE(part<QLineEdit>("angleEdit").isEnabled());
    EXPECT_FALSE(part<QLineEdit>("counterweightEdit").isEnabled());
    EXPECT_TRUE(part<QCheckBox>("brakeCheck").isEnabled());
    // messages records every box the main window would have shown; an empty record means nothing
    // was reported in one.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DutyCycleWindowTest, SegmentsAreAddedInsertedDeletedAndMoved)
{
    openCycleWindow();
    pressIn("addMoveButton");  // +300: the table's stroke
    pressIn("addDwellButton"); // 0.3 s: the table's tS
    pressIn("addMoveButton");  // back the way the first came
    EXPECT_EQ(cycle(), cycleOf(R"({"segments": [{"move": 300}, {"dwell": 0.3}, {"move": -300}]})"));
    EXPECT_EQ(segmentTable().currentIndex().row(), 2) << "the new segment is the current one";

    // The insert buttons put the new segment before the current one: a dwell inserted at row 1
    // becomes row 1, and the old 0.3 s dwell moves down to row 2.
    selectSegment(1);
    pressIn("insertDwellButton");
    typeIntoCell(1, Dwell, "0.1");
    selectSegment(0);
    pressIn("insertMoveButton"); // nothing before it: forward
    EXPECT_EQ(cycle(), cycleOf(R"({"segments": [{"move": 300}, {"move": 300}, {"dwell": 0.1}, {"dwell": 0.3},
                                                {"move": -300}]})"));
    // Shortening the first move to 50 mm lets the two forward moves be told apart below.
    typeIntoCell(0, Distance, "50");

    selectSegment(1);
    // Row 1 is the second 300 mm move. Removing it leaves [50, dwell 0.1, dwell 0.3, -300], and
    // the 0.1 s dwell becomes row 1.
    pressIn("removeSegmentButton");
    EXPECT_EQ(cycle(), cycleOf(R"({"segments": [{"move": 50}, {"dwell": 0.1}, {"dwell": 0.3}, {"move": -300}]})"));
    EXPECT_EQ(segmentTable().currentIndex().row(), 1) << "the next segment takes the deleted one's place";

    // The last row cannot move down. Two moves up carry the -300 move from row 3 to row 1, past
    // both dwells.
    selectSegment(3);
    EXPECT_FALSE(part<QPushButton>("moveDownButton").isEnabled());
    pressIn("moveUpButton");
    pressIn("moveUpButton");
    EXPECT_EQ(cycle(), cycleOf(R"({"segments": [{"move": 50}, {"move": -300}, {"dwell": 0.1}, {"dwell": 0.3}]})"));
    EXPECT_EQ(segmentTable().currentIndex().row(), 1) << "the moved segment stays the current one";
    // One move down puts the -300 move back between the two dwells.
    pressIn("moveDownButton");
    EXPECT_EQ(cycle(), cycleOf(R"({"segments": [{"move": 50}, {"dwell": 0.1}, {"move": -300}, {"dwell": 0.3}]})"));
    selectSegment(0);
    EXPECT_FALSE(part<QPushButton>("moveUpButton").isEnabled());

    // The numbers of the list are those the chart names the segments by.
    EXPECT_EQ(segmentTable().model()->headerData(2, Qt::Vertical).toString(), "3");
    // The Type column names each row by its segment kind, and it follows the rows as they move.
    EXPECT_EQ(cell(1, Type), QStringLiteral("停留"));
    EXPECT_EQ(cell(2, Type), QStringLiteral("移动"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DutyCycleWindowTest, ACellIsEditedInPlaceAndABadValueSaysWhereAndChangesNothing)
{
    openCycleWindow();
    pressIn("addMoveButton");
    // Held by reference across the edits below, because the same model serves the view as rows are
    // added.
    const QAbstractItemModel& model = *segmentTable().model();
    // An empty cell follows the table and shows the table's value in grey.
    EXPECT_EQ(cell(0, Speed), "36");
    // The grey of an empty cell is the palette's placeholder colour.
    const QColor grey = QApplication::palette().color(QPalette::PlaceholderText);
    EXPECT_EQ(model.index(0, Speed).data(Qt::ForegroundRole).value<QColor>(), grey);
    // EditRole gives the segment's own value, which is empty here, while DisplayRole gives the
    // table's 36.
    EXPECT_EQ(model.index(0, Speed).data(Qt::EditRole).toString(), "") << "the editor opens empty";
    EXPECT_EQ(cycle().segments.size(), 1u);
    // The section is evaluated again after each change; with a single empty move, the top speed
    // comes from the table.
    EXPECT_NEAR(cycleWindow().shownSection().evaluated->plan.topSpeed, kTableSpeed, 1e-9);

    typeIntoCell(0, Speed, "18");
    // speed is optional (it tests false once it is cleared below). Here 18 is stored as the
    // segment's own value.
    EXPECT_EQ(std::get<CycleMove>(cycle().segments[0]).speed, 18.0);
    EXPECT_EQ(cell(0, Speed), "18");
    EXPECT_FALSE(model.index(0, Speed).data(Qt::ForegroundRole).isValid()) << "its own value is not grey";
    // 18 m/min on a 10 mm pitch: 1800 rpm.
    EXPECT_NEAR(cycleWindow().shownSection().evaluated->plan.topSpeed, 1800, 1e-9);

    // Every refused edit below must leave the cycle equal to this copy.
    const DutyCycle before = cycle();
    typeIntoCell(0, Accel, "0");
    // The status line names the field by its path in the file form, counting segments from 0, and
    // then gives the reason.
    EXPECT_EQ(status(), "segments[0].accel：必须大于 0");
    EXPECT_EQ(cycle(), before);
    EXPECT_EQ(cell(0, Accel), "0.1") << "still the table's";
    typeIntoCell(0, Accel, "abc");
    EXPECT_EQ(status(), "segments[0].accel：必须是数字");
    // Emptying the distance is refused because a move needs one, whereas emptying speed only
    // returns it to the table.
    typeIntoCell(0, Distance, "");
    EXPECT_EQ(status(), "segments[0].move：缺少此项");
    EXPECT_EQ(cycle(), before);
    EXPECT_TRUE(messages.shown.empty()) << "the window's status line, never a box";

    // A cell not of the segment's type takes no editor.
    pressIn("addDwellButton");
    // Speed belongs only to moves and dwell time only to dwells. The Type column is never edited
    // in place.
    EXPECT_FALSE(model.flags(model.index(1, Speed)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, Dwell)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, Type)) & Qt::ItemIsEditable);

    // Typing nothing into an optional cell clears it: the move follows the table again, and the
    // cell shows 36.
    typeIntoCell(0, Speed, "");
    EXPECT_FALSE(std::get<CycleMove>(cycle().segments[0]).speed) << "following the table again";
    EXPECT_EQ(cell(0, Speed), "36");
    // A valid edit replaces the last refusal on the status line with the outcome of the
    // evaluation.
    EXPECT_TRUE(status().contains(QStringLiteral("台通过"))) << status().toStdString();
}

TEST_F(DutyCycleWindowTest, TheAxisTakesItsValuesAndRefusesOnesOutOfRange)
{
    openCycleWindow();
    pressIn("addMoveButton");
    // The first segment's static torque on a level axis, taken before the angle changes, as the
    // reference.
    const double levelTorque = cycleWindow().shownSection().evaluated->plan.segments[0].staticTorque;
    typeIntoAxis("angleEdit", "90");
    EXPECT_EQ(cycle().axis.angle, 90.0);
    EXPECT_GT(cycleWindow().shownSection().evaluated->plan.segments[0].staticTorque, levelTorque)
        << "lifting takes more than sliding";

    // An angle out of range is refused with the range on the status line, and the field goes back
    // to the value still in force.
    typeIntoAxis("angleEdit", "100");
    EXPECT_EQ(status(), "axis.angle：必须在 -90 到 90 之间");
    EXPECT_EQ(cycle().axis.angle, 90.0);
    EXPECT_EQ(part<QLineEdit>("angleEdit").text(), "90") << "the field shows the value in force";
    typeIntoAxis("counterweightEdit", "-1");
    EXPECT_EQ(status(), "axis.counterweight：必须大于或等于 0");

    // The check box needs no Return: one click takes the brake from off to on in the cycle.
    part<QCheckBox>("brakeCheck").click();
    EXPECT_TRUE(cycle().axis.brakeInDwell);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DutyCycleWindowTest, TheVerdictsListThePassingMotorsFirstAndAPickedOneShowsItsCurves)
{
    openCycleWindow();
    buildLiftCycle();
    // The window's own order of verdicts, which the list must show row for row.
    const std::vector<MotorVerdict>& verdicts = cycleWindow().listedVerdicts();
    TableContentView& list = part<TableContentView>("verdictList");
    ASSERT_EQ(list.rowCount(), static_cast<int>(verdicts.size()));
    // At least three motors, so picking the last row differs from the first motor the chart shows
    // by default.
    ASSERT_GT(verdicts.size(), 2u);
    bool failedBefore = false;
    for (int row = 0; row < list.rowCount(); ++row) {
        // The last column holds the verdict. Once a failing row has been seen, no passing row may
        // follow: pass, pass, fail is accepted, but pass, fail, pass fails at row 2.
        const bool passes = list.cellText(row, list.columnCount() - 1) == QStringLiteral("通过");
        EXPECT_EQ(passes, verdicts[static_cast<std::size_t>(row)].passes());
        EXPECT_FALSE(passes && failedBefore) << "row " << row;
        failedBefore = failedBefore || !passes;
        // Column 1 holds the motor model.
        EXPECT_EQ(list.cellText(row, 1).toStdString(), verdicts[static_cast<std::size_t>(row)].motorModel);
    }
    ASSERT_TRUE(verdicts.front().passes());
    QChart& chart = *part<QChartView>("cycleChartView").chart();
    EXPECT_TRUE(chart.title().endsWith(QString::fromStdString(verdicts.front().motorModel)))
        << "the first passing motor until one is picked";

    // The last row is scrolled into view and clicked at its centre. The pick is stored in the main
    // window's cycle state as the motor's catalogue index.
    const MotorVerdict& picked = verdicts.back();
    const QModelIndex row = list.model()->index(list.rowCount() - 1, 0);
    list.scrollTo(row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(row).center());
    EXPECT_EQ(dialog->dutyCycle().pickedMotor, picked.catalogueIndex);
    // Read from the view again after the pick, rather than through the chart reference taken
    // above.
    QChart& pickedChart = *part<QChartView>("cycleChartView").chart();
    EXPECT_TRUE(pickedChart.title().endsWith(QString::fromStdString(picked.motorModel)))
        << pickedChart.title().toStdString();
    EXPECT_EQ(pickedChart.series().size(), 4);
    const QString summary = part<QLabel>("summaryLabel").text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("循环时间 "))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QString::fromStdString("电机 " + picked.motorModel + "：Trms ")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("再生能量"))) << summary.toStdString();

    // A screen reader hears what the lines say now and what the chart shows, not only their names.
    const auto accessible = [this](const char* name, QAccessible::Text text) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&part<QWidget>(name));
        return face != nullptr ? face->text(text) : QString();
    };
    EXPECT_EQ(accessible("summaryLabel", QAccessible::Name), QStringLiteral("工作循环的数值"));
    EXPECT_EQ(accessible("summaryLabel", QAccessible::Description), summary);
    EXPECT_EQ(accessible("statusLabel", QAccessible::Description), status());
    EXPECT_TRUE(status().contains(QStringLiteral("台通过"))) << status().toStdString();
    // The chart's description begins with its title, goes through its axes and ends with the same
    // summary the label shows.
    const QString chartText = accessible("cycleChartView", QAccessible::Description);
    EXPECT_TRUE(chartText.startsWith(pickedChart.title() + QStringLiteral("。横轴："))) << chartText.toStdString();
    EXPECT_TRUE(chartText.contains(QStringLiteral("。右纵轴："))) << chartText.toStdString();
    EXPECT_TRUE(chartText.endsWith(QStringLiteral("。") + summary)) << "the motor, its Trms and peak";

    // Beside it, the picked motor's torque over speed at the supply with the cycle's path, and
    // its winding from cold: each view shows, and says, its shared description.
    const CycleSection& section = cycleWindow().shownSection();
    const MotorRecord& record = section.chartMotor;
    ASSERT_EQ(record.motorModel, picked.motorModel);
    ASSERT_TRUE(record.electrical.has_value()) << "a shipped motor has its constants";
    // The expected descriptions are built with the presentation functions, from the same plan and
    // motor and a default MarginPolicy. The views must match them exactly.
    const ChartDescription torqueSpeed = torqueSpeedChartDescription(
        cycleTorqueSpeedCurves(section.evaluated->plan, record, MarginPolicy{}), record.motorModel);
    const std::optional<WindingCurve> winding = cycleWindingCurve(section.evaluated->plan, record, MarginPolicy{});
    ASSERT_TRUE(winding.has_value());
    const ChartDescription windingChart = windingChartDescription(*winding, record.motorModel);
    // A tab is drawn when it is shown, as the user turns to it.
    const auto turnTo = [this](const char* name) {
        part<QTabWidget>("cycleCharts").setCurrentWidget(&part<QWidget>(name));
    };
    turnTo("cycleTorqueSpeedView");
    EXPECT_EQ(part<QChartView>("cycleTorqueSpeedView").chart()->title().toStdString(), torqueSpeed.title);
    EXPECT_EQ(accessible("cycleTorqueSpeedView", QAccessible::Description).toStdString(), chartReading(torqueSpeed));
    turnTo("windingView");
    EXPECT_EQ(part<QChartView>("windingView").chart()->title().toStdString(), windingChart.title);
    EXPECT_EQ(accessible("windingView", QAccessible::Description).toStdString(), chartReading(windingChart));
    turnTo("cycleReportView");
    // The report tab's text must hold the section headed with the picked motor's model, its line
    // with the drive and the T_int formula.
    const QString report = part<QPlainTextEdit>("cycleReportView").toPlainText();
    EXPECT_TRUE(report.contains(QString::fromStdString("3. 电机 " + record.motorModel + " 在整个循环中的扭矩")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QString::fromStdString("电机 " + record.motorModel + " 与驱动器 ")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("T_int = min( Tmax, Kt * min( Imax, I_v ) ) = ")));
}

TEST_F(DutyCycleWindowTest, ItFollowsEachCalculationAndKeepsTheCycleUntilTheKindChanges)
{
    openCycleWindow();
    pressIn("addMoveButton");
    pressIn("addDwellButton");
    // This edits the main window's parameter table, where row 1 is V. The cycle window still shows
    // the plan from the last calculation.
    typeIntoValueCell(1, "18"); // V: 18 m/min
    EXPECT_NEAR(cycleWindow().shownSection().evaluated->plan.topSpeed, kTableSpeed, 1e-9)
        << "an edit of the table waits for 计算";
    press("calculateButton");
    EXPECT_NEAR(cycleWindow().shownSection().evaluated->plan.topSpeed, 1800, 1e-9);
    // 300 mm at 0.3 m/s: ramps of 0.1 s each cover 30 mm, the other 270 mm take 0.9 s.
    EXPECT_NEAR(cycleWindow().shownSection().evaluated->plan.segments[0].duration, 1.1, 1e-12);
    // The empty speed cell now shows 18, the table's new value.
    EXPECT_EQ(cell(0, Speed), "18") << "the grey cell shows the new table value";

    // Closing only hides the window. It stays a child of the main window, so cycleWindow still
    // finds it.
    part<QPushButton>("closeButton").click();
    EXPECT_FALSE(cycleWindow().isVisible());
    // The table goes back to 36 and is calculated while the window is closed. On reopening, the
    // plan is at 3600 rpm again.
    typeIntoValueCell(1, "36");
    press("calculateButton");
    const DutyCycle kept = cycle();
    EXPECT_EQ(kept.segments.size(), 2u) << "closing the window keeps the cycle";
    openCycleWindow();
    EXPECT_EQ(segmentTable().model()->rowCount(), 2);
    EXPECT_NEAR(cycleWindow().shownSection().evaluated->plan.topSpeed, kTableSpeed, 1e-9)
        << "reopened on the table as it is";

    // Changing the kind empties the cycle and its list and clears the picked motor.
    clickKind(MechanismKind::RackPinion);
    EXPECT_TRUE(cycle().segments.empty()) << "a cycle belongs to its kind";
    EXPECT_EQ(segmentTable().model()->rowCount(), 0);
    EXPECT_FALSE(dialog->dutyCycle().pickedMotor);
}

TEST_F(DutyCycleWindowTest, TheCycleIsSavedAndOpenedWithTheProject)
{
    openCycleWindow();
    buildLiftCycle();
    // buildLiftCycle leaves the brake off, so the expected cycle gets brakeInDwell set by hand.
    part<QCheckBox>("brakeCheck").click();
    DutyCycle built = cycleOf(kLiftCycle);
    built.axis.brakeInDwell = true;
    ASSERT_EQ(cycle(), built);

    // The answer names the file without an extension; the saved file is read back under the name
    // with .json.
    files.saveAnswer = ChosenFile{inFolder("升降"), 0};
    press("saveButton");
    EXPECT_TRUE(messages.take().empty());
    const std::string saved = readFile(fs::u8path(inFolder("升降.json")));
    const std::string axis = R"("axis": {"angle": 90.0, "counterweight": 5.0, "brakeInDwell": true},)";
    // The saved text must hold the cycle key at two spaces of indent and its axis at four, with
    // the numbers written as decimals and the brake included.
    EXPECT_NE(saved.find("\n  \"cycle\": {\n    " + axis), std::string::npos)
        << saved;

    // Switching to the conveyor empties the cycle, so the open below shows that it comes back from
    // the file.
    clickKind(MechanismKind::Conveyor);
    ASSERT_TRUE(cycle().segments.empty());
    files.openAnswer = inFolder("升降.json");
    press("openButton");
    EXPECT_TRUE(messages.take().empty());
    // Opening the project also restores its kind, the ball screw.
    EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::BallScrew);
    EXPECT_EQ(cycle(), built) << "the same cycle back";
    EXPECT_EQ(segmentTable().model()->rowCount(), 4) << "the open window shows it";
    EXPECT_EQ(part<QLineEdit>("angleEdit").text(), "90");
    EXPECT_TRUE(part<QCheckBox>("brakeCheck").isChecked());

    // A project without a cycle opens without one.
    clickKind(MechanismKind::BallScrew);
    files.saveAnswer = ChosenFile{inFolder("平"), 0};
    press("saveButton");
    // After the ball screw kind is clicked, the saved file equals projectToJson of a project whose
    // cycle is std::nullopt.
    EXPECT_EQ(readFile(fs::u8path(inFolder("平.json"))),
              projectToJson(Project{MechanismKind::BallScrew, dialog->parameterSet(), std::nullopt,
                                    policyToJson(dialog->marginPolicy())}))
        << "byte for byte as without cycles";
    // Opening the project with a cycle and then the one without shows that an open replaces a
    // cycle already present with none.
    files.openAnswer = inFolder("升降.json");
    press("openButton");
    files.openAnswer = inFolder("平.json");
    press("openButton");
    EXPECT_TRUE(cycle().segments.empty());
}

TEST_F(DutyCycleWindowTest, ACycleThatWouldNotOpenAgainIsNotSavedAndABadOneDoesNotOpen)
{
    openCycleWindow();
    // A single dwell has no move, so its file form would be refused on reading. Saving refuses
    // before the file dialog is asked, and nothing is written.
    pressIn("addDwellButton");
    files.saveAnswer = ChosenFile{inFolder("停.json"), 0};
    press("saveButton");
    EXPECT_EQ(messages.take(), std::vector<std::string>{
                                   "无法保存项目文件：工作循环有误（cycle.segments：至少要有一个移动段）"});
    EXPECT_TRUE(files.questions.empty()) << "refused before a file is asked for";
    EXPECT_TRUE(folderListing(folder.path()).empty());

    // A project with a negative dwell, written directly with saveProjectFile so that the window's
    // check before saving is not involved.
    Project project{MechanismKind::BallScrew, dialog->parameterSet()};
    project.cycle = R"({"segments": [{"move": 300}, {"dwell": -1}]})";
    ASSERT_TRUE(saveProjectFile(inFolder("bad.json"), project));
    // The window is set to the roller with one move, so a refused open can be seen to change
    // neither the kind nor the cycle.
    clickKind(MechanismKind::Roller);
    pressIn("addMoveButton");
    const DutyCycle before = cycle();
    files.openAnswer = inFolder("bad.json");
    press("openButton");
    EXPECT_EQ(messages.take(),
              std::vector<std::string>{"项目文件中的工作循环有误：cycle.segments[1].dwell：必须大于或等于 0"});
    EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::Roller) << "nothing changed";
    EXPECT_EQ(cycle(), before);
}

TEST_F(DutyCycleWindowTest, TheReportGainsTheCycleWithThePickedMotor)
{
    openCycleWindow();
    buildLiftCycle();
    // The fourth verdict, copied so that it stays valid across the recalculation below.
    const MotorVerdict picked = cycleWindow().listedVerdicts().at(3);
    TableContentView& list = part<TableContentView>("verdictList");
    // Setting the current index picks the motor as a click does. The calculation afterwards shows
    // that the pick survives it.
    list.setCurrentIndex(list.model()->index(3, 0));
    press("calculateButton");

    // Exported twice with the same cycle, first to CSV and then to HTML.
    files.saveAnswer = ChosenFile{inFolder("报告.csv"), 2};
    press("exportButton");
    files.saveAnswer = ChosenFile{inFolder("报告.html"), 1};
    press("exportButton");
    EXPECT_TRUE(messages.take().empty());

    // The expected report comes from a headless run on the same database and parameters. Its
    // margins are replaced by the window's policy, and it gets the cycle section for the picked
    // motor.
    const HeadlessRun run = headlessRunWithInputs(databasePath, MechanismKind::BallScrew, dialog->parameterSet());
    const DriveList drives = storedDrives(databasePath);
    RunReportData expected =
        runReportData(MechanismKind::BallScrew, dialog->parameterSet(), run.outcome, run.state, drives, MarginPolicy{});
    const auto catalogue = loadMotorCatalogue(databasePath);
    ASSERT_TRUE(catalogue);
    expected.policy = dialog->marginPolicy();
    expected.cycle = cycleSection(MechanismKind::BallScrew, dialog->parameterSet(), cycle(), *catalogue, drives,
                                  dialog->marginPolicy(), picked.catalogueIndex);
    // The CSV is compared byte for byte. The HTML is only searched for the cycle's heading and its
    // drive-and-motor line.
    EXPECT_EQ(readFile(fs::u8path(inFolder("报告.csv"))), reportCsv(expected));
    const std::string html = readFile(fs::u8path(inFolder("报告.html")));
    EXPECT_NE(html.find(">工作循环</h2>"), std::string::npos);
    EXPECT_NE(html.find("电机：" + picked.driveModel + " / " + picked.motorModel), std::string::npos);
}

TEST_F(DutyCycleWindowTest, EveryControlIsNamedAndReachedWithTab)
{
    DutyCycleDialog& window = openCycleWindow();
    // A segment in the middle, so that every button of the list is enabled.
    pressIn("addMoveButton");
    pressIn("addDwellButton");
    pressIn("addMoveButton");
    selectSegment(1);
    // The window's own widgets sit on it or in its group boxes; the views' inner parts and the
    // dialog's size grip are Qt's.
    QList<QWidget*> own = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QGroupBox* box : window.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        own += box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The count is only a lower bound, so that a list of widgets that stays empty cannot pass the
    // name check.
    EXPECT_GE(own.size(), 20);
    for (const QWidget* widget : own) {
        if (!widget->inherits("QSizeGrip")) {
            EXPECT_FALSE(widget->objectName().isEmpty()) << widget->metaObject()->className();
        }
    }
    // Each of these must have an accessible name a screen reader can announce.
    for (const char* name : {"segmentTable", "verdictList", "cycleChartView", "cycleTorqueSpeedView", "windingView",
                             "cycleChartTabs", "cycleReportView", "angleEdit", "counterweightEdit", "statusLabel",
                             "summaryLabel"}) {
        EXPECT_FALSE(part<QWidget>(name).accessibleName().isEmpty()) << name;
    }

    const std::vector<const char*> order{"segmentTable", "addMoveButton", "addDwellButton", "insertMoveButton",
                                         "insertDwellButton", "removeSegmentButton", "moveUpButton",
                                         "moveDownButton", "angleEdit", "counterweightEdit", "brakeCheck",
                                         "cycleChartTabs", "verdictList", "closeButton"};
    // Focus starts on the table. Each Tab must reach the next name in order, and the Tab from
    // closeButton must wrap back to the table.
    segmentTable().setFocus();
    for (const char* name : order) {
        EXPECT_EQ(QApplication::focusWidget(), &part<QWidget>(name))
            << name << " is not next; the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), &segmentTable()) << "round again";
}

} // namespace
} // namespace servosel::test
