// The "计算" button and the views of a run: results, report, suggestions with their margins,
// catalogue and density table, each compared with what a run without the window gives on the same set.
#include "MainWindowDriver.h"

#include "DefaultsReport.h"

#include "appcore/ParameterEditing.h"
#include "presentation/CalculationReport.h"
#include "presentation/CatalogueView.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunTexts.h"
#include "presentation/SuggestionMargins.h"

#include <algorithm>
#include <set>

namespace servosel::test {
namespace {

using CalculationTest = MainWindowTest;

// The report is built as the report tab shows it: one column titled with the header at
// kReportColumnWidth, and one row per line. Results are indexed by kindNumber(kind) - 1, so kind
// numbers start at 1.
TableContent reportContent(MechanismKind kind, const RunState& run)
{
    const CalculationReport report =
        buildCalculationReport(kind, run.results[kindNumber(kind) - 1], run.firstStageList, run.suggestedList, true);
    TableContent content{{{report.header, kReportColumnWidth}}, {}};
    for (const std::string& line : report.lines)
        content.rows.push_back({line});
    return content;
}

TableContent storedCatalogue(const std::string& databasePath)
{
    const auto stored = loadMotorCatalogue(databasePath);
    EXPECT_TRUE(stored);
    // On a failed load the EXPECT reports it and an empty catalogue's table is returned.
    return catalogueTable(stored.value_or({}));
}

// Before any run the report has no columns, the suggestions show the margin table with no rows,
// the results show the kind's empty frame and the catalogue is the stored one.
TEST_F(CalculationTest, BeforeAnyRunTheLowerViewsShowNoResults)
{
    press("reportTabButton");
    EXPECT_EQ(lowerList().columnCount(), 0);
    EXPECT_EQ(lowerList().rowCount(), 0);
    press("suggestionsTabButton");
    EXPECT_EQ(contentOf(lowerList()), suggestionTableWithMargins({}, {}, {}, {}, MarginPolicy{}));
    press("resultsTabButton");
    EXPECT_EQ(contentOf(lowerList()), resultsTableFrame(MechanismKind::BallScrew));
    press("catalogueTabButton");
    EXPECT_EQ(contentOf(upperList()), storedCatalogue(databasePath));
}

TEST_F(CalculationTest, EachKindsRunShowsWhatTheEngineComputes)
{
    // For each of the four kinds, the window's run on the stored set is compared with a headless
    // run on the same set. The comparison covers the count text, results, parameter table, set,
    // report and suggestions, then the results again after the tab presses.
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        SCOPED_TRACE(kindNumber(kind));
        clickKind(kind);
        const ParameterSet set = storedSet(databasePath, kind);
        const HeadlessRun expectedRun = headlessRunWithInputs(databasePath, kind, set);
        const RunState& expected = expectedRun.state;

        press("calculateButton");
        // A run on the stored set must raise no message.
        EXPECT_TRUE(messages.take().empty());
        EXPECT_EQ(lineText("countEdit").toStdString(), suggestionCountText(expected.suggestedList.size()));
        EXPECT_EQ(contentOf(lowerList()), resultsTable(kind, expected.results[kindNumber(kind) - 1], true));
        EXPECT_EQ(contentOf(upperList()), parameterTable(kind, set)) << "the table shows the set as entered";
        EXPECT_EQ(dialog->parameterSet(), set);

        press("reportTabButton");
        EXPECT_EQ(contentOf(lowerList()), reportContent(kind, expected));
        press("suggestionsTabButton");
        EXPECT_EQ(contentOf(lowerList()), shownSuggestions(databasePath, expectedRun));
        press("resultsTabButton");
        EXPECT_EQ(contentOf(lowerList()), resultsTable(kind, expected.results[kindNumber(kind) - 1], true));
    }
}

// Running twice must give the same tables, count and run lists, and pressing the report tab twice
// must show the same report.
TEST_F(CalculationTest, TwoRunsInARowGiveTheSameTables)
{
    press("calculateButton");
    const TableContent results = contentOf(lowerList());
    const QString count = lineText("countEdit");
    const RunState first = dialog->lastRun();
    ASSERT_FALSE(first.suggestedList.empty()) << "the shipped ball screw has suggestions to compare";

    press("calculateButton");
    EXPECT_EQ(contentOf(lowerList()), results);
    EXPECT_EQ(lineText("countEdit"), count);
    EXPECT_EQ(dialog->lastRun().firstStageList, first.firstStageList);
    EXPECT_EQ(dialog->lastRun().suggestedList, first.suggestedList);
    EXPECT_EQ(dialog->lastRun().runCatalogue, first.runCatalogue);
    press("reportTabButton");
    const TableContent report = contentOf(lowerList());
    press("reportTabButton");
    EXPECT_EQ(contentOf(lowerList()), report);
}

TEST_F(CalculationTest, APendingEditIsCommittedBeforeTheRun)
{
    // The typed value is still pending, and pressing calculate commits 600 into row 2 and closes
    // the edit box before the run.
    typeIntoValueCell(2, "600");
    press("calculateButton");
    ParameterSet set = storedSet(databasePath, MechanismKind::BallScrew);
    set.at(2).value = 600.0;
    EXPECT_EQ(dialog->parameterSet(), set);
    EXPECT_EQ(valueEdit(), nullptr);
    EXPECT_EQ(contentOf(lowerList()), resultsTable(MechanismKind::BallScrew,
                                                   headlessRun(databasePath, MechanismKind::BallScrew, set).results[0], true));
}

TEST_F(CalculationTest, ARejectedPendingEditBringsOneMessageAndTheRunUsesTheOldValue)
{
    // The text "abc" is rejected with exactly one message, and the run uses the stored value.
    typeIntoValueCell(2, "abc");
    press("calculateButton");
    EXPECT_EQ(messages.take(), std::vector<std::string>{std::string(kInvalidValueMessage)});
    const ParameterSet set = storedSet(databasePath, MechanismKind::BallScrew);
    EXPECT_EQ(dialog->parameterSet(), set);
    EXPECT_EQ(contentOf(lowerList()), resultsTable(MechanismKind::BallScrew,
                                                   headlessRun(databasePath, MechanismKind::BallScrew, set).results[0], true));
}

TEST_F(CalculationTest, ANegativeConstantSpeedTimeStopsTheRunAndShowsOnlyWhatItComputed)
{
    // These rows are computed before the run stops, and every other row of the kind's frame must
    // show an empty value.
    const std::set<std::string> computedRows = {"ΔS", "ΔP", "tR", "tE"};
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        SCOPED_TRACE(kindNumber(kind));
        clickKind(kind);
        press("calculateButton");
        ASSERT_FALSE(lineText("countEdit").isEmpty()) << "a whole run first, whose numbers must not linger";

        const ParameterSet& set = dialog->parameterSet();
        const auto stroke = std::ranges::find(set, std::string("S"), &ParamRow::name);
        ASSERT_NE(stroke, set.end());
        // A stroke of 0.001 leaves less time than the ramps take, so tE comes out negative and the
        // run stops with kNegativeTimeMessage.
        typeIntoValueCell(static_cast<int>(stroke - set.begin()), "0.001"); // less time than the ramps take
        press("calculateButton");
        EXPECT_EQ(messages.take(), std::vector<std::string>{std::string(kNegativeTimeMessage)});
        EXPECT_TRUE(lineText("countEdit").isEmpty());
        EXPECT_TRUE(dialog->lastRun().firstStageList.empty());
        EXPECT_TRUE(dialog->lastRun().suggestedList.empty());
        // hasResults stays true although both motor lists are empty, because the partial results
        // are kept and shown.
        EXPECT_TRUE(dialog->hasResults());
        EXPECT_LT(dialog->lastRun().results[static_cast<std::size_t>(kindNumber(kind) - 1)].tE, 0.0);
        const TableContent shown = contentOf(lowerList());
        ASSERT_EQ(shown.rows.size(), resultsTableFrame(kind).rows.size());
        for (const TableRow& row : shown.rows)
            EXPECT_EQ(row.at(1).empty(), !computedRows.contains(row.at(0))) << row.at(0) << " shows " << row.at(1);

        press("suggestionsTabButton");
        EXPECT_EQ(lowerList().rowCount(), 0);
        press("resultsTabButton");
        EXPECT_EQ(contentOf(lowerList()), shown) << "the tab shows the same stopped run";
        press("reportTabButton");
        EXPECT_EQ(lowerList().columnCount(), 1) << "the report of a stopped run is shown";
        const TableContent report = contentOf(lowerList());
        ASSERT_GE(report.rows.size(), 2u);
        EXPECT_EQ(report.rows.back(), TableRow{std::string(kNegativeTimeMessage)}) << "the report stops with the run";
        // The line before the closing message is the tE formula whose result stopped the run.
        EXPECT_EQ(report.rows[report.rows.size() - 2].at(0).rfind("  tE = ", 0), 0u);
    }
}

// After a run the catalogue tab shows runCatalogue, which differs from the stored one. Any kind
// button, even the current kind's, clears the run: empty count, stored catalogue, no report
// columns and no suggestion rows.
TEST_F(CalculationTest, TheCatalogueShowsTheRunsMotorValuesOnlyUntilTheNextKindButton)
{
    press("calculateButton");
    ASSERT_FALSE(dialog->lastRun().firstStageList.empty());
    press("catalogueTabButton");
    const TableContent withRun = catalogueTable(dialog->lastRun().runCatalogue);
    EXPECT_EQ(contentOf(upperList()), withRun);
    EXPECT_NE(withRun, storedCatalogue(databasePath)) << "the survivors carry their computed values";

    clickKind(MechanismKind::BallScrew);
    EXPECT_TRUE(lineText("countEdit").isEmpty());
    press("catalogueTabButton");
    EXPECT_EQ(contentOf(upperList()), storedCatalogue(databasePath));
    press("reportTabButton");
    EXPECT_EQ(lowerList().columnCount(), 0);
    press("suggestionsTabButton");
    EXPECT_EQ(lowerList().rowCount(), 0);
}

TEST_F(CalculationTest, TheDensityTableShowsTheStoredMaterials)
{
    press("densityTabButton");
    auto loaded = loadDensityTable(databasePath);
    ASSERT_TRUE(loaded);
    DensityList& densities = *loaded;
    applyMaterialNames(densities);
    EXPECT_EQ(contentOf(upperList()), densityTable(densities));
    EXPECT_EQ(upperList().columnCount(), 3);

    press("parameterTabButton");
    EXPECT_EQ(contentOf(upperList()),
              parameterTable(MechanismKind::BallScrew, storedSet(databasePath, MechanismKind::BallScrew)));
}

struct PendingEditCase {
    const char* tab;
    const char* typed;
    bool stored;
    bool message;
};

TEST_F(CalculationTest, TheUpperTabsCommitAPendingEditFirst)
{
    // A valid "1.5e-3" is stored as 0.0015 on either tab. A rejected "abc" keeps the stored value,
    // with one message on the catalogue tab and none on the density tab.
    const std::vector<PendingEditCase> cases{
        {"catalogueTabButton", "1.5e-3", true, false},
        {"catalogueTabButton", "abc", false, true},
        {"densityTabButton", "1.5e-3", true, false},
        {"densityTabButton", "abc", false, false},
    };
    for (const PendingEditCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tab << " " << c.typed);
        clickKind(MechanismKind::BallScrew);
        typeIntoValueCell(3, c.typed);
        press(c.tab);
        EXPECT_EQ(valueEdit(), nullptr);
        EXPECT_EQ(dialog->parameterSet().at(3).value,
                  c.stored ? 0.0015 : storedSet(databasePath, MechanismKind::BallScrew).at(3).value);
        EXPECT_EQ(messages.take().size(), c.message ? 1u : 0u);
    }
    for (const char* tab : {"catalogueTabButton", "densityTabButton"}) {
        SCOPED_TRACE(tab);
        clickKind(MechanismKind::BallScrew);
        // Choosing copper in row 4's drop-down sets the value to 8960 and leaves the stored unit
        // in place.
        chooseInCombo(4, 1, "铜(Cu)8960");
        press(tab);
        EXPECT_EQ(cellCombo(), nullptr);
        EXPECT_EQ(dialog->parameterSet().at(4).value, 8960.0);
        EXPECT_EQ(dialog->parameterSet().at(4).unit, storedSet(databasePath, MechanismKind::BallScrew).at(4).unit);
    }
}

TEST_F(CalculationTest, TheConveyorsAngleUnitShowsDegreesAfterARun)
{
    clickKind(MechanismKind::Conveyor);
    press("calculateButton");
    // After a run, cell (3, 2) of the upper list shows the conveyor's angle unit as "°".
    EXPECT_EQ(upperCell(3, 2), "°");
}

} // namespace
} // namespace servosel::test
