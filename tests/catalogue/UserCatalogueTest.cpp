#include "catalogue/UserCatalogue.h"

#include "catalogue/CombinedCatalogue.h"
#include "catalogue/UserDataLocation.h"
#include "data/MotorFields.h"
#include "RecordPrinting.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "UserMotorFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace servosel {
namespace {

using test::asUsers;
using test::soundMotor;

// The user's file in a fresh folder that does not exist yet, below a temporary one.
class UserCatalogueTest : public ::testing::Test {
protected:
    std::string path() const { return (folder.path() / "data" / "motors.sqlite").string(); }

    // One column of a query on the user's file, read with SQLite alone.
    std::vector<std::string> column(const std::string& sql) const
    {
        std::vector<std::string> values;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** cells, char**) {
                static_cast<std::vector<std::string>*>(out)->push_back(cells[0] ? cells[0] : "NULL");
                return 0;
            },
            &values, nullptr);
        sqlite3_close(db);
        return values;
    }

    void execOnFile(const std::string& sql) const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(result, SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    MotorList shipped() const { return loadMotorCatalogue(test::shippedDatabasePath()).value(); }

    MotorList loaded() const
    {
        auto motors = loadUserMotors(path());
        EXPECT_TRUE(motors.has_value());
        return motors.value_or(MotorList{});
    }

    test::TempFolder folder;
};

TEST_F(UserCatalogueTest, AMissingFileHoldsNoMotorsAndIsNotMade)
{
    EXPECT_TRUE(loaded().empty());
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(UserCatalogueTest, TheFirstChangeMakesTheFileInWalModeWithTheSettingsTableShape)
{
    const MotorRecord motor = soundMotor("MY-DRIVE", "MY-MOTOR").TA(0.5);
    ASSERT_TRUE(addUserMotors(path(), {motor}, shipped()));

    EXPECT_EQ(column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // The columns as the settings file declares them: names and types.
    test::TestDatabase settings(test::shippedDatabaseSql());
    const auto shape = [](const std::string& file) {
        std::vector<std::string> columns;
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(
            db, "SELECT name || ' ' || type FROM pragma_table_info('Motor_PARAM')",
            [](void* out, int, char** cells, char**) {
                static_cast<std::vector<std::string>*>(out)->push_back(cells[0]);
                return 0;
            },
            &columns, nullptr);
        sqlite3_close(db);
        return columns;
    };
    EXPECT_EQ(shape(path()), shape(settings.path()));
    EXPECT_EQ(shape(path()).size(), 18u);

    EXPECT_EQ(column("SELECT drive_model || '/' || motor_model || '/' || rated_torque || '/' || TA FROM Motor_PARAM"),
              std::vector<std::string>{"MY-DRIVE/MY-MOTOR/1.27/0.5"});
    EXPECT_EQ(loaded(), MotorList{asUsers(motor)});
}

TEST_F(UserCatalogueTest, AddReplaceAndRemoveKeepTheOrder)
{
    const MotorRecord a = soundMotor("D", "A");
    const MotorRecord b = soundMotor("D", "B");
    const MotorRecord c = soundMotor("D", "C");
    ASSERT_TRUE(addUserMotors(path(), {a, b}, shipped()));
    ASSERT_TRUE(addUserMotors(path(), {c}, shipped()));
    const MotorRecord renamed = soundMotor("D", "B2").ratedTorque(2).maxTorque(6);
    ASSERT_TRUE(replaceUserMotor(path(), {"D", "B"}, renamed, shipped()));
    EXPECT_EQ(loaded(), (MotorList{asUsers(a), asUsers(renamed), asUsers(c)}));
    ASSERT_TRUE(removeUserMotor(path(), {"D", "A"}));
    EXPECT_EQ(loaded(), (MotorList{asUsers(renamed), asUsers(c)}));
    // Keeping its own pair is no clash with itself.
    ASSERT_TRUE(replaceUserMotor(path(), {"D", "C"}, soundMotor("D", "C").flange(80), shipped()));
    EXPECT_EQ(loaded().back().flange, 80.0);
}

TEST_F(UserCatalogueTest, APairOfTheShippedCatalogueOrOfTheFileIsRefusedAndNothingWritten)
{
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A"), soundMotor("D", "B")}, shipped()));
    const MotorList before = loaded();

    auto shippedPair = addUserMotors(path(), {soundMotor("D", "C"), soundMotor("SVD2-01A", "SMQ-005L40-30")}, shipped());
    ASSERT_FALSE(shippedPair);
    EXPECT_EQ(shippedPair.error().fault, UserCatalogueFault::MotorsRefused);
    EXPECT_EQ(shippedPair.error().motorFaults,
              (std::vector<MotorFault>{{1, kMotorModelField, MotorCheck::PairTaken}}));

    auto filePair = addUserMotors(path(), {soundMotor("D", "A")}, shipped());
    ASSERT_FALSE(filePair);
    EXPECT_EQ(filePair.error().motorFaults, (std::vector<MotorFault>{{0, kMotorModelField, MotorCheck::PairTaken}}));

    auto renamedOntoAnother = replaceUserMotor(path(), {"D", "A"}, soundMotor("D", "B"), shipped());
    ASSERT_FALSE(renamedOntoAnother);
    EXPECT_EQ(renamedOntoAnother.error().fault, UserCatalogueFault::MotorsRefused);

    EXPECT_EQ(loaded(), before);
}

TEST_F(UserCatalogueTest, AMotorThatIsNotThereCannotBeChangedOrRemoved)
{
    EXPECT_EQ(removeUserMotor(path(), {"D", "A"}).error().fault, UserCatalogueFault::NoSuchMotor);
    EXPECT_FALSE(std::filesystem::exists(path()));
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, {}));
    EXPECT_EQ(replaceUserMotor(path(), {"D", "X"}, soundMotor("D", "X"), {}).error().fault,
              UserCatalogueFault::NoSuchMotor);
    EXPECT_EQ(removeUserMotor(path(), {"X", "A"}).error().fault, UserCatalogueFault::NoSuchMotor);
    EXPECT_EQ(loaded().size(), 1u);
}

// A write that fails between two motors of one change: the file keeps none of them.
TEST_F(UserCatalogueTest, AChangeThatFailsHalfwayLeavesTheFileAsItWas)
{
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, {}));
    const MotorList before = loaded();
    execOnFile("CREATE TRIGGER refuse_c BEFORE INSERT ON Motor_PARAM WHEN NEW.motor_model = 'C' "
               "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");

    auto added = addUserMotors(path(), {soundMotor("D", "B"), soundMotor("D", "C"), soundMotor("D", "E")}, {});
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().fault, UserCatalogueFault::CannotWrite);
    EXPECT_EQ(added.error().path, path());
    EXPECT_EQ(added.error().sqliteMessage, "disk gone");
    EXPECT_EQ(loaded(), before);
}

TEST_F(UserCatalogueTest, ADamagedFileIsAFactAndTheShippedMotorsStay)
{
    std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
    const MotorList shippedMotors = shipped();
    struct Damage {
        const char* what;
        std::string bytes;
        UserCatalogueFault fault;
    };
    const Damage cases[] = {
        {"not a database", "this is no SQLite file, only text that a crash left", UserCatalogueFault::CannotRead},
        {"garbage of database size", test::randomBytes(4096, 7), UserCatalogueFault::CannotRead},
    };
    for (const Damage& damage : cases) {
        test::writeFile(path(), damage.bytes);
        const CombinedCatalogue combined = loadCombinedCatalogue(test::shippedDatabasePath(), path());
        EXPECT_EQ(combined.motors, shippedMotors) << damage.what;
        EXPECT_FALSE(combined.shippedError) << damage.what;
        ASSERT_TRUE(combined.userError) << damage.what;
        EXPECT_EQ(combined.userError->fault, damage.fault) << damage.what;
        EXPECT_EQ(combined.userError->path, path()) << damage.what;
        // A change refuses the file rather than writing over what it cannot read.
        auto added = addUserMotors(path(), {soundMotor("D", "A")}, {});
        ASSERT_FALSE(added) << damage.what;
        EXPECT_EQ(test::readFile(path()), damage.bytes) << damage.what;
    }
}

TEST_F(UserCatalogueTest, AMotorTableOfAnotherShapeIsRefusedNotRead)
{
    std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
    execOnFile("CREATE TABLE Motor_PARAM (drive_model TEXT, motor_model TEXT, power_kW REAL);"
               "INSERT INTO Motor_PARAM VALUES ('D', 'M', 1)");
    const CombinedCatalogue combined = loadCombinedCatalogue(test::shippedDatabasePath(), path());
    ASSERT_TRUE(combined.userError);
    EXPECT_EQ(combined.userError->fault, UserCatalogueFault::WrongShape);
    EXPECT_EQ(combined.motors.size(), combined.shippedCount);
    EXPECT_EQ(addUserMotors(path(), {soundMotor("D", "A")}, {}).error().fault, UserCatalogueFault::WrongShape);
}

TEST_F(UserCatalogueTest, TheCombinedCatalogueIsTheShippedMotorsThenTheUsers)
{
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A"), soundMotor("D", "B")}, shipped()));
    const CombinedCatalogue combined = loadCombinedCatalogue(test::shippedDatabasePath(), path());
    EXPECT_FALSE(combined.userError);
    ASSERT_EQ(combined.shippedCount, 41u);
    ASSERT_EQ(combined.motors.size(), 43u);
    EXPECT_EQ(combined.motors[0].motorModel, "SMQ-005L40-30");
    EXPECT_EQ(combined.motors[0].origin, MotorOrigin::Shipped);
    EXPECT_EQ(combined.motors[41].motorModel, "A");
    EXPECT_EQ(combined.motors[42].origin, MotorOrigin::User);

    // A settings file without its catalogue leaves the user's motors.
    test::TestDatabase empty("CREATE TABLE other (x);");
    const CombinedCatalogue userOnly = loadCombinedCatalogue(empty.path(), path());
    EXPECT_TRUE(userOnly.shippedError);
    EXPECT_EQ(userOnly.motors.size(), 2u);
}

TEST(UserDataLocation, FollowsXdgDataHomeElseHomeThenTheProgramsFolders)
{
    EXPECT_EQ(applicationDataFolder("/xdg", "/home/u"), "/xdg/NORDA/servosel");
    EXPECT_EQ(applicationDataFolder("", "/home/u"), "/home/u/.local/share/NORDA/servosel");
    EXPECT_EQ(applicationDataFolder(nullptr, "/home/u"), "/home/u/.local/share/NORDA/servosel");
    EXPECT_EQ(userCataloguePath("/xdg/NORDA/servosel"), "/xdg/NORDA/servosel/motors.sqlite");
}

} // namespace
} // namespace servosel
