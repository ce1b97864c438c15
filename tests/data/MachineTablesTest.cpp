// The motors' constants and curves and the drives' currents in the settings database: read and
// attached to their motors and drives, a row that cannot be used left out and named, and a file
// made before the tables read as before, each missing table said once.
#include "data/DriveCatalogue.h"
#include "data/MachineTables.h"
#include "data/MotorCatalogue.h"
#include "presentation/DatabaseFailureText.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace servosel {
namespace {

using test::TestDatabase;

// Two motors of one drive (the names the model-name table gives the first two rows); the first
// motor's curve points interleaved, so that a curve is gathered by its name and not by its run.
constexpr const char* kMachineSql = R"(
CREATE TABLE Motor_PARAM (drive_model TEXT, motor_model TEXT, power_kW REAL, rated_torque REAL, max_torque REAL,
    rated_speed REAL, max_speed REAL, rotor_inertia REAL, capacitor_J REAL, flange_mm REAL,
    Trms REAL, TA REAL, TD REAL, Pr REAL, EA REAL, ED REAL, EE REAL, ER REAL);
INSERT INTO Motor_PARAM VALUES
    ('SVD2-01A', 'SMQ-005L40-30', 0.05, 0.159, 0.477, 3000, 6000, 0.025, 4, 40, 0, 0, 0, 0, 0, 0, 0, 0),
    ('SVD2-01A', 'SMQ-005H40-30', 0.05, 0.159, 0.477, 3000, 6000, 0.04, 4, 40, 0, 0, 0, 0, 0, 0, 0, 0);
CREATE TABLE Drive_PARAM (drive_model TEXT, bus_voltage REAL, resistor_W REAL, resistor_ohm REAL, min_ohm REAL);
INSERT INTO Drive_PARAM VALUES ('SVD2-01A', 310, 0, 0, 50);
CREATE TABLE Drive_CURRENT (drive_model TEXT, rated_A REAL, max_A REAL, max_s REAL);
INSERT INTO Drive_CURRENT VALUES ('SVD2-01A', 0.7, 2.1, 3);
CREATE TABLE Motor_ELECTRICAL (drive_model TEXT, motor_model TEXT, Kt REAL, Ke REAL, R_ohm REAL, L_mH REAL,
    pole_pairs INTEGER, tau_min REAL, rise_K REAL, insulation_C REAL);
INSERT INTO Motor_ELECTRICAL VALUES
    ('SVD2-01A', 'SMQ-005L40-30', 0.461, 27.9, 33.6, 33.6, 5, 10, 75, 155),
    ('SVD2-01A', 'SMQ-005H40-30', 0.5, 30.2, 30, 0, 4, 12, 70, 130);
CREATE TABLE Motor_CURVE (drive_model TEXT, motor_model TEXT, curve TEXT, voltage REAL, speed_rpm REAL,
    torque_Nm REAL);
INSERT INTO Motor_CURVE VALUES
    ('SVD2-01A', 'SMQ-005L40-30', 'intermittent', 220, 0, 0.477),
    ('SVD2-01A', 'SMQ-005L40-30', 'intermittent', 220, 5687, 0.477),
    ('SVD2-01A', 'SMQ-005L40-30', 'continuous', 220, 0, 0.159),
    ('SVD2-01A', 'SMQ-005L40-30', 'intermittent', 220, 6000, 0.405),
    ('SVD2-01A', 'SMQ-005L40-30', 'continuous', 220, 3000, 0.159);
)";

// The first motor's expected data, in the column order of kMachineSql. Its intermittent curve is
// built from curve rows 1, 2 and 4 (speeds 0, 5687, 6000 at 220 V) and skips continuous row 3, so
// points are gathered by curve name and motor, not by adjacent rows.
const MotorElectrical kFirstConstants{0.461, 27.9, 33.6, 33.6, 5, 10, 75, 155};
const TorqueCurve kFirstIntermittent{{{0, 0.477}, {5687, 0.477}, {6000, 0.405}}, 220};
const TorqueCurve kFirstContinuous{{{0, 0.159}, {3000, 0.159}}, 220};
// The single Drive_CURRENT row, in column order rated_A, max_A, max_s.
const DriveCurrent kDriveCurrent{0.7, 2.1, 3};

TEST(MachineTables, AttachEachRowToItsMotorAndDrive)
{
    const TestDatabase db(kMachineSql);
    const auto motors = loadMotorCatalogue(db.path());
    ASSERT_TRUE(motors);
    ASSERT_EQ(motors->size(), 2u);
    EXPECT_EQ((*motors)[0].electrical, kFirstConstants);
    EXPECT_EQ((*motors)[0].intermittentCurve, kFirstIntermittent);
    EXPECT_EQ((*motors)[0].continuousCurve, kFirstContinuous);
    // An inductance of 0 is a motor whose inductance does not count, not a fault.
    EXPECT_EQ((*motors)[1].electrical, (MotorElectrical{0.5, 30.2, 30, 0, 4, 12, 70, 130}));
    // The second motor has no Motor_CURVE rows, so both curves are empty optionals rather than
    // curves with no points.
    EXPECT_FALSE((*motors)[1].intermittentCurve);
    EXPECT_FALSE((*motors)[1].continuousCurve);

    const auto drives = loadDriveCatalogue(db.path());
    ASSERT_TRUE(drives);
    ASSERT_EQ(drives->size(), 1u);
    EXPECT_EQ((*drives)[0].current, kDriveCurrent);
    // A file whose tables are all present and valid yields neither unread tables nor bad rows.
    EXPECT_TRUE(machineDataFaults(db.path()).empty());
}

// What a row left out takes with it.
enum class Lost { Nothing, FirstConstants, FirstIntermittent, FirstContinuous, DriveCurrent };

// Each case holds one SQL change applied to a fresh fixture, the single fault it must cause
// (table, row number, column), and which attached value disappears with the rejected row.
struct BadRowCase {
    const char* change;
    MachineRowFault fault;
    Lost lost;
};

TEST(MachineTables, LeaveOutARowThatCannotBeUsedAndNameIt)
{
    // Worked cases: Kt of 0, text, NULL, a negative L_mH (0 is allowed above), 4.5 pole pairs and
    // a 1e999 overflow each reject the constants row. Setting row 2's speed to 6000 makes row 4 no
    // longer the higher speed, so row 4 is named. A voltage of 230 breaks the curve's shared 220.
    // A max_A of 0.5 falls below rated_A 0.7. Duplicate motor, drive and unknown-curve rows are
    // named, but the earlier data is kept (Lost::Nothing).
    const std::vector<BadRowCase> cases{
        {"UPDATE Motor_ELECTRICAL SET Kt = 0 WHERE rowid = 1", {"Motor_ELECTRICAL", 1, "Kt"}, Lost::FirstConstants},
        {"UPDATE Motor_ELECTRICAL SET Ke = 'abc' WHERE rowid = 1", {"Motor_ELECTRICAL", 1, "Ke"}, Lost::FirstConstants},
        {"UPDATE Motor_ELECTRICAL SET R_ohm = NULL WHERE rowid = 1", {"Motor_ELECTRICAL", 1, "R_ohm"},
         Lost::FirstConstants},
        {"UPDATE Motor_ELECTRICAL SET L_mH = -1 WHERE rowid = 1", {"Motor_ELECTRICAL", 1, "L_mH"},
         Lost::FirstConstants},
        {"UPDATE Motor_ELECTRICAL SET pole_pairs = 4.5 WHERE rowid = 1", {"Motor_ELECTRICAL", 1, "pole_pairs"},
         Lost::FirstConstants},
        {"UPDATE Motor_ELECTRICAL SET insulation_C = 1e999 WHERE rowid = 1", {"Motor_ELECTRICAL", 1, "insulation_C"},
         Lost::FirstConstants},
        {"INSERT INTO Motor_ELECTRICAL VALUES ('SVD2-01A', 'SMQ-005L40-30', 1, 1, 1, 1, 1, 1, 1, 1)",
         {"Motor_ELECTRICAL", 3, "motor_model"}, Lost::Nothing},
        // The third intermittent point (row 4) no longer rises above the second.
        {"UPDATE Motor_CURVE SET speed_rpm = 6000 WHERE rowid = 2", {"Motor_CURVE", 4, "speed_rpm"},
         Lost::FirstIntermittent},
        {"UPDATE Motor_CURVE SET voltage = 230 WHERE rowid = 4", {"Motor_CURVE", 4, "voltage"},
         Lost::FirstIntermittent},
        {"UPDATE Motor_CURVE SET torque_Nm = -0.1 WHERE rowid = 3", {"Motor_CURVE", 3, "torque_Nm"},
         Lost::FirstContinuous},
        {"INSERT INTO Motor_CURVE VALUES ('SVD2-01A', 'SMQ-005H40-30', 'peak', 220, 0, 1)", {"Motor_CURVE", 6, "curve"},
         Lost::Nothing},
        {"UPDATE Drive_CURRENT SET max_A = 0.5", {"Drive_CURRENT", 1, "max_A"}, Lost::DriveCurrent},
        {"UPDATE Drive_CURRENT SET max_s = 0", {"Drive_CURRENT", 1, "max_s"}, Lost::DriveCurrent},
        {"INSERT INTO Drive_CURRENT VALUES ('SVD2-01A', 1, 3, 3)", {"Drive_CURRENT", 2, "drive_model"}, Lost::Nothing},
    };
    for (const BadRowCase& c : cases) {
        SCOPED_TRACE(c.change);
        // A new database per case keeps one case's change from carrying into the next.
        const TestDatabase db(kMachineSql);
        db.exec(c.change);
        const MachineDataFaults faults = machineDataFaults(db.path());
        // Every case leaves all three tables readable, so only badRows can differ.
        EXPECT_TRUE(faults.unreadTables.empty());
        EXPECT_EQ(faults.badRows, std::vector<MachineRowFault>{c.fault});

        const auto motors = loadMotorCatalogue(db.path());
        const auto drives = loadDriveCatalogue(db.path());
        ASSERT_TRUE(motors);
        ASSERT_TRUE(drives);
        const MotorRecord& first = (*motors)[0];
        // An item is expected to be gone only when its case names it; everything else must still
        // load exactly as in the valid file.
        EXPECT_EQ(first.electrical, c.lost == Lost::FirstConstants ? std::nullopt : std::optional(kFirstConstants));
        EXPECT_EQ(first.intermittentCurve,
                  c.lost == Lost::FirstIntermittent ? std::nullopt : std::optional(kFirstIntermittent));
        EXPECT_EQ(first.continuousCurve,
                  c.lost == Lost::FirstContinuous ? std::nullopt : std::optional(kFirstContinuous));
        EXPECT_EQ((*drives)[0].current, c.lost == Lost::DriveCurrent ? std::nullopt : std::optional(kDriveCurrent));
        // The motor's copy of the drive current follows the drive's, so when the current row is
        // rejected the motor's copy is empty too.
        EXPECT_EQ(first.driveCurrent, (*drives)[0].current) << "its drive's, joined by model";
    }
}

TEST(MachineTables, ARowLeftOutIsSaidWithItsPlace)
{
    const TestDatabase db(kMachineSql);
    db.exec("UPDATE Drive_CURRENT SET max_A = 0.5");
    // A bad row turns into one line of text that gives the table, its row number and the column.
    EXPECT_EQ(machineDataFaultLines(machineDataFaults(db.path())),
              std::vector<std::string>{"设置数据库的数据表 Drive_CURRENT 第 1 行的 max_A 不可用，该行不予采用"});
}

TEST(MachineTables, AnOlderFileReadsAsBeforeAndSaysWhichTablesItLacks)
{
    const TestDatabase old(test::shippedDatabaseSql());
    old.exec("DROP TABLE Motor_ELECTRICAL; DROP TABLE Motor_CURVE; DROP TABLE Drive_CURRENT;");
    const auto oldMotors = loadMotorCatalogue(old.path());
    const auto oldDrives = loadDriveCatalogue(old.path());
    // Reference records come from the shipped file, which must carry all four new items for every
    // motor and a current for every drive before they are cleared below.
    auto motors = loadMotorCatalogue(test::shippedDatabasePath());
    auto drives = loadDriveCatalogue(test::shippedDatabasePath());
    ASSERT_TRUE(oldMotors && oldDrives && motors && drives);
    for (MotorRecord& motor : *motors) {
        EXPECT_TRUE(motor.electrical && motor.intermittentCurve && motor.continuousCurve && motor.driveCurrent)
            << motor.motorModel;
        motor.electrical.reset();
        motor.driveCurrent.reset();
        motor.intermittentCurve.reset();
        motor.continuousCurve.reset();
    }
    for (DriveRecord& drive : *drives) {
        EXPECT_TRUE(drive.current) << drive.model;
        drive.current.reset();
    }
    // Once the new fields are cleared, the shipped records must equal what the file without the
    // three tables loads, so dropping the tables changes nothing else.
    EXPECT_EQ(*oldMotors, *motors);
    EXPECT_EQ(*oldDrives, *drives);

    const MachineDataFaults faults = machineDataFaults(old.path());
    EXPECT_TRUE(faults.badRows.empty());
    // Each missing table gives exactly one line, in the order Motor_ELECTRICAL, Motor_CURVE,
    // Drive_CURRENT, and none of them counts as a bad row.
    EXPECT_EQ(machineDataFaultLines(faults), (std::vector<std::string>{
                                                 "设置数据库缺少数据表(旧版设置文件)：Motor_ELECTRICAL",
                                                 "设置数据库缺少数据表(旧版设置文件)：Motor_CURVE",
                                                 "设置数据库缺少数据表(旧版设置文件)：Drive_CURRENT",
                                             }));
}

TEST(MachineTables, AFileThatCannotBeOpenedIsLeftToTheOtherTables)
{
    const test::TempFolder folder;
    const MachineDataFaults faults = machineDataFaults((folder.path() / "none.qvt").string());
    // All three tables count as unread, but no line is produced, because a file that cannot be
    // opened is reported by the other tables' loaders.
    EXPECT_EQ(faults.unreadTables.size(), 3u);
    EXPECT_TRUE(machineDataFaultLines(faults).empty());
}

} // namespace
} // namespace servosel
