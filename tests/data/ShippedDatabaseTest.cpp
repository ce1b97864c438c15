// The settings database that ships with the program: the committed copy must be the one the
// SQL source makes, its catalogue must match the program's model-name table, and the default
// set of every mechanism kind must give a usable calculation out of the box.
#include "data/DriveCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/NumberText.h"
#include "data/ParameterSet.h"
#include "data/ReducerCatalogue.h"
#include "motordrive/MachineRecords.h"
#include "motordrive/TorqueEnvelope.h"
#include "TestDatabase.h"
#include "TestRuns.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace servosel {
namespace {

using test::shippedDatabasePath;

const std::string kCommittedDatabase = SERVOSEL_SOURCE_DIR "/Data/sysQVT.qvt";

using Rows = std::vector<std::vector<std::string>>;

// Every row of a query as cell texts; a cell is prefixed with its storage class when asked,
// so that 1 (integer) and 1.0 (real) do not look alike.
Rows queryRows(const std::string& path, const std::string& sql, bool withTypes = false)
{
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // The handle goes into the guard even when opening fails, because SQLite can hand back a
    // connection that still needs sqlite3_close; in that case the test failure is recorded and no
    // rows are returned.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, sqlite3_close);
    if (opened != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path;
        return {};
    }
    sqlite3_stmt* rawStatement = nullptr;
    // A statement that does not compile, such as one that names a missing table, fails the test
    // and yields no rows. Two failed queries therefore compare as equal empty lists, though the
    // failure is already recorded.
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStatement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db.get()) << " in " << sql << " on " << path;
        return {};
    }
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(rawStatement, sqlite3_finalize);
    Rows rows;
    // Stepping stops at SQLITE_DONE and at any error alike, so an error part way through returns
    // the rows read so far.
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            // A SQL NULL gives no text and becomes an empty cell. This is how unmatched LEFT JOIN
            // columns reach shippedMachines.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
            // With types on, a cell reads as the numeric code sqlite3_column_type reports, a
            // colon, then the text.
            const std::string type = withTypes ? std::to_string(sqlite3_column_type(statement.get(), column)) + ":" : "";
            row.push_back(type + (text ? text : ""));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The schema followed by every row of every table in stored order, one line per row.
std::vector<std::string> dumpDatabase(const std::string& path)
{
    std::vector<std::string> lines;
    // Sorting the schema by name makes the dump independent of the order in which objects were
    // created; only the table rows keep their stored order.
    const Rows schema = queryRows(path, "SELECT type, name, sql FROM sqlite_master ORDER BY name;");
    for (const auto& entry : schema) {
        lines.push_back(entry[0] + " " + entry[1] + ": " + entry[2]);
        // Indexes and other non-table entries add only their schema line.
        if (entry[0] != "table")
            continue;
        // The table name is double-quoted so that a name clashing with a keyword still works.
        // Cells carry their type codes, so the same value stored with another storage class counts
        // as a difference.
        for (const auto& row : queryRows(path, "SELECT * FROM \"" + entry[1] + "\";", true)) {
            std::string line = entry[1];
            for (const auto& cell : row)
                line += " | " + cell;
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(ShippedDatabase, CommittedCopyMatchesTheSqlSource)
{
    const std::vector<std::string> built = dumpDatabase(shippedDatabasePath());
    const std::vector<std::string> committed = dumpDatabase(kCommittedDatabase);
    // Both dumps are empty when neither file opens, so the built dump must have lines for the
    // comparison to mean anything.
    ASSERT_FALSE(built.empty());
    // Asserting line by line stops at the first difference, so the report shows just that line.
    // The size check afterwards catches a dump that only has extra lines at its end.
    for (std::size_t i = 0; i < std::min(built.size(), committed.size()); ++i)
        ASSERT_EQ(committed[i], built[i]) << "Data/sysQVT.qvt is out of date: build the target update-data";
    EXPECT_EQ(committed.size(), built.size()) << "Data/sysQVT.qvt is out of date: build the target update-data";
}

TEST(ShippedDatabase, CatalogueModelsMatchTheModelNameTable)
{
    const Rows catalogue = queryRows(shippedDatabasePath(), "SELECT * FROM Motor_PARAM;");
    const auto names = modelNames();
    // Motor_PARAM in stored order and the model-name table must agree in length and order: row i
    // pairs with names[i].
    ASSERT_EQ(catalogue.size(), names.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // A column added to or dropped from Motor_PARAM fails here, before the model columns are
        // read.
        ASSERT_EQ(catalogue[i].size(), 18u);
        EXPECT_EQ(catalogue[i][0], names[i].driveModel);
        EXPECT_EQ(catalogue[i][1], names[i].motorModel);
    }
}

TEST(ShippedDatabase, EachDriveServesOneRunOfConsecutiveMotors)
{
    const auto names = modelNames();
    ASSERT_EQ(names.size(), 41u);
    std::set<std::string_view> drives;
    std::set<std::string_view> motors;
    // runStart is the first index of the current drive's run. A run ends at i when the next entry
    // names another drive or the list ends. For example, drives A, A, B close a run of 2 at i = 1
    // (1 + 1 − 0) and a run of 1 at i = 2.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        motors.insert(names[i].motorModel);
        if (i + 1 < names.size() && names[i + 1].driveModel == names[i].driveModel)
            continue;
        const std::size_t runLength = i + 1 - runStart;
        EXPECT_TRUE(runLength >= 1 && runLength <= 4) << names[i].driveModel << " serves " << runLength;
        // A drive that comes back after another drive's run is inserted a second time and fails,
        // so each drive's motors must sit together.
        EXPECT_TRUE(drives.insert(names[i].driveModel).second) << names[i].driveModel << " appears twice";
        runStart = i + 1;
    }
    EXPECT_EQ(drives.size(), 17u);
    // Every motor model occurs once in the whole table.
    EXPECT_EQ(motors.size(), names.size());
}

TEST(ShippedDatabase, DefaultsOfEveryKindGiveSomeButNotAllSuggestions)
{
    const std::string path = shippedDatabasePath();
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        SCOPED_TRACE(std::string(kindTable(kind)));
        // Each kind runs its default parameter set against the shipped database.
        const test::HeadlessRun run = test::runDefaults(kind, {}, path);
        // The default set must hold exactly the rows its kind defines, and its reducer inertia row
        // must be named JR.
        ASSERT_EQ(static_cast<int>(run.set.size()), kindRowCount(kind));
        EXPECT_EQ(run.set[reducerInertiaRow(kind)].name, "JR");

        const RunState& state = run.state;
        EXPECT_TRUE(run.outcome.completed);
        EXPECT_GE(run.result().tE, 0.0);
        // The run must see the whole shipped catalogue.
        EXPECT_EQ(state.runCatalogue.size(), modelNames().size());
        EXPECT_FALSE(state.firstStageList.empty());
        // At least one suggestion, but fewer than the catalogue size, means the defaults neither
        // reject nor accept every motor.
        EXPECT_GE(state.suggestedList.size(), 1u);
        EXPECT_LT(state.suggestedList.size(), state.runCatalogue.size());
    }
}

TEST(ShippedDatabase, DensityTableMatchesTheMaterialChoice)
{
    const auto loaded = loadDensityTable(shippedDatabasePath());
    ASSERT_TRUE(loaded);
    const DensityList& densities = *loaded;
    const auto choices = materialList();
    // Density rows and material choices pair up index by index. Each choice text is the material
    // name followed directly by its formatted density, with nothing between them.
    ASSERT_EQ(densities.size(), choices.size());
    for (std::size_t i = 0; i < densities.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(densities[i].material, materialNames()[i]);
        EXPECT_EQ(densities[i].material + formatNumber(densities[i].density), choices[i]);
        EXPECT_FALSE(densities[i].note.empty());
    }
}

TEST(ShippedDatabase, EveryDriveOfTheCatalogueIsDescribedOnce)
{
    const auto motors = loadMotorCatalogue(shippedDatabasePath());
    const auto drives = loadDriveCatalogue(shippedDatabasePath());
    ASSERT_TRUE(motors);
    ASSERT_TRUE(drives);
    // A set, so each drive that any motor names counts once, however many motors it serves.
    std::set<std::string> catalogueDrives;
    for (const MotorRecord& motor : *motors)
        catalogueDrives.insert(motor.driveModel);
    // A multiset keeps duplicates. The final comparison fails when a drive is described twice,
    // when a described drive serves no motor, and when a served drive has no description.
    std::multiset<std::string> described;
    for (const DriveRecord& drive : *drives) {
        SCOPED_TRACE(drive.model);
        described.insert(drive.model);
        EXPECT_EQ(drive.busVoltage, 310) << "the 200 V line";
        // A drive either has no resistor of its own or one it may brake into.
        EXPECT_EQ(drive.builtInPower == 0, drive.builtInResistance == 0);
        EXPECT_TRUE(drive.builtInResistance == 0 || drive.builtInResistance >= drive.minExternalResistance);
        EXPECT_GT(drive.minExternalResistance, 0);
    }
    EXPECT_EQ(described, std::multiset<std::string>(catalogueDrives.begin(), catalogueDrives.end()));
}

// One shipped motor's row of Motor_PARAM joined with its constants and its drive's current, as
// the SQL source states them; a missing row leaves its cells empty.
struct ShippedMachine {
    std::string driveModel;
    std::string motorModel;
    // Ratings and electrical constants read from the joined row.
    MotorMachine machine;
    // Rated current, maximum current and its time, filled in Drive_CURRENT's column order.
    DriveCurrent drive;
};

std::vector<ShippedMachine> shippedMachines(const std::string& path)
{
    // The LEFT JOINs keep every Motor_PARAM row even when its electrical or current row is absent.
    // Current is joined on the drive alone.
    const Rows rows = queryRows(
        path, "SELECT p.drive_model, p.motor_model, p.rated_torque, p.max_torque, p.rated_speed, p.max_speed, "
              "e.Kt, e.Ke, e.R_ohm, e.L_mH, e.pole_pairs, e.tau_min, e.rise_K, e.insulation_C, "
              "c.rated_A, c.max_A, c.max_s FROM Motor_PARAM p "
              "LEFT JOIN Motor_ELECTRICAL e ON e.drive_model = p.drive_model AND e.motor_model = p.motor_model "
              "LEFT JOIN Drive_CURRENT c ON c.drive_model = p.drive_model;");
    std::vector<ShippedMachine> machines;
    for (const auto& row : rows) {
        // Column layout: 0–1 models, 2–5 ratings, 6–13 electrical constants, 14–16 drive current.
        ShippedMachine shipped{row[0], row[1], {}, {}};
        shipped.machine.ratings = {readNumber(row[2]), readNumber(row[3]), readNumber(row[4]), readNumber(row[5])};
        // The electrical constants are set for every row, which lets the tests dereference them.
        // The pole-pair count is read as a number and truncated to int.
        shipped.machine.electrical = MotorElectrical{readNumber(row[6]),  readNumber(row[7]),
                                                     readNumber(row[8]),  readNumber(row[9]),
                                                     static_cast<int>(readNumber(row[10])),
                                                     readNumber(row[11]), readNumber(row[12]),
                                                     readNumber(row[13])};
        shipped.drive = {readNumber(row[14]), readNumber(row[15]), readNumber(row[16])};
        machines.push_back(std::move(shipped));
    }
    return machines;
}

TorqueCurve shippedCurve(const std::string& path, const ShippedMachine& shipped, const std::string& curve)
{
    // Points come back in rowid order.
    const Rows rows = queryRows(path, "SELECT voltage, speed_rpm, torque_Nm FROM Motor_CURVE WHERE drive_model = '" +
                                          shipped.driveModel + "' AND motor_model = '" + shipped.motorModel +
                                          "' AND curve = '" + curve + "' ORDER BY rowid;");
    TorqueCurve result;
    for (const auto& row : rows) {
        // Each row overwrites the voltage, so the curve carries the last row's voltage. With no
        // rows, the points stay empty and the voltage keeps TorqueCurve's default.
        result.voltage = readNumber(row[0]);
        result.points.push_back({readNumber(row[1]), readNumber(row[2])});
    }
    return result;
}

TEST(ShippedDatabase, EveryMotorAndDriveHasItsMachineData)
{
    const std::string path = shippedDatabasePath();
    // Both tables must list the same drives in the same stored order.
    EXPECT_EQ(queryRows(path, "SELECT drive_model FROM Drive_PARAM;"),
              queryRows(path, "SELECT drive_model FROM Drive_CURRENT;"));
    // Every catalogue motor must have an electrical row, and in the same order.
    EXPECT_EQ(queryRows(path, "SELECT drive_model, motor_model FROM Motor_PARAM;"),
              queryRows(path, "SELECT drive_model, motor_model FROM Motor_ELECTRICAL;"));
    for (const std::string curve : {"intermittent", "continuous"}) {
        // Grouping by model pair and ordering by each group's first rowid gives one entry per
        // motor, in the order its curve first appears. So every catalogue motor must have both
        // curves, in catalogue order.
        EXPECT_EQ(queryRows(path, "SELECT drive_model, motor_model FROM Motor_PARAM;"),
                  queryRows(path, "SELECT drive_model, motor_model FROM Motor_CURVE WHERE curve = '" + curve +
                                      "' GROUP BY drive_model, motor_model ORDER BY min(rowid);"))
            << curve;
    }
    // count(*) comes back as the text "0" through queryRows, hence the one-cell row.
    EXPECT_EQ(queryRows(path, "SELECT count(*) FROM Motor_CURVE WHERE curve NOT IN ('intermittent', 'continuous');"),
              Rows{{"0"}});
}

// The constants follow the rules written beside them: the rated current Kt gives is within the
// drive's, whose maximum is three times it; Ke is the sinusoidal machine's 1000·2π/60·Kt/√3
// (e.g. Kt 0.461 → 27.88, shipped as 27.9).
TEST(ShippedDatabase, MotorConstantsAgreeWithTheRatings)
{
    for (const ShippedMachine& shipped : shippedMachines(shippedDatabasePath())) {
        SCOPED_TRACE(shipped.motorModel);
        const MotorElectrical& electrical = *shipped.machine.electrical;
        ASSERT_GT(electrical.torqueConstant, 0);
        // Rated torque over Kt is the current that rated torque needs, and it must not exceed the
        // drive's rated current.
        EXPECT_LE(shipped.machine.ratings.ratedTorque / electrical.torqueConstant, shipped.drive.rated);
        EXPECT_NEAR(shipped.drive.max, 3 * shipped.drive.rated, 1e-9);
        EXPECT_GT(shipped.drive.maxTime, 0);
        const double sinusoidalKe = 1000 * 2 * std::numbers::pi / 60 * electrical.torqueConstant / std::sqrt(3.0);
        // The 0.5% band admits the rounding of the shipped value: 27.9 against 27.87 is about 0.1%
        // off.
        EXPECT_NEAR(electrical.backEmfConstant, sinusoidalKe, 0.005 * sinusoidalKe);
        EXPECT_GT(electrical.resistance, 0);
        EXPECT_GT(electrical.inductance, 0);
        EXPECT_GT(electrical.polePairs, 0);
        EXPECT_GT(electrical.thermalTimeConstant, 0);
        EXPECT_GT(electrical.ratedRise, 0);
        EXPECT_EQ(electrical.insulationLimit, 155) << "class F";
    }
}

// The shipped curves are what the shipped constants give at 220 V (to the 4 digits they are
// written with), and every motor keeps its rated torque at its rated speed at 220 V.
TEST(ShippedDatabase, CurvesAreWhatTheConstantsGiveAt220V)
{
    const std::string path = shippedDatabasePath();
    // Taken by reference because the continuous curve is attached below. The change stays in the
    // temporary vector this loop walks.
    for (ShippedMachine& shipped : shippedMachines(path)) {
        SCOPED_TRACE(shipped.motorModel);
        // No curve is attached yet, so this envelope must come from the constants alone.
        const TorqueEnvelope fromConstants = torqueEnvelope(shipped.machine, shipped.drive, 220);
        ASSERT_EQ(fromConstants.basis, EnvelopeBasis::Constants);
        const TorqueCurve intermittent = shippedCurve(path, shipped, "intermittent");
        const TorqueCurve continuous = shippedCurve(path, shipped, "continuous");
        EXPECT_EQ(intermittent.voltage, 220);
        EXPECT_EQ(continuous.voltage, 220);
        ASSERT_GE(intermittent.points.size(), 2u);
        // Both shipped curves must end at the motor's maximum speed.
        EXPECT_EQ(intermittent.points.back().speed, shipped.machine.ratings.maxSpeed);
        EXPECT_EQ(continuous.points.back().speed, shipped.machine.ratings.maxSpeed);
        for (const TorqueSpeedPoint& point : intermittent.points) {
            const double expected = intermittentTorque(fromConstants, point.speed, true);
            EXPECT_NEAR(point.torque, expected, 5e-4 * expected) << point.speed << " rpm";
        }
        for (const TorqueSpeedPoint& point : continuous.points)
            EXPECT_LE(point.torque, intermittentTorque(fromConstants, point.speed, true) * (1 + 5e-4)) << point.speed;

        // With the shipped continuous curve attached, the rebuilt envelope must still reach rated
        // torque at rated speed in both modes.
        shipped.machine.continuousCurve = continuous;
        const TorqueEnvelope envelope = torqueEnvelope(shipped.machine, shipped.drive, 220);
        const MotorRatings& ratings = shipped.machine.ratings;
        EXPECT_GE(continuousTorque(envelope, ratings.ratedSpeed), ratings.ratedTorque);
        EXPECT_GE(intermittentTorque(envelope, ratings.ratedSpeed, true), ratings.ratedTorque);
    }
}

TEST(ShippedDatabase, EveryFlangeHasTheWholeRangeOfRatios)
{
    const auto motors = loadMotorCatalogue(shippedDatabasePath());
    const auto reducers = loadReducerCatalogue(shippedDatabasePath());
    ASSERT_TRUE(motors);
    ASSERT_TRUE(reducers);
    std::set<double> flanges;
    for (const MotorRecord& motor : *motors)
        flanges.insert(motor.flange);
    // The ratios every flange must offer, in the stored order of the reducer rows for that frame.
    const std::vector<double> ratios{3, 4, 5, 7, 10, 15, 20, 25, 30, 40, 50, 70, 100};
    std::set<double> frames;
    for (const double flange : flanges) {
        SCOPED_TRACE(flange);
        std::vector<double> fitting;
        for (const ReducerRecord& reducer : *reducers) {
            // A reducer fits a flange only when its frame equals it exactly as a double.
            if (reducer.frame != flange)
                continue;
            fitting.push_back(reducer.ratio);
            // Ratios up to 10 are one stage at 0.97 efficiency, and larger ratios two stages at
            // 0.94. For example, 10 gives one stage and 15 gives two.
            const bool oneStage = reducer.ratio <= 10;
            EXPECT_EQ(reducer.stages, oneStage ? 1 : 2) << reducer.model;
            EXPECT_EQ(reducer.efficiency, oneStage ? 0.97 : 0.94) << reducer.model;
            EXPECT_EQ(reducer.emergencyTorque, 2 * reducer.ratedTorque) << reducer.model;
            EXPECT_GT(reducer.inputInertia, 0) << reducer.model;
            EXPECT_GT(reducer.maxInputSpeed, 0) << reducer.model;
        }
        // A missing, extra, repeated or reordered ratio fails.
        EXPECT_EQ(fitting, ratios);
    }
    for (const ReducerRecord& reducer : *reducers)
        frames.insert(reducer.frame);
    // A flange with no reducers already failed above with an empty list. This catches a reducer
    // frame that no motor uses.
    EXPECT_EQ(frames, flanges) << "no reducer for a flange the catalogue lacks";
}

} // namespace
} // namespace servosel
