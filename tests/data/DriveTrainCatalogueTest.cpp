// The reducers and drives of the settings database: their loaders, how a reducer fits a motor,
// and a settings file made before the two tables existed.
#include "data/DriveCatalogue.h"
#include "data/ParameterSet.h"
#include "data/ReducerCatalogue.h"
#include "MotorBuilder.h"
#include "TestDatabase.h"
#include "presentation/DatabaseFailureText.h"

#include <gtest/gtest.h>

namespace servosel {
namespace {

using test::TestDatabase;

// Two rows of each table, with stages written as a real and numbers as texts, as a hand-edited
// file may hold them.
constexpr const char* kDriveTrainSql = R"(
CREATE TABLE Reducer_PARAM (model TEXT, frame_mm REAL, ratio REAL, stages REAL, efficiency REAL,
    input_inertia REAL, rated_torque REAL, emergency_torque REAL, max_input_speed REAL, backlash_arcmin REAL);
INSERT INTO Reducer_PARAM VALUES
    ('R60-5', 60, 5, 1, 0.97, 0.126, 28, 56, 8000, 8),
    ('R130-70', '130', '70', '2.0', '0.94', '2.25', '216', '432', '4500', '12');
CREATE TABLE Drive_PARAM (drive_model TEXT, bus_voltage REAL, resistor_W REAL, resistor_ohm REAL, min_ohm REAL);
INSERT INTO Drive_PARAM VALUES ('D1', 310, 0, 0, 50), ('D2', 540, 120, 15.5, 12);
)";

TEST(DriveTrainCatalogue, ReadsEveryColumnInOrder)
{
    const TestDatabase db(kDriveTrainSql);
    const auto reducers = loadReducerCatalogue(db.path());
    ASSERT_TRUE(reducers);
    const ReducerList expectedReducers{
        {"R60-5", 60, 5, 1, 0.97, 0.126, 28, 56, 8000, 8},
        {"R130-70", 130, 70, 2, 0.94, 2.25, 216, 432, 4500, 12},
    };
    EXPECT_EQ(*reducers, expectedReducers);

    const auto drives = loadDriveCatalogue(db.path());
    ASSERT_TRUE(drives);
    const DriveList expectedDrives{{"D1", 310, 0, 0, 50, {}}, {"D2", 540, 120, 15.5, 12, {}}};
    EXPECT_EQ(*drives, expectedDrives);
    ASSERT_NE(findDrive(*drives, "D2"), nullptr);
    EXPECT_EQ(findDrive(*drives, "D2")->builtInResistance, 15.5);
    EXPECT_EQ(findDrive(*drives, "D3"), nullptr);
    EXPECT_EQ(findDrive(*drives, ""), nullptr);
}

TEST(DriveTrainCatalogue, AReducerFitsTheMotorWhoseFlangeIsItsFrame)
{
    const ReducerRecord reducer{"R60-5", 60, 5, 1, 0.97, 0.126, 28, 56, 8000, 8};
    EXPECT_TRUE(reducerFits(reducer, test::MotorBuilder("M").flange(60)));
    EXPECT_FALSE(reducerFits(reducer, test::MotorBuilder("M").flange(80)));
    EXPECT_FALSE(reducerFits(reducer, test::MotorBuilder("M").flange(40)));
}

// A settings file from before the reducers and drives: everything else reads as before, and
// asking for the two tables gives the failure of a missing table, which the views name.
TEST(DriveTrainCatalogue, AnOlderSettingsFileWithoutTheTablesStillServesTheRest)
{
    const TestDatabase db(test::shippedDatabaseSql());
    db.exec("DROP TABLE Reducer_PARAM; DROP TABLE Drive_PARAM;");

    const auto motors = loadMotorCatalogue(db.path());
    ASSERT_TRUE(motors);
    EXPECT_EQ(motors->size(), modelNames().size());
    EXPECT_TRUE(loadDensityTable(db.path()));
    EXPECT_TRUE(loadParameterSet(db.path(), MechanismKind::BallScrew));

    const auto reducers = loadReducerCatalogue(db.path());
    const auto drives = loadDriveCatalogue(db.path());
    ASSERT_FALSE(reducers);
    ASSERT_FALSE(drives);
    EXPECT_EQ(reducers.error().table, "Reducer_PARAM");
    EXPECT_EQ(drives.error().table, "Drive_PARAM");
    EXPECT_TRUE(isMissingTable(reducers.error()));
    EXPECT_TRUE(isMissingTable(drives.error()));
    EXPECT_EQ(databaseErrorText(drives.error()), "设置数据库缺少数据表(旧版设置文件)：Drive_PARAM");
    EXPECT_EQ(databaseErrorText(reducers.error()), "设置数据库缺少数据表(旧版设置文件)：Reducer_PARAM");

    // A missing file is no missing table: it keeps its own line.
    const auto noFile = loadDriveCatalogue((db.folder() / "missing.qvt").string());
    ASSERT_FALSE(noFile);
    EXPECT_FALSE(isMissingTable(noFile.error()));
    EXPECT_EQ(databaseErrorText(noFile.error()), "加载数据出错");
}

TEST(DriveTrainCatalogue, ATableThatIsThereButUnreadableIsNoMissingTable)
{
    // A view over a table that is gone fails as a query, not as a missing Drive_PARAM.
    const TestDatabase db("CREATE TABLE T (a); CREATE VIEW Drive_PARAM AS SELECT * FROM T; DROP TABLE T;");
    const auto drives = loadDriveCatalogue(db.path());
    ASSERT_FALSE(drives);
    EXPECT_EQ(drives.error().table, "Drive_PARAM");
    EXPECT_FALSE(isMissingTable(drives.error())) << drives.error().sqliteMessage;
    EXPECT_EQ(databaseErrorText(drives.error()), "读取数据出错");
}

} // namespace
} // namespace servosel
