// Every text the views show goes through the translation hook: under a pseudo translation no
// table, report, chart or sentence holds Chinese, and a sentence still names the facts it carries.
#include "data/MachineFields.h"
#include "data/MechanismKind.h"
#include "data/MotorFields.h"
#include "data/NumberText.h"
#include "KnownRun.h"
#include "PseudoTranslation.h"
#include "SampleRuns.h"
#include "cycle/CycleFile.h"
#include "presentation/CatalogueView.h"
#include "presentation/ChartDescription.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/DriveTrainTables.h"
#include "presentation/FileErrorText.h"
#include "presentation/MotionCurves.h"
#include "presentation/OptimiserTables.h"
#include "presentation/ProjectFileText.h"
#include "presentation/RatioScanChart.h"
#include "presentation/ResistorColumns.h"
#include "presentation/RunReport.h"
#include "presentation/UserCatalogueText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {
namespace {

using test::hasChinese;

// The mechanism's caption is the data's own text, translated where the mechanisms are described.
std::string withoutCaption(std::string text, MechanismKind kind)
{
    // Erases every occurrence of the kind's caption so that only translated words are left for
    // hasChinese. The empty check is what ends the loop for an empty caption: find of an empty
    // string returns 0 every time, and erasing zero characters would change nothing.
    const std::string caption(kindCaption(kind));
    for (auto at = text.find(caption); !caption.empty() && at != std::string::npos; at = text.find(caption))
        text.erase(at, caption.size());
    return text;
}

// Joins every column title and then every cell with "|" into one string, so a single hasChinese
// call covers the header and the body, and a failed check prints the whole table.
std::string tableText(const TableContent& table)
{
    std::string text;
    for (const ColumnSpec& column : table.columns)
        text += column.title + "|";
    for (const TableRow& row : table.rows) {
        for (const std::string& cell : row)
            text += cell + "|";
    }
    return text;
}

// Gathers every label of a chart a user can see: the title, both axis titles, the right axis title
// only when that optional axis is present, then each line legend, band label and marker label.
std::string chartText(const ChartDescription& chart)
{
    std::string text = chart.title + "|" + chart.x.title + "|" + chart.y.title + "|";
    if (chart.rightAxis)
        text += chart.rightAxis->title + "|";
    for (const ChartLine& line : chart.lines)
        text += line.legend + "|";
    for (const ChartBand& band : chart.bands)
        text += band.label + "|";
    for (const ChartMarker& marker : chart.markers)
        text += marker.label + "|";
    return text;
}

// Each test constructs its own PseudoTranslation before its body runs, so every text the test
// builds is made while the pseudo translation exists.
class TranslatedTexts : public testing::Test {
protected:
    test::PseudoTranslation translation;
};

TEST_F(TranslatedTexts, ReportOfARunWithItsCycleAndItsChartsHoldsNoChinese)
{
    // A finished ball-screw run from the known run, with the first catalogue motor as the only
    // suggestion and as the motor whose charts are drawn.
    const test::KnownRun run;
    RunReportData data;
    data.kind = MechanismKind::BallScrew;
    data.parameters = test::smallBallScrewSet();
    data.result = run.result;
    data.inputs = run.inputs;
    data.firstStage = test::smallCatalogue();
    data.suggested = {data.firstStage.front()};
    data.chartMotor = data.suggested.front();
    data.completed = true;
    // Two moves of opposite sign around a dwell. The cycle must parse and evaluate, or the report
    // would lack its cycle section and the cycle chart below could not be described.
    auto cycle = cycleFromJson(R"({"segments": [{"move": 500}, {"dwell": 0.3}, {"move": -500}]})", data.kind);
    ASSERT_TRUE(cycle);
    data.cycle = cycleSection(data.kind, data.parameters, *cycle, data.firstStage, {}, {});
    ASSERT_TRUE(data.cycle->evaluated);

    const std::string html = reportHtml(data, {});
    // The report is checked with the mechanism caption removed, since that caption is the data's
    // own text, and it must still name the charted motor's model.
    EXPECT_FALSE(hasChinese(withoutCaption(html, data.kind))) << html;
    EXPECT_NE(html.find(data.chartMotor.motorModel), std::string::npos);
    const std::string csv = reportCsv(data);
    EXPECT_FALSE(hasChinese(csv)) << csv;

    // A copy that stopped before completing and has no cycle covers the report's other branch.
    RunReportData stopped = data;
    stopped.completed = false;
    stopped.cycle.reset();
    const std::string stoppedHtml = reportHtml(stopped, {});
    EXPECT_FALSE(hasChinese(withoutCaption(stoppedHtml, data.kind))) << stoppedHtml;

    const MotorRecord& motor = data.chartMotor;
    // Two machines with the same ratings, one with electrical constants and one without, so the
    // torque-speed chart is described in both forms.
    MotorMachine ratingsOnly;
    ratingsOnly.ratings = {motor.ratedTorque, motor.maxTorque, motor.ratedSpeed, motor.maxSpeed};
    MotorMachine withConstants = ratingsOnly;
    withConstants.electrical = MotorElectrical{0.8, 48.4, 2.0, 8.0, 4, 20.0, 100.0, 155.0};
    // The stroke and the scan are hand-made inputs for the torque-speed, winding and ratio-scan
    // charts. windingCurve's result is dereferenced, so this test needs it to yield a curve for
    // withConstants.
    const std::vector<OperatingPiece> stroke{straightPiece(0.1, 1, 1, 0, 3000), straightPiece(0.5, 0, 0, 0, 0)};
    RatioScan scan{{5, 10}, {0.5, 1.5}, {{}, {}}, {{}, {}}, {{5, 7}}, 5};
    // Every chart description must have no Chinese in any of its labels and must carry the motor
    // model in its title.
    for (const ChartDescription& chart :
         {motionChartDescription(motionCurves(run.result, run.inputs, motor), motor.motorModel),
          torqueSpeedChartDescription(torqueSpeedCurves(ratingsOnly, std::nullopt, 220, stroke), motor.motorModel),
          torqueSpeedChartDescription(torqueSpeedCurves(withConstants, std::nullopt, 220, stroke), motor.motorModel),
          windingChartDescription(*windingCurve(withConstants, stroke, 40, 10), motor.motorModel),
          cycleChartDescription(data.cycle->evaluated->plan, motor),
          ratioScanChartDescription(scan, motor.motorModel)}) {
        EXPECT_FALSE(hasChinese(chartText(chart))) << chartText(chart);
        EXPECT_NE(chart.title.find(motor.motorModel), std::string::npos) << chart.title;
    }
}

TEST_F(TranslatedTexts, CataloguesAndDriveTrainTablesHoldNoChinese)
{
    MotorList catalogue = test::smallCatalogue();
    // Marking the last motor as the user's own makes the catalogue table show a user-origin row
    // beside the others.
    catalogue.back().origin = MotorOrigin::User;
    const DriveList drives{{"DA", 310, 50, 100, 40, {}}};
    const ReducerList reducers{{"R-5", 60, 5, 1, 0.95, 0.3, 20, 40, 6000, 3}};

    // One candidate has no reducer and one is geared through reducer index 0, the only reducer, so
    // the optimiser table fills both kinds of row.
    DriveTrainCandidate direct;
    direct.verdict.driveModel = "DA";
    direct.verdict.motorModel = "MA";
    DriveTrainCandidate geared = direct;
    geared.reducerIndex = 0;
    geared.reducerShares = ReducerShares{};
    RatioScan scan{{5}, {0.5}, {{}}, {{}}, {}, std::nullopt};

    // noWindow's lowest allowed resistance lies above its highest, so no resistance fits. Together
    // with builtIn and a default resistor, each row of the resistor table shows a different case.
    BrakingResistor noWindow;
    noWindow.need = ResistorNeed::External;
    noWindow.minResistance = 40;
    noWindow.maxResistance = 20;
    BrakingResistor builtIn;
    builtIn.need = ResistorNeed::BuiltIn;
    TableContent resistors;
    // The columns are added first, so the cells of each new row line up with them.
    addResistorColumns(resistors, 80);
    for (const BrakingResistor& resistor : {noWindow, builtIn, BrakingResistor{}})
        addResistorCells(resistors.rows.emplace_back(), resistor, formatNumber);

    for (const TableContent& table :
         {catalogueTable(catalogue), driveTable(drives), reducerTable(reducers),
          optimiserCandidateTable({direct, geared}, reducers, formatNumber), ratioScanTable(scan, formatNumber),
          resistors}) {
        EXPECT_FALSE(hasChinese(tableText(table))) << tableText(table);
    }
}

// A sentence as the user reads it and a fact it must still name; none for a sentence of fixed words.
struct Sentence {
    std::string text;
    // An empty fact always passes, because find of an empty string returns 0, so such a sentence
    // is checked only for Chinese.
    std::string fact;
};

// Both checks run for every sentence. A missing fact prints the sentence next to the fact it
// lacks.
void expectTranslatedWithItsFact(const Sentence& sentence)
{
    EXPECT_FALSE(hasChinese(sentence.text)) << sentence.text;
    EXPECT_NE(sentence.text.find(sentence.fact), std::string::npos) << sentence.text << " lacks " << sentence.fact;
}

TEST_F(TranslatedTexts, ProjectFileSentencesHoldNoChineseAndKeepTheirFacts)
{
    const std::string path = "/home/user/axis.ssp";
    // One error carries every fact that any fault might name. Only the fault changes from case to
    // case, so each sentence must pick its own fact out of the same record.
    ProjectError error;
    error.path = path;
    error.fileError = FileError{ENOSPC};
    error.found = "99";
    error.line = 77;
    error.kind = MechanismKind::BallScrew;
    error.rowCount = 4;
    error.row = 12; // the 13th row, PB of the ball screw
    error.rowName = "PB";
    error.unit = "furlong";
    // Each fault is paired with the fact its sentence must hold. Row 12 is expected as "13", the
    // row number as a user counts it. The found text "99" is the fact for the faults about a read
    // version, kind or value.
    const struct {
        ProjectFault fault;
        std::string fact;
    } cases[] = {
        {ProjectFault::CannotOpen, path},          {ProjectFault::Foreign, ""},
        {ProjectFault::Empty, ""},                 {ProjectFault::NotJson, "77"},
        {ProjectFault::NumberOutOfRange, ""},      {ProjectFault::NoVersion, ""},
        {ProjectFault::UnsupportedVersion, "99"},  {ProjectFault::NoKind, ""},
        {ProjectFault::UnknownKind, "99"},         {ProjectFault::NoParameters, ""},
        {ProjectFault::TooFewRows, "4"},           {ProjectFault::RowNotObject, "13"},
        {ProjectFault::RowWithoutName, "13"},      {ProjectFault::ValueNotNumber, "PB"},
        {ProjectFault::RowWithoutUnit, "PB"},      {ProjectFault::UnitTooLong, "PB"},
        {ProjectFault::UnitNotTaken, "furlong"},   {ProjectFault::CycleNotObject, ""},
        {ProjectFault::PolicyNotObject, ""},       {ProjectFault::ValueOutOfRange, "99"},
    };
    for (const auto& c : cases) {
        error.fault = c.fault;
        // The mechanism caption is removed before the check, as in the report test, because the
        // ball screw's caption is data text.
        expectTranslatedWithItsFact({withoutCaption(projectErrorText(error), error.kind), c.fact});
    }
    // These sentences must name the path: a recent project that is gone, a failed report export,
    // and a failed save for each errno value listed.
    expectTranslatedWithItsFact({recentProjectGoneText(path), path});
    expectTranslatedWithItsFact({reportExportErrorText(path, FileError{EIO}), path});
    for (const int errorNumber : {EACCES, EROFS, ENOSPC, ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG})
        expectTranslatedWithItsFact({projectSaveErrorText(path, FileError{errorNumber}), path});
    // Without a path, the bare file error must still carry its errno as a decimal number.
    expectTranslatedWithItsFact({fileErrorText(FileError{EXDEV}), std::to_string(EXDEV)});
}

TEST_F(TranslatedTexts, CatalogueAndDatabaseSentencesHoldNoChineseAndKeepTheirFacts)
{
    const std::string path = "/home/user/motors.db";
    // Every user catalogue fault must name the database path. The read fault must also name
    // SQLite's message, and a bad stored row must name each of its three facts.
    UserCatalogueError error{UserCatalogueFault::CannotOpen, path, 10, "disk I/O error", {}};
    for (const UserCatalogueFault fault : {UserCatalogueFault::CannotOpen, UserCatalogueFault::CannotRead,
                                           UserCatalogueFault::WrongShape, UserCatalogueFault::CannotWrite,
                                           UserCatalogueFault::NoSuchMotor}) {
        error.fault = fault;
        expectTranslatedWithItsFact({userCatalogueErrorText(error), path});
    }
    error.fault = UserCatalogueFault::CannotRead;
    expectTranslatedWithItsFact({userCatalogueErrorText(error), "disk I/O error"});
    error.fault = UserCatalogueFault::BadStoredRow;
    error.storedRow = {"Motor_CURVE", 27, "speed_rpm"};
    for (const std::string& fact : {path, std::string("Motor_CURVE"), std::string("27"), std::string("speed_rpm")})
        expectTranslatedWithItsFact({userCatalogueErrorText(error), fact});

    // One refused motor is added per check on field 3, then one per data sheet field past the
    // ratings. The text must give each fault its own line, so n faults make n - 1 newlines.
    error.fault = UserCatalogueFault::MotorsRefused;
    for (const MotorCheck check : {MotorCheck::EmptyModel, MotorCheck::NotFinite, MotorCheck::Subnormal,
                                   MotorCheck::NotPositive,
                                   MotorCheck::Negative, MotorCheck::MaxTorqueBelowRated,
                                   MotorCheck::MaxSpeedBelowRated, MotorCheck::PairTaken, MotorCheck::NotWholeCount,
                                   MotorCheck::SpeedNotRising, MotorCheck::NoPoints})
        error.motorFaults.push_back({0, 3, check});
    // The data sheet's fields past the ratings are named in English too.
    for (std::size_t field = motorFields().size(); field < motorValueCount(); ++field)
        error.motorFaults.push_back({0, field, MotorCheck::NotPositive});
    const std::string refused = userCatalogueErrorText(error);
    EXPECT_FALSE(hasChinese(refused)) << refused;
    EXPECT_EQ(std::count(refused.begin(), refused.end(), '\n') + 1, std::ssize(error.motorFaults)) << refused;

    for (const CsvProblem problem :
         {CsvProblem::NoHeader, CsvProblem::UnknownColumn, CsvProblem::RepeatedColumn, CsvProblem::MissingColumn,
          CsvProblem::FieldCount, CsvProblem::UnclosedQuote, CsvProblem::TextAfterQuote, CsvProblem::NotANumber,
          CsvProblem::NotACurve, CsvProblem::MotorRefused}) {
        // Each CSV problem's sentence must name both 12 and 34, the first two numbers the fault
        // carries.
        const std::string text = motorCsvFaultText({12, 34, problem, 3, MotorCheck::NotPositive});
        expectTranslatedWithItsFact({text, "12"});
        expectTranslatedWithItsFact({text, "34"});
    }

    const DatabaseError missing{DatabaseFailure::CannotRead, "Drive_PARAM", 1, "no such table: Drive_PARAM"};
    const DatabaseError unopened{DatabaseFailure::CannotOpen, "Motor_PARAM", 14, "unable to open database file"};
    // A failed read must name its table. For a failed open and for the bare failure text, only the
    // absence of Chinese is checked.
    expectTranslatedWithItsFact({databaseErrorText(missing), "Drive_PARAM"});
    expectTranslatedWithItsFact({databaseErrorText(unopened), ""});
    expectTranslatedWithItsFact({databaseFailureText(DatabaseFailure::CannotRead), ""});
}

} // namespace
} // namespace servosel
