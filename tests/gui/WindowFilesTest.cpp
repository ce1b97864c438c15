// The window's files: the report of a run ("导出") and the parameter set of a kind ("保存",
// "打开"), through a chooser that answers without a dialog.
#include "MainWindowDriver.h"

#include "DefaultsReport.h"

#include "data/ProjectFile.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/ParameterTable.h"
#include "presentation/ProjectFileText.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunReport.h"

#include <QRadioButton>

#include <filesystem>

namespace servosel::test {
namespace {

namespace fs = std::filesystem;

// rfind from position 0 only looks at the start, so this is true exactly when text begins with
// prefix. An empty prefix always matches.
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

class WindowFilesTest : public MainWindowTest {
protected:
    // u8path reads the name as UTF-8, so the Chinese file names keep their characters in the path.
    std::string inFolder(const std::string& name) const { return (folder.path() / fs::u8path(name)).string(); }

    // The one message shown since the last look; it must start with `prefix`.
    void expectOneMessage(std::string_view prefix)
    {
        // take() empties the queue, so each call sees only what came after the previous take.
        const std::vector<std::string> shown = messages.take();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(startsWith(shown.front(), prefix)) << shown.front();
    }

    bool kindMarked(MechanismKind kind) const
    {
        // The kind buttons are named kindButton1 and on, by kindNumber.
        return dialog->findChild<QRadioButton*>(QStringLiteral("kindButton%1").arg(kindNumber(kind)))->isChecked();
    }

    TempFolder folder;
};

TEST_F(WindowFilesTest, ThereIsNothingToExportWithoutAValidRun)
{
    files.saveAnswer = ChosenFile{inFolder("报告.pdf"), 0};
    press("exportButton");
    expectOneMessage("还没有可导出的计算结果");

    press("calculateButton");
    // Pressing the kind button again drops the run's results, so there is still nothing to export.
    clickKind(MechanismKind::BallScrew);
    press("exportButton");
    expectOneMessage("还没有可导出的计算结果");
    EXPECT_TRUE(files.questions.empty()) << "no file is asked for";
    EXPECT_TRUE(folderListing(folder.path()).empty());
}

// The name given to the chooser, the filter it reports chosen, and the file name expected on disk.
struct ExportCase {
    const char* chosen;
    int filter;
    const char* written;
};

TEST_F(WindowFilesTest, TheReportIsWrittenAsItsNameOrElseItsFilterSays)
{
    typeIntoValueCell(2, "450");
    press("calculateButton");
    press("suggestionsTabButton");
    clickLowerRow(1);
    // An extension in the name wins, in any letter case, as with "表格.CSV". A name without one
    // takes its extension from the filter, and filter 1 gives HTML.
    const std::vector<ExportCase> cases{
        {"报告.pdf", 0, "报告.pdf"},
        {"报告", 1, "报告.html"},
        {"表格.CSV", 0, "表格.CSV"},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.chosen);
        files.saveAnswer = ChosenFile{inFolder(c.chosen), c.filter};
        press("exportButton");
        EXPECT_TRUE(messages.take().empty());
        ASSERT_TRUE(fs::exists(fs::u8path(inFolder(c.written))));
    }
    ASSERT_EQ(files.questions.size(), cases.size());
    EXPECT_EQ(files.questions.front().defaultName, "滚珠导螺-计算报告.pdf");
    EXPECT_EQ(files.questions.front().filters.size(), 3u);
    // Exporting leaves no temporary or side files in the folder.
    EXPECT_EQ(folderListing(folder.path()).size(), cases.size()) << "nothing but the reports";

    const std::string pdf = readFile(fs::u8path(inFolder("报告.pdf")));
    EXPECT_TRUE(startsWith(pdf, "%PDF-"));
    EXPECT_NE(pdf.find("/Type /Page"), std::string::npos);
    const std::string html = readFile(fs::u8path(inFolder("报告.html")));
    EXPECT_NE(html.find("<html"), std::string::npos);

    // The CSV shows the run as entered, with the motor picked for the charts.
    const HeadlessRun run = headlessRunWithInputs(databasePath, MechanismKind::BallScrew, dialog->parameterSet());
    RunReportData expected = runReportData(MechanismKind::BallScrew, dialog->parameterSet(), run.outcome, run.state,
                                           storedDrives(databasePath), MarginPolicy{});
    expected.chartMotor = run.state.suggestedList.at(1);
    EXPECT_EQ(readFile(fs::u8path(inFolder("表格.CSV"))), reportCsv(expected));
}

TEST_F(WindowFilesTest, AReportThatCannotBeWrittenSaysWhyAndLeavesNoFile)
{
    press("calculateButton");
    // A folder named like the report, so writing there fails. The missing folder fails as well.
    fs::create_directory(folder.path() / "taken.pdf");
    for (const std::string& path : {inFolder("missing/报告.pdf"), inFolder("taken.pdf")}) {
        SCOPED_TRACE(path);
        files.saveAnswer = ChosenFile{path, 0};
        press("exportButton");
        expectOneMessage("无法导出报告：");
        // A failed export leaves nothing behind, not even in the folder that stood in the way.
        EXPECT_EQ(folderListing(folder.path()), std::vector<std::string>{"taken.pdf"});
        EXPECT_TRUE(fs::is_empty(folder.path() / "taken.pdf"));
    }
}

TEST_F(WindowFilesTest, ASavedSetOpensIntoTheTableAsItWasAlsoFromAnotherKind)
{
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::Conveyor}) {
        SCOPED_TRACE(kindNumber(kind));
        clickKind(kind);
        chooseInCombo(1, 2, "m/sec");
        typeIntoValueCell(2, "456.5"); // left open: saving commits it first
        // No extension and filter -1: the saved file gets ".json" added.
        files.saveAnswer = ChosenFile{inFolder("设计"), -1};
        press("saveButton");
        // Saving closed the open editor after taking its 456.5 into the set.
        EXPECT_EQ(valueEdit(), nullptr);
        EXPECT_TRUE(messages.take().empty());
        const ParameterSet saved = dialog->parameterSet();
        ASSERT_EQ(saved.at(2).value, 456.5);
        ASSERT_EQ(saved.at(1).unit, "m/sec");
        EXPECT_EQ(files.questions.back().defaultName, std::string(kindCaption(kind)) + "-参数.json");
        ASSERT_TRUE(fs::exists(fs::u8path(inFolder("设计.json"))));

        // Switching kind and calculating means opening has results and another kind to replace.
        clickKind(MechanismKind::RackPinion);
        press("calculateButton");
        typeIntoValueCell(3, "9"); // an editor still open is dropped, not written into the opened set
        files.openAnswer = inFolder("设计.json");
        press("openButton");
        EXPECT_TRUE(messages.take().empty());
        EXPECT_TRUE(kindMarked(kind));
        EXPECT_EQ(lineText("captionEdit").toStdString(), kindCaption(kind));
        EXPECT_EQ(valueEdit(), nullptr);
        EXPECT_EQ(dialog->parameterSet(), saved);
        EXPECT_EQ(contentOf(upperList()), parameterTable(kind, saved));
        // Opening selects the file's kind as its button does, so the earlier results are dropped
        // and the lower list is back to its empty frame.
        EXPECT_FALSE(dialog->hasResults()) << "opening selects the kind as its button does";
        EXPECT_EQ(contentOf(lowerList()), resultsTableFrame(kind));
        clickCell(0, 0);
        // The click reads the table back, and the set it yields is still the opened one.
        EXPECT_EQ(dialog->parameterSet(), saved) << "the table holds the opened set";
    }
}

TEST_F(WindowFilesTest, TheConveyorsAngleShowsDegreesWhateverTheFileHolds)
{
    ParameterSet set = storedSet(databasePath, MechanismKind::Conveyor);
    // The file stores the angle's unit as "deg". The set keeps that text, while the table shows
    // "°".
    set.at(3).unit = "deg";
    ASSERT_TRUE(saveProjectFile(inFolder("conveyor.json"), {MechanismKind::Conveyor, set}));
    files.openAnswer = inFolder("conveyor.json");
    press("openButton");
    EXPECT_EQ(dialog->parameterSet(), set);
    EXPECT_EQ(upperCell(3, 2), "°");
}

TEST_F(WindowFilesTest, ADamagedOrForeignFileChangesNothing)
{
    press("calculateButton");
    typeIntoValueCell(2, "77");
    // A click below the last row ends the edit, so the state to keep has results and the value 77.
    clickBelowLastRow();
    // JSON cut off in its parameter list, then valid JSON without the project format.
    writeFile(folder.path() / "broken.json", R"({"format": "servosel-project", "version": 1, "kind": 1, "parameters": [)");
    writeFile(folder.path() / "foreign.json", R"({"name": "something else"})");
    const ParameterSet set = dialog->parameterSet();
    const TableContent table = contentOf(upperList());
    const TableContent results = contentOf(lowerList());
    for (const std::string& path : {inFolder("broken.json"), inFolder("foreign.json"), inFolder("missing.json")}) {
        SCOPED_TRACE(path);
        files.openAnswer = path;
        press("openButton");
        // The message shown is the same text that opening the file directly reports as its error,
        // and it is not empty.
        const std::string error = projectErrorText(openProjectFile(path).error());
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(messages.take(), std::vector<std::string>{error});
        EXPECT_EQ(dialog->parameterSet(), set);
        EXPECT_EQ(contentOf(upperList()), table);
        EXPECT_EQ(contentOf(lowerList()), results);
        // A file that fails to open leaves the results, the set and the ball-screw kind all as
        // they were.
        EXPECT_TRUE(dialog->hasResults());
        EXPECT_EQ(dialog->loadedMechanism(), MechanismKind::BallScrew);
    }
}

TEST_F(WindowFilesTest, NothingIsWrittenUnlessChosenAndAFailedSaveSaysWhy)
{
    const ParameterSet set = dialog->parameterSet();
    press("saveButton"); // the chooser cancels
    press("openButton");
    // Both choosers were asked and both cancelled, so nothing was written or changed.
    EXPECT_EQ(files.questions.size(), 2u);
    EXPECT_TRUE(messages.take().empty());
    EXPECT_EQ(dialog->parameterSet(), set);
    EXPECT_TRUE(folderListing(folder.path()).empty());

    // The folder does not exist, so the save fails with a message and creates nothing.
    files.saveAnswer = ChosenFile{inFolder("missing/设计.json"), 0};
    press("saveButton");
    expectOneMessage("无法保存项目文件：");
    EXPECT_TRUE(folderListing(folder.path()).empty());
}

} // namespace
} // namespace servosel::test
