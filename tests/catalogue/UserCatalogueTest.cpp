/*
 * Tests the user's motor catalogue, a SQLite file of its own holding motors beside the shipped
 * ones. loadUserMotors reads it, and addUserMotors, replaceUserMotor and removeUserMotor change
 * it, each change checked against the taken list it is given and the file's own motors;
 * loadCombinedCatalogue joins the shipped catalogue and the user's, keeping each one's error
 * apart. The fixture gives each test a path below a fresh temporary folder and opens the file with
 * SQLite directly, to see what the catalogue wrote or to alter the file behind its back. The last
 * tests cover the texts the user reads for faults and the folder the file lives in.
 */
#include "catalogue/UserCatalogue.h"

#include "catalogue/CombinedCatalogue.h"
#include "catalogue/UserDataLocation.h"
#include "data/MotorFields.h"
#include "presentation/UserCatalogueText.h"
#include "RecordPrinting.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "UserMotorFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace servosel {
namespace {

using test::asUsers;
using test::soundMotor;

// The user's file in a fresh folder that does not exist yet, below a temporary one.
class UserCatalogueTest : public ::testing::Test {
protected:
    // The data folder does not exist at first, so a successful first change must make it.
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

    // Runs statements read-write outside the catalogue, for tests that plant triggers, tables or
    // rows it did not write; sqlite3_open makes the file when it is missing.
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

    // The shipped motors of the test settings database, passed as the taken list so that a change
    // clashing with them is refused.
    MotorList shipped() const { return loadMotorCatalogue(test::shippedDatabasePath()).value(); }

    // Fails the test when the file cannot be read, and gives an empty list then so the comparison
    // that follows still runs.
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
    // A missing file is an empty catalogue rather than an error, and reading it does not create
    // it.
    EXPECT_TRUE(loaded().empty());
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(UserCatalogueTest, TheFirstChangeMakesTheFileInWalModeWithTheSettingsTableShape)
{
    const MotorRecord motor = soundMotor("MY-DRIVE", "MY-MOTOR").TA(0.5);
    ASSERT_TRUE(addUserMotors(path(), {motor}, shipped()));

    // journal_mode is read from the file on a new connection, so wal here means the catalogue set
    // the mode in the file itself.
    EXPECT_EQ(column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // Marked as this program's ("SvMo").
    EXPECT_EQ(column("PRAGMA application_id"), std::vector<std::string>{std::to_string(0x53764D6F)});
    // The columns as the settings file declares them: names and types.
    test::TestDatabase settings(test::shippedDatabaseSql());
    // Lists each column as its name and declared type in table order, so the comparison covers
    // order, names and types.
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

    // Read with SQLite alone: the row is stored under the settings' column names, with the texts
    // and numbers as given.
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
    // The motor is found by its old pair and given a new one; it keeps its place between a and c
    // rather than moving to the end.
    ASSERT_TRUE(replaceUserMotor(path(), {"D", "B"}, renamed, shipped()));
    EXPECT_EQ(loaded(), (MotorList{asUsers(a), asUsers(renamed), asUsers(c)}));
    // Removal closes the gap without reordering the rest.
    ASSERT_TRUE(removeUserMotor(path(), {"D", "A"}));
    EXPECT_EQ(loaded(), (MotorList{asUsers(renamed), asUsers(c)}));
    // Keeping its own pair is no clash with itself.
    ASSERT_TRUE(replaceUserMotor(path(), {"D", "C"}, soundMotor("D", "C").flange(80), shipped()));
    EXPECT_EQ(loaded().back().flange, 80.0);
}

// A file of ours without the table, as a first change stopped by a full disk leaves it, holds no
// motors, and the next change writes it.
TEST_F(UserCatalogueTest, AnOwnFileWithoutTheTableHoldsNoMotors)
{
    // An empty file has no mark and no table, yet is taken as the catalogue's own, unlike the
    // foreign files of the next tests.
    std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
    test::writeFile(path(), "");
    EXPECT_TRUE(loaded().empty());
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, shipped()));
    EXPECT_EQ(loaded().size(), 1u);
}

TEST_F(UserCatalogueTest, ARefusedFirstChangeLeavesNoFile)
{
    // Each is refused before anything is made: an empty model fails the checks, and the pair to
    // replace or remove is not there.
    EXPECT_FALSE(addUserMotors(path(), {soundMotor("D", "")}, shipped()));
    EXPECT_FALSE(replaceUserMotor(path(), {"D", "A"}, soundMotor("D", "A"), shipped()));
    EXPECT_FALSE(removeUserMotor(path(), {"D", "A"}));
    // Not even the data folder is left behind.
    EXPECT_EQ(test::folderListing(folder.path()), std::vector<std::string>{});
    // The next change makes it as any first change does.
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, shipped()));
    EXPECT_EQ(loaded().size(), 1u);
}

// Pointed at the settings database or at another program's file, the catalogue reads and writes
// nothing of it; a catalogue made before the mark existed is still read, and marked by a change.
TEST_F(UserCatalogueTest, AFileOfAnotherProgramIsNeitherReadNorWritten)
{
    std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
    const std::string settingsBytes = test::readFile(test::shippedDatabasePath());
    // The shipped settings database and a database holding only an unrelated table.
    const struct {
        const char* what;
        std::string bytes;
    } foreign[] = {
        {"the settings database", settingsBytes},
        {"another program's database", [&] {
             test::TestDatabase other("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me');");
             return test::readFile(other.path());
         }()},
    };
    // Each file is both loaded and added to; the add must leave its bytes as they were, so the
    // refusal comes before any write, and the combined load reports the same error as the direct
    // one.
    for (const auto& file : foreign) {
        test::writeFile(path(), file.bytes);
        auto read = loadUserMotors(path());
        ASSERT_FALSE(read) << file.what;
        EXPECT_EQ(read.error().fault, UserCatalogueFault::Foreign) << file.what;
        EXPECT_EQ(loadCombinedCatalogue(test::shippedDatabasePath(), path()).userError, read.error()) << file.what;
        auto added = addUserMotors(path(), {soundMotor("D", "A")}, {});
        ASSERT_FALSE(added) << file.what;
        EXPECT_EQ(added.error().fault, UserCatalogueFault::Foreign) << file.what;
        EXPECT_EQ(test::readFile(path()), file.bytes) << file.what;
        EXPECT_EQ(userCatalogueErrorText(added.error()), path() + " 不是本程序的用户电机库，没有读取也没有改动它");
    }

    std::filesystem::remove(path());
    // A Motor_PARAM in the settings' shape without the mark is read as the user's, and the next
    // add writes the mark into it.
    execOnFile("CREATE TABLE Motor_PARAM (drive_model TEXT, motor_model TEXT, power_kW REAL, rated_torque REAL,"
               " max_torque REAL, rated_speed REAL, max_speed REAL, rotor_inertia REAL, capacitor_J REAL,"
               " flange_mm REAL, Trms REAL, TA REAL, TD REAL, Pr REAL, EA REAL, ED REAL, EE REAL, ER REAL);"
               "INSERT INTO Motor_PARAM VALUES ('D', 'OLD', 0.4, 1.27, 3.81, 3000, 6000, 0.3, 9, 60, 0, 0, 0, 0, 0, 0, 0, 0)");
    EXPECT_EQ(loaded().size(), 1u);
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, shipped()));
    EXPECT_EQ(column("PRAGMA application_id"), std::vector<std::string>{std::to_string(0x53764D6F)});
    EXPECT_EQ(loaded().size(), 2u);
}

TEST_F(UserCatalogueTest, APairOfTheShippedCatalogueOrOfTheFileIsRefusedAndNothingWritten)
{
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A"), soundMotor("D", "B")}, shipped()));
    const MotorList before = loaded();

    // One clashing motor refuses the whole add; the fault carries the index 1 it has in the list
    // given.
    auto shippedPair = addUserMotors(path(), {soundMotor("D", "C"), soundMotor("SVD2-01A", "SMQ-005L40-30")}, shipped());
    ASSERT_FALSE(shippedPair);
    EXPECT_EQ(shippedPair.error().fault, UserCatalogueFault::MotorsRefused);
    EXPECT_EQ(shippedPair.error().motorFaults,
              (std::vector<MotorFault>{{1, kMotorModelField, MotorCheck::PairTaken}}));

    // A pair already in the file clashes as well, though the shipped list does not hold it.
    auto filePair = addUserMotors(path(), {soundMotor("D", "A")}, shipped());
    ASSERT_FALSE(filePair);
    EXPECT_EQ(filePair.error().motorFaults, (std::vector<MotorFault>{{0, kMotorModelField, MotorCheck::PairTaken}}));

    // Renaming A onto B's pair clashes with B, while keeping its own pair was allowed in the
    // ordering test.
    auto renamedOntoAnother = replaceUserMotor(path(), {"D", "A"}, soundMotor("D", "B"), shipped());
    ASSERT_FALSE(renamedOntoAnother);
    EXPECT_EQ(renamedOntoAnother.error().fault, UserCatalogueFault::MotorsRefused);

    // None of the three refused changes wrote anything.
    EXPECT_EQ(loaded(), before);
}

TEST_F(UserCatalogueTest, AMotorThatIsNotThereCannotBeChangedOrRemoved)
{
    // Removing from a file that does not exist is NoSuchMotor and does not create it.
    EXPECT_EQ(removeUserMotor(path(), {"D", "A"}).error().fault, UserCatalogueFault::NoSuchMotor);
    EXPECT_FALSE(std::filesystem::exists(path()));
    // With an empty taken list, only the file's own motors count for clashes.
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, {}));
    EXPECT_EQ(replaceUserMotor(path(), {"D", "X"}, soundMotor("D", "X"), {}).error().fault,
              UserCatalogueFault::NoSuchMotor);
    // A motor is found by both models, so the right motor model on another drive is no match.
    EXPECT_EQ(removeUserMotor(path(), {"X", "A"}).error().fault, UserCatalogueFault::NoSuchMotor);
    EXPECT_EQ(loaded().size(), 1u);
}

// A write that fails between two motors of one change: the file keeps none of them.
TEST_F(UserCatalogueTest, AChangeThatFailsHalfwayLeavesTheFileAsItWas)
{
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, {}));
    const MotorList before = loaded();
    // The trigger aborts the insert of C after B was inserted in the same change; the test expects
    // B gone as well, so one change is written whole or not at all.
    execOnFile("CREATE TRIGGER refuse_c BEFORE INSERT ON Motor_PARAM WHEN NEW.motor_model = 'C' "
               "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");

    auto added = addUserMotors(path(), {soundMotor("D", "B"), soundMotor("D", "C"), soundMotor("D", "E")}, {});
    ASSERT_FALSE(added);
    // The error carries the path and SQLite's message from the RAISE.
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
    // Plain text and random bytes of a database's size both read as CannotRead.
    const Damage cases[] = {
        {"not a database", "this is no SQLite file, only text that a crash left", UserCatalogueFault::CannotRead},
        {"garbage of database size", test::randomBytes(4096, 7), UserCatalogueFault::CannotRead},
    };
    for (const Damage& damage : cases) {
        test::writeFile(path(), damage.bytes);
        // The combined catalogue still offers every shipped motor and keeps the user's fault apart
        // from the shipped one.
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

// The catalogue's log lives beside it, so reading it needs its folder writable; a folder the user
// may not write is said as such, not as a damaged file. Root writes whatever the modes say, so
// the refusal can only be seen by another user.
TEST_F(UserCatalogueTest, AReadOnlyFolderIsSaidAsSuchNotAsADamagedFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a folder of mode 555";
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, shipped()));
    const auto data = std::filesystem::path(path()).parent_path();
    using std::filesystem::perms;
    // The file becomes read-only and the folder read-and-enter only, so nothing can be created in
    // it, a log beside the file included.
    std::filesystem::permissions(path(), perms::owner_read | perms::group_read | perms::others_read);
    std::filesystem::permissions(data, perms::owner_read | perms::owner_exec);
    auto motors = loadUserMotors(path());
    auto added = addUserMotors(path(), {soundMotor("D", "B")}, shipped());
    // The mode is restored before any assertion, since an ASSERT returning early would leave a
    // folder that cannot be cleaned up.
    std::filesystem::permissions(data, perms::owner_all);
    // Either outcome of the read passes; a refused read must be said as a permission fault, and
    // the add must fail and say so the same way.
    if (motors) {
        // A file whose log is gone can be read where nothing may be written.
        EXPECT_EQ(motors->size(), 1u);
    } else {
        EXPECT_NE(userCatalogueErrorText(motors.error()).find("（没有权限）"), std::string::npos)
            << userCatalogueErrorText(motors.error());
    }
    ASSERT_FALSE(added);
    EXPECT_NE(userCatalogueErrorText(added.error()).find("（没有权限）"), std::string::npos)
        << userCatalogueErrorText(added.error());
}

// The words of a full disk and of a refused permission, in place of SQLite's own.
TEST(UserCatalogueText, AFullDiskAndARefusedPermissionAreSaidInTheUsersWords)
{
    // Each error gives fault, path, SQLite code, SQLite's message, an empty member and an errno
    // last; the text uses its own words for a code or errno it knows, such as SQLITE_READONLY,
    // SQLITE_FULL or EROFS, and quotes SQLite's message otherwise, as the malformed case shows.
    const std::string path = "/home/user/motors.sqlite";
    const struct {
        UserCatalogueError error;
        std::string text;
    } cases[] = {
        {{UserCatalogueFault::CannotRead, path, SQLITE_READONLY, "attempt to write a readonly database", {}, 0},
         "无法读取用户电机库 /home/user/motors.sqlite（没有权限），只使用标准电机库"},
        {{UserCatalogueFault::CannotOpen, path, SQLITE_CANTOPEN, "unable to open database file", {}, EROFS},
         "无法打开用户电机库 /home/user/motors.sqlite（磁盘只读）"},
        {{UserCatalogueFault::CannotWrite, path, SQLITE_FULL, "database or disk is full", {}, 0},
         "无法写入用户电机库 /home/user/motors.sqlite（磁盘空间不足），电机库没有改变"},
        {{UserCatalogueFault::CannotRead, path, SQLITE_CORRUPT, "database disk image is malformed", {}, 0},
         "无法读取用户电机库 /home/user/motors.sqlite（database disk image is malformed），只使用标准电机库"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userCatalogueErrorText(c.error), c.text);
}

TEST_F(UserCatalogueTest, AMotorTableOfAnotherShapeIsRefusedNotRead)
{
    std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
    // A Motor_PARAM of three columns is refused as WrongShape for reading and for writing, and the
    // combined catalogue then holds the shipped motors alone.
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
    // One user motor on drive D, which the settings do not describe, and one on SVD2-01A, which
    // they do.
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A"), soundMotor("SVD2-01A", "B")}, shipped()));
    const CombinedCatalogue combined = loadCombinedCatalogue(test::shippedDatabasePath(), path());
    EXPECT_FALSE(combined.userError);
    // The test settings hold 41 motors; the user's follow from index 41 in their own order.
    ASSERT_EQ(combined.shippedCount, 41u);
    ASSERT_EQ(combined.motors.size(), 43u);
    EXPECT_EQ(combined.motors[0].motorModel, "SMQ-005L40-30");
    EXPECT_EQ(combined.motors[0].origin, MotorOrigin::Shipped);
    EXPECT_EQ(combined.motors[41].motorModel, "A");
    EXPECT_EQ(combined.motors[42].origin, MotorOrigin::User);
    // A user's motor on a drive the settings describe takes that drive's current, as the shipped
    // motors on it do; on a drive they do not describe, none.
    EXPECT_FALSE(combined.motors[41].driveCurrent);
    ASSERT_TRUE(combined.motors[42].driveCurrent);
    EXPECT_EQ(combined.motors[42].driveCurrent, combined.motors[0].driveCurrent);

    // A settings file without its catalogue leaves the user's motors.
    test::TestDatabase empty("CREATE TABLE other (x);");
    // The settings file has no catalogue table, so the shipped part fails while the user's two
    // motors still load.
    const CombinedCatalogue userOnly = loadCombinedCatalogue(empty.path(), path());
    EXPECT_TRUE(userOnly.shippedError);
    EXPECT_EQ(userOnly.motors.size(), 2u);
}

// Another tool wrote motors that break the rules: each is left out of the runs and named once,
// the sound ones stay.
TEST_F(UserCatalogueTest, MotorsThatBreakTheRulesAreLeftOutOfTheRunsAndNamed)
{
    ASSERT_TRUE(addUserMotors(path(), {soundMotor("D", "A")}, shipped()));
    // Adds four rows through SQLite: NEG with a negative inertia, ZERO with zero rated torque, a
    // second copy of A, and a row repeating a shipped pair.
    execOnFile("INSERT INTO Motor_PARAM SELECT drive_model, 'NEG', power_kW, rated_torque, max_torque, rated_speed,"
               " max_speed, -0.3, capacitor_J, flange_mm, Trms, TA, TD, Pr, EA, ED, EE, ER FROM Motor_PARAM;"
               "INSERT INTO Motor_PARAM SELECT drive_model, 'ZERO', power_kW, 0, max_torque, rated_speed,"
               " max_speed, rotor_inertia, capacitor_J, flange_mm, Trms, TA, TD, Pr, EA, ED, EE, ER"
               " FROM Motor_PARAM WHERE motor_model = 'A';"
               "INSERT INTO Motor_PARAM SELECT * FROM Motor_PARAM WHERE motor_model = 'A';"
               "INSERT INTO Motor_PARAM SELECT 'SVD2-01A', 'SMQ-005L40-30', power_kW, rated_torque, max_torque,"
               " rated_speed, max_speed, rotor_inertia, capacitor_J, flange_mm, Trms, TA, TD, Pr, EA, ED, EE, ER"
               " FROM Motor_PARAM WHERE motor_model = 'A' LIMIT 1;");
    // loadUserMotors returns all five rows; the rules are applied when the catalogue is combined.
    ASSERT_EQ(loaded().size(), 5u);

    const CombinedCatalogue combined = loadCombinedCatalogue(test::shippedDatabasePath(), path());
    EXPECT_FALSE(combined.userError);
    // Only the first A stays: NEG and ZERO break rules, the copy of A clashes with the first, and
    // the last row clashes with a shipped motor.
    ASSERT_EQ(combined.motors.size(), combined.shippedCount + 1);
    EXPECT_EQ(combined.motors.back().motorModel, "A");
    // One warning line per dropped motor, in file order, naming its motor model and the field or
    // the clash.
    EXPECT_EQ(userCatalogueWarningText(combined), "用户电机 NEG：转子转动惯量(10^-4kg.m^2)必须大于 0，已忽略\n"
                                                  "用户电机 ZERO：额定扭矩(N.m)必须大于 0，已忽略\n"
                                                  "用户电机 A：这一驱动器与电机型号的组合已在电机库中，已忽略\n"
                                                  "用户电机 SMQ-005L40-30：这一驱动器与电机型号的组合已在电机库中，已忽略");
}

TEST(UserDataLocation, FollowsXdgDataHomeElseHomeThenTheProgramsFolders)
{
    // An empty or null XDG_DATA_HOME falls back to .local/share under the home folder, and the
    // program's folders go below either.
    EXPECT_EQ(applicationDataFolder("/xdg", "/home/u"), "/xdg/NORDA/servosel");
    EXPECT_EQ(applicationDataFolder("", "/home/u"), "/home/u/.local/share/NORDA/servosel");
    EXPECT_EQ(applicationDataFolder(nullptr, "/home/u"), "/home/u/.local/share/NORDA/servosel");
    EXPECT_EQ(userCataloguePath("/xdg/NORDA/servosel"), "/xdg/NORDA/servosel/motors.sqlite");
}

} // namespace
} // namespace servosel
