// The optimiser window driven through its widgets beside the main window: opened by keys, its
// ranking under each objective, the scan of one motor's ratios, a chosen train written into the
// table and calculated, and an older settings file without reducers.
#include "MainWindowDriver.h"

#include "app/optimiser/OptimiserDialog.h"
#include "data/NumberText.h"
#include "data/ReducerCatalogue.h"
#include "TestDatabase.h"
#include "presentation/DatabaseFailureText.h"

#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace servosel::test {
namespace {

// The verdict the "结论" column shows for a train that passes every check. passes() compares against
// it exactly, so feasibleCount() counts only rows that carry this text.
constexpr const char* kPassText = "通过";
// The "减速机" text of a train without a reducer. Tests find the direct-drive row by this text and
// the first geared row by its absence.
constexpr const char* kDirectDriveText = "直连";

// The shown list, a row as its columns' titles name them.
struct ShownTrains {
    // The candidate list as contentOf reads it: rows are addressed by position in the ranking, and
    // cells by the index column() finds for a title.
    TableContent content;

    // Finds a title by linear search. An unknown title records a non-fatal failure and falls back
    // to column 0, so the caller then reads the first column rather than aborting the test.
    std::size_t column(std::string_view title) const
    {
        for (std::size_t c = 0; c < content.columns.size(); ++c)
            if (content.columns[c].title == title)
                return c;
        ADD_FAILURE() << "no column " << title;
        return 0;
    }
    const std::string& cell(std::size_t row, std::string_view title) const
    {
        // at() on both levels throws std::out_of_range for a row past the list or a short row, and
        // gtest reports the throw as a failure of the running test.
        return content.rows.at(row).at(column(title));
    }
    // Parses the cell as displayed, so the value carries the display's rounding. The inertia-ratio
    // check allows for this with its relative tolerance.
    double number(std::size_t row, std::string_view title) const { return readNumber(cell(row, title)); }
    bool passes(std::size_t row) const { return cell(row, "结论") == kPassText; }
    // Counts only the leading run of passing rows and stops at the first row that does not pass.
    // For verdicts pass, pass, miss, pass it returns 2. The first test checks that no passing row
    // follows that point.
    std::size_t feasibleCount() const
    {
        std::size_t count = 0;
        while (count < content.rows.size() && passes(count))
            ++count;
        return count;
    }
    // One "motor+reducer" name per row, in list order. Comparing two of these vectors therefore
    // compares rankings, not just which trains are listed.
    std::vector<std::string> trains() const
    {
        std::vector<std::string> names;
        for (std::size_t row = 0; row < content.rows.size(); ++row)
            names.push_back(cell(row, "电机") + "+" + cell(row, "减速机"));
        return names;
    }
};

// Builds on the main-window fixture, which supplies dialog, messages, contentOf, press and the
// table helpers. Every helper here looks up optimiser widgets by object name under the single
// OptimiserDialog child of the main window.
class OptimiserWindowTest : public MainWindowTest {
protected:
    // Tab to "优化" in the main window and press it with the space key.
    OptimiserDialog& openByKeys()
    {
        // The main window has to be active before QApplication::focusWidget reports anything the
        // Tab loop can start from.
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        const auto* button = dialog->findChild<QPushButton*>("optimiserButton");
        // Stops after at most 60 Tabs, so a focus chain that never reaches the button cannot loop
        // forever. While nothing has focus, the key goes to the main window itself.
        for (int step = 0; step < 60 && QApplication::focusWidget() != button; ++step)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), button) << "Tab never reaches 优化";
        // Space activates a focused QPushButton, so this presses 优化 the way a keyboard user would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The optimiser is found as a child of the main window, which is also how window() and
        // part() reach it later.
        auto* opened = dialog->findChild<OptimiserDialog*>();
        EXPECT_NE(opened, nullptr);
        // Makes the optimiser the active window, so later key clicks and focus changes land in it
        // rather than in the main window.
        QApplication::setActiveWindow(opened);
        return *opened;
    }

    // Precondition: the optimiser has already been opened. findChild returns the first
    // OptimiserDialog under the main window.
    OptimiserDialog& window() const { return *dialog->findChild<OptimiserDialog*>(); }

    template <typename Widget>
    Widget& part(const char* name) const
    {
        // Searches only under the optimiser window, so a main-window widget with the same name is
        // never returned. A missing widget is reported with its name.
        auto* widget = window().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    // Takes a fresh snapshot on every call. A ShownTrains kept from earlier holds the old ranking,
    // which is how the tests compare the list before and after a change.
    ShownTrains shown() const { return {contentOf(part<TableContentView>("candidateList"))}; }
    // The optimiser's own status line, which the tests compare against exact validation and count
    // messages.
    QString status() const { return part<QLabel>("statusLabel").text(); }
    // Clicks an optimiser button with the mouse. Main-window buttons go through the base fixture's
    // press instead.
    void pressIn(const char* name) { QTest::mouseClick(&part<QPushButton>(name), Qt::LeftButton); }

    void chooseObjective(const QString& text)
    {
        auto& combo = part<QComboBox>("objectiveCombo");
        // The combo needs focus so that the key clicks below step its current entry without
        // opening the popup.
        combo.setFocus();
        // The arrows step through the closed list; Home starts from its first entry.
        QTest::keyClick(&combo, Qt::Key_Home);
        // Steps Down at most count() times, so a text that is not in the list ends the loop. The
        // ASSERT below then shows the text actually reached.
        for (int step = 0; step < combo.count() && combo.currentText() != text; ++step)
            QTest::keyClick(&combo, Qt::Key_Down);
        // ASSERT_EQ in a void helper returns only from the helper, so the calling test carries on
        // after a failure here.
        ASSERT_EQ(combo.currentText(), text);
    }

    // selectAll() first, so the typed text replaces the field's content instead of being appended.
    // With enter false the text stays in the field unconfirmed; in the scan fields that means no
    // scan starts.
    void typeInto(const char* name, const QString& text, bool enter = true)
    {
        auto& edit = part<QLineEdit>(name);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        if (enter)
            QTest::keyClick(&edit, Qt::Key_Return);
    }

    // The first listed row that `wanted` accepts.
    int firstRow(const std::function<bool(const ShownTrains&, std::size_t)>& wanted) const
    {
        // One snapshot serves the whole search, so `wanted` sees a single consistent ranking.
        const ShownTrains trains = shown();
        for (std::size_t row = 0; row < trains.content.rows.size(); ++row)
            if (wanted(trains, row))
                return static_cast<int>(row);
        // With no matching row the failure is recorded and row 0 is returned, so the test goes on
        // with the top row.
        ADD_FAILURE() << "no such row";
        return 0;
    }

    void selectRow(int row)
    {
        auto& list = part<TableContentView>("candidateList");
        // Setting the current index on column 0 selects the row as a click would. The scan's motor
        // combo follows this selection.
        list.setCurrentIndex(list.model()->index(row, 0));
    }

    // Reads the main window's parameter set by row name, not by position. A name that is not found
    // fails the test and yields 0.0.
    double setValue(const char* symbol) const
    {
        for (const ParamRow& row : dialog->parameterSet())
            if (row.name == symbol)
                return row.value;
        ADD_FAILURE() << "no row " << symbol;
        return 0.0;
    }
    // Works like setValue, except that a name which is not found yields an empty string and
    // records no failure.
    std::string setUnit(const char* symbol) const
    {
        for (const ParamRow& row : dialog->parameterSet())
            if (row.name == symbol)
                return row.unit;
        return {};
    }
};

TEST_F(OptimiserWindowTest, OpensByKeysBesideTheMainWindowWithTheFeasibleTrainsFirstAndEnterKeepsItOpen)
{
    OptimiserDialog& opened = openByKeys();
    EXPECT_TRUE(opened.isVisible());
    EXPECT_FALSE(opened.isModal());
    EXPECT_EQ(opened.windowTitle(), QStringLiteral("优化 — 滚珠导螺"));
    // Without a work cycle the optimiser judges the table's single stroke, and this label says so.
    EXPECT_EQ(part<QLabel>("sourceLabel").text(), QStringLiteral("按参数表的单次行程计算（没有工作循环）"));

    const ShownTrains trains = shown();
    // Needs more than one feasible train and at least one near miss, so the ordering checks below
    // have rows to compare. The status text is printed if this fails.
    ASSERT_GT(trains.feasibleCount(), 1u) << status().toStdString();
    ASSERT_LT(trains.feasibleCount(), trains.content.rows.size()) << "the near misses follow";
    // Any passing row after the feasible block would mean feasibleCount stopped too early and the
    // two groups are interleaved.
    for (std::size_t row = trains.feasibleCount(); row < trains.content.rows.size(); ++row)
        EXPECT_FALSE(trains.passes(row)) << "a feasible train below a near miss at row " << row;
    // A near miss names the checks it fails and tones the margin beyond the limit.
    const std::size_t miss = trains.feasibleCount();
    EXPECT_FALSE(trains.cell(miss, "结论").empty());
    // "限值占比" is the used share of the limit, so a value above 1 means beyond it, for example 1.2
    // for 20 % over.
    EXPECT_GT(trains.number(miss, "限值占比"), 1.0);
    EXPECT_EQ(trains.content.tone(miss, trains.column("限值占比")), CellTone::Over);
    // The status line states the total row count first and the feasible count second, both taken
    // from the list as shown.
    EXPECT_EQ(status(), QStringLiteral("%1 个组合中 %2 个可行（按裕量设置和减速机的额定值）")
                            .arg(trains.content.rows.size())
                            .arg(trains.feasibleCount()));

    // Under the default objective the first train has the smallest power of the feasible ones.
    for (std::size_t row = 1; row < trains.feasibleCount(); ++row)
        EXPECT_LE(trains.number(0, "功率(kW)"), trains.number(row, "功率(kW)")) << "row " << row;

    // Enter in a field or on the list neither closes the window nor presses a button.
    for (const char* name : {"inertiaTargetEdit", "ratioFromEdit", "candidateList"}) {
        // Each widget takes focus in turn and receives Return. The window must stay visible, and
        // no message box may appear.
        auto* widget = opened.findChild<QWidget*>(name);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        EXPECT_TRUE(opened.isVisible()) << name;
    }
    // An empty messages.shown means no message box was raised while the window was opened and
    // keyed.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptimiserWindowTest, EachObjectiveOrdersTheFeasibleTrainsByItsOwnFigureAndTheBestPerMotorListsEachOnce)
{
    openByKeys();
    // The ranking under the default objective, kept as the reference the other objectives must
    // differ from.
    const std::vector<std::string> byPower = shown().trains();
    // The target field is disabled under objectives that do not use an inertia target.
    EXPECT_FALSE(part<QLineEdit>("inertiaTargetEdit").isEnabled());

    chooseObjective(QStringLiteral("最大裕量"));
    const ShownTrains byMargin = shown();
    // A different order proves that changing the objective really re-ranks the trains.
    EXPECT_NE(byMargin.trains(), byPower);
    // Non-decreasing "限值占比": the train with the most margin uses the smallest share of its limits,
    // so it is listed first.
    for (std::size_t row = 1; row < byMargin.feasibleCount(); ++row)
        EXPECT_LE(byMargin.number(row - 1, "限值占比"), byMargin.number(row, "限值占比")) << "row " << row;

    chooseObjective(QStringLiteral("惯量比接近目标"));
    ASSERT_TRUE(part<QLineEdit>("inertiaTargetEdit").isEnabled());
    // Typing ends with Return, which confirms the target and re-ranks the list.
    typeInto("inertiaTargetEdit", "3");
    // Each feasible row's distance from the target 3 must not exceed the next row's distance plus
    // 1e-5 of that row's ratio. For shown ratios 2.5 and 3.5, both 0.5 away, either order passes.
    const ShownTrains byInertia = shown();
    // Six digits shown: neighbours may swap only within the rounding.
    for (std::size_t row = 1; row < byInertia.feasibleCount(); ++row)
        EXPECT_LE(std::abs(byInertia.number(row - 1, "惯量比") - 3.0),
                  std::abs(byInertia.number(row, "惯量比") - 3.0) + 1e-5 * byInertia.number(row, "惯量比"))
            << "row " << row;

    // A target that is not above 0 empties the list, and the status line says why.
    typeInto("inertiaTargetEdit", "-2");
    EXPECT_EQ(status(), QStringLiteral("目标惯量比须为大于0的数"));
    EXPECT_EQ(shown().content.rows.size(), 0u);
    // Restores a valid target, so the list below is again the full inertia ranking.
    typeInto("inertiaTargetEdit", "3");

    // Each motor once, and the one row of a motor is the first of its rows in the whole ranking.
    const ShownTrains all = shown();
    auto& bestOnly = part<QCheckBox>("bestPerMotorCheck");
    bestOnly.setFocus();
    QTest::keyClick(&bestOnly, Qt::Key_Space);
    ASSERT_TRUE(bestOnly.isChecked());
    const ShownTrains best = shown();
    // A motor is keyed by its drive and motor pair, so the same motor with two different drives
    // counts as two.
    std::set<std::string> motors;
    for (std::size_t row = 0; row < all.content.rows.size(); ++row)
        motors.insert(all.cell(row, "驱动器") + "/" + all.cell(row, "电机"));
    // At least one pair must repeat; otherwise the best-only list would equal the full one and
    // prove nothing.
    EXPECT_LT(motors.size(), all.content.rows.size()) << "some motor has several trains";
    ASSERT_EQ(best.content.rows.size(), motors.size());
    for (std::size_t row = 0; row < best.content.rows.size(); ++row) {
        // find_if on the full ranking yields the first, best-ranked row of that pair. The
        // best-only row must equal it cell for cell.
        const auto first = std::find_if(all.content.rows.begin(), all.content.rows.end(), [&](const TableRow& each) {
            return each[all.column("驱动器")] == best.cell(row, "驱动器") &&
                   each[all.column("电机")] == best.cell(row, "电机");
        });
        EXPECT_EQ(*first, best.content.rows[row]) << "row " << row;
    }
}

TEST_F(OptimiserWindowTest, AScanOfTheChosenRowsMotorDrawsItsMarginsAndAppliesTheRatioToOrder)
{
    openByKeys();
    // Uses the first feasible row, so the scan below is of a motor known to pass at some ratio.
    const int row = firstRow([](const ShownTrains& trains, std::size_t r) { return trains.passes(r); });
    selectRow(row);
    const std::string motor = shown().cell(static_cast<std::size_t>(row), "电机");
    // Selecting a row moves the scan's motor combo to that row's motor.
    EXPECT_EQ(part<QComboBox>("scanMotorCombo").currentText().toStdString(), motor) << "the scan follows the row";

    // The chart has no series until a scan has run.
    EXPECT_TRUE(part<QChartView>("scanChartView").chart()->series().isEmpty()) << "nothing scanned yet";
    // Bounds that are not a range change nothing.
    typeInto("ratioFromEdit", "20", false);
    typeInto("ratioToEdit", "2", false);
    pressIn("scanButton");
    EXPECT_EQ(status(), QStringLiteral("减速比的范围须为两个大于0的数，“从”不大于“到”"));
    // A refused scan leaves no scan result stored.
    EXPECT_FALSE(window().shownScan().has_value());

    typeInto("ratioFromEdit", "1", false);
    typeInto("ratioToEdit", "100"); // Enter in the field scans
    ASSERT_TRUE(window().shownScan().has_value()) << status().toStdString();
    const RatioScan& scan = *window().shownScan();
    // The scan samples exactly kScanRatioCount ratios and includes both typed bounds as its first
    // and last.
    ASSERT_EQ(scan.ratios.size(), kScanRatioCount);
    EXPECT_EQ(scan.ratios.front(), 1.0);
    EXPECT_EQ(scan.ratios.back(), 100.0);
    const QChart& chart = *part<QChartView>("scanChartView").chart();
    EXPECT_FALSE(chart.series().isEmpty());
    // The feasible range is named along the top over its own span, which starts past the axis's 0.
    auto* bands = qobject_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).constLast());
    ASSERT_NE(bands, nullptr);
    ASSERT_EQ(bands->alignment(), Qt::AlignTop);
    ASSERT_FALSE(window().shownScan()->feasible.empty());
    // The feasible range comes as a pair of ratios: where the band starts and where it ends.
    const auto [feasibleFrom, feasibleTo] = window().shownScan()->feasible.front();
    ASSERT_LT(bands->min(), feasibleFrom);
    EXPECT_EQ(bands->startValue(QStringLiteral("可行")), feasibleFrom);
    EXPECT_EQ(bands->endValue(QStringLiteral("可行")), feasibleTo);
    // The shown train passes at its own ratio, so the scan has a feasible range and a ratio to order.
    ASSERT_FALSE(scan.feasible.empty());
    ASSERT_TRUE(scan.bestRatio.has_value());
    const QString line = part<QLabel>("scanLabel").text();
    EXPECT_TRUE(line.startsWith(QString::fromStdString(motor) + QStringLiteral("：可行范围 "))) << line.toStdString();
    // Everything after "建议减速比 " in the scan line is the suggested ratio as displayed. It is empty
    // when the phrase is missing.
    const QString bestText = line.section(QStringLiteral("建议减速比 "), 1);
    ASSERT_FALSE(bestText.isEmpty()) << line.toStdString();

    // A screen reader hears the lines' texts and the chart's feasible range and ratio to order.
    const auto accessible = [this](const char* name, QAccessible::Text text) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&part<QWidget>(name));
        return face != nullptr ? face->text(text) : QString();
    };
    EXPECT_EQ(accessible("scanLabel", QAccessible::Name), QStringLiteral("减速比扫描的结果"));
    EXPECT_EQ(accessible("scanLabel", QAccessible::Description), line);
    EXPECT_EQ(accessible("statusLabel", QAccessible::Description), status());
    EXPECT_EQ(accessible("sourceLabel", QAccessible::Description), part<QLabel>("sourceLabel").text());
    EXPECT_FALSE(status().isEmpty());
    const QString chartText = accessible("scanChartView", QAccessible::Description);
    // formatNumber gives the same text the chart's description uses for the band's bounds.
    EXPECT_TRUE(chartText.contains(QStringLiteral("区段：可行 ") + QString::fromStdString(formatNumber(feasibleFrom)) +
                                   QStringLiteral(" 至 ") + QString::fromStdString(formatNumber(feasibleTo))))
        << chartText.toStdString();
    EXPECT_TRUE(chartText.contains(QStringLiteral("标记：建议 ") + bestText)) << chartText.toStdString();
    // The chart's description ends with the whole scan line, so a screen reader hears the result
    // last.
    EXPECT_TRUE(chartText.endsWith(line)) << chartText.toStdString();

    // The apply button is enabled only once a scan has suggested a ratio.
    ASSERT_TRUE(part<QPushButton>("applyRatioButton").isEnabled());
    pressIn("applyRatioButton");
    // The applied RN, formatted, equals the suggested ratio's text.
    EXPECT_EQ(formatNumber(setValue("RN")), bestText.toStdString());
    // The stored ball-screw JR is 0 here, and applying a scanned ratio leaves it unchanged.
    EXPECT_EQ(setValue("JR"), 0.0) << "a scanned ratio leaves JR as it was";
    // Applying also runs a calculation in the main window.
    EXPECT_TRUE(dialog->hasResults());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptimiserWindowTest, ApplyingATrainWritesItsReducerIntoTheTableAndCalculates)
{
    openByKeys();
    // A first calculation fills the lower list, so `before` holds a run the geared train's run
    // must differ from.
    press("calculateButton");
    const TableContent before = contentOf(lowerList());

    // A direct drive changes nothing.
    selectRow(
        firstRow([](const ShownTrains& trains, std::size_t r) { return trains.cell(r, "减速机") == kDirectDriveText; }));
    pressIn("applyButton");
    // Applying a direct drive touches nothing and explains why in the status line.
    EXPECT_EQ(status(), QStringLiteral("所选组合为直连：参数表的减速比不变"));
    // The set still equals the stored ball-screw set, so nothing was written.
    EXPECT_EQ(dialog->parameterSet(), storedSet(databasePath, MechanismKind::BallScrew));

    // On the table's 3600 rpm every reducer is beyond its input speed: the best near miss it is.
    const int row =
        firstRow([](const ShownTrains& trains, std::size_t r) { return trains.cell(r, "减速机") != kDirectDriveText; });
    const std::string model = shown().cell(static_cast<std::size_t>(row), "减速机");
    // Loads the reducer catalogue from the same database the window uses, to learn the expected
    // ratio and input inertia.
    auto reducers = loadReducerCatalogue(databasePath);
    ASSERT_TRUE(reducers);
    const auto reducer = std::find_if(reducers->begin(), reducers->end(),
                                      [&](const ReducerRecord& each) { return each.model == model; });
    ASSERT_NE(reducer, reducers->end()) << model;
    selectRow(row);
    auto& apply = part<QPushButton>("applyButton");
    apply.setFocus();
    // The apply button is pressed with Space this time, covering the keyboard path.
    QTest::keyClick(&apply, Qt::Key_Space);

    // 10^-4 kg·m² is 1 kg·cm², the unit of the ball screw's JR row.
    EXPECT_EQ(setValue("RN"), reducer->ratio);
    EXPECT_EQ(setUnit("JR"), "kg*cm^2");
    // JR takes the catalogue's input inertia in the row's kg*cm^2 unit.
    EXPECT_EQ(setValue("JR"), reducer->inputInertia);
    EXPECT_TRUE(dialog->hasResults());
    // The lower list changes, so the run after applying uses the new train.
    EXPECT_NE(contentOf(lowerList()), before) << "the run is that of the new train";
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptimiserWindowTest, ComputeJudgesTheTrainsAgainOnTheTableAsItIsBeingEdited)
{
    openByKeys();
    // Re-reads the list on every call. The direct-drive row's "减速比" shows the table's own RN.
    const auto directRatio = [this] {
        const ShownTrains trains = shown();
        return trains.cell(static_cast<std::size_t>(firstRow([](const ShownTrains& each, std::size_t r) {
                               return each.cell(r, "减速机") == kDirectDriveText;
                           })),
                           "减速比");
    };
    // RN in the stored ball-screw set is 1.
    EXPECT_EQ(directRatio(), "1");
    // RN is the ball screw's first row; the edit is still open when 计算 is pressed.
    typeIntoValueCell(0, QStringLiteral("2"));
    // 计算 in the optimiser commits the open edit before judging, so both the list and the main
    // window's set show 2.
    pressIn("computeButton");
    EXPECT_EQ(directRatio(), "2");
    EXPECT_EQ(setValue("RN"), 2.0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptimiserWindowTest, ATableTheStrokeCannotBePlannedOnSaysWhichRowAndListsNothing)
{
    openByKeys();
    // tA, the ball screw's eighth row: a ramp of 20 000 s, longer than any machine's.
    typeIntoValueCell(7, QStringLiteral("20000"));
    pressIn("computeButton");
    // A stroke that cannot be planned lists no train at all.
    EXPECT_EQ(shown().content.rows.size(), 0u);
    EXPECT_TRUE(status().contains(QStringLiteral("tA"))) << status().toStdString();
    // Scanning fails on the same table, and the status line again names the offending row.
    pressIn("scanButton");
    EXPECT_FALSE(window().shownScan().has_value());
    EXPECT_TRUE(status().contains(QStringLiteral("tA"))) << status().toStdString();
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptimiserWindowTest, AnOlderSettingsFileWithoutReducersSaysSoAndStillScans)
{
    // A private database built from the shipped SQL, so dropping a table leaves the shipped file
    // untouched.
    const TestDatabase old(shippedDatabaseSql());
    old.exec("DROP TABLE Reducer_PARAM;");
    // Reopens the main window on that older database before the optimiser is opened.
    openWindow(old.path(), SERVOSEL_BINARY_DIR);
    // Stdout is captured while the optimiser opens, so the test can check the missing-table text
    // is also printed to the console.
    testing::internal::CaptureStdout();
    openByKeys();
    const std::string console = testing::internal::GetCapturedStdout();
    // The expected text is kMissingTableText followed by the table's name.
    const std::string missing = std::string(kMissingTableText).append("Reducer_PARAM");
    EXPECT_EQ(status().toStdString(), missing);
    EXPECT_NE(console.find(missing), std::string::npos) << console;
    // With no reducer table, not even direct-drive trains are listed.
    EXPECT_EQ(shown().content.rows.size(), 0u);

    pressIn("scanButton");
    // The ratio scan does not need the reducer table, so it still runs.
    EXPECT_TRUE(window().shownScan().has_value()) << status().toStdString();
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace servosel::test
