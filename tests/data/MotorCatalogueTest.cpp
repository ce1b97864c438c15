/*
 * Tests the motor catalogue and density loaders, along with the fixed lists of material and model
 * names that rename what the database holds. The fixtures from DataFixtures.h put their row and
 * column into every cell, so fixtureRecord can rebuild the record any catalogue row should load
 * as, and whole records can be compared. Each load reads the table afresh. The first 41 motor rows
 * take their names from modelNames(), and later rows keep the database's own text. Densities keep
 * the database names until applyMaterialNames renames the first 16. A failure comes back as a
 * DatabaseError naming the table, and nothing is printed.
 */
#include "data/MotorCatalogue.h"

#include "data/NumberText.h"
#include "DataFixtures.h"
#include "RecordPrinting.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace servosel {
namespace {

using test::catalogueCell;
using test::TestDatabase;

TEST(MaterialList, NamesAndDensitiesOfTheSixteenMaterials)
{
    // Each list entry is a material name followed directly by its density; the densities array
    // below is in the same order as the list.
    const auto list = materialList();
    const auto names = materialNames();
    ASSERT_EQ(list.size(), 16u);
    ASSERT_EQ(names.size(), 16u);
    const double densities[16]{22660, 22650, 21450, 19300, 19250, 19050, 13580, 12023,
                               11340, 10490, 8960,  7870,  7310,  4507,  2700,  3500};
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Every entry begins with its name, and the number after the closing parenthesis reads
        // back as its density.
        EXPECT_TRUE(list[i].starts_with(names[i])) << list[i];
        EXPECT_EQ(readNumber(afterClosingParenthesis(list[i])), densities[i]) << list[i];
    }
    EXPECT_EQ(list[0], "锇(Os)22660");
    EXPECT_EQ(list[1], "铱(Ir)22650");
    EXPECT_EQ(list[10], "铜(Cu)8960");
    EXPECT_EQ(list[13], "钛(Ti)4507");
    EXPECT_EQ(list[15], "钻石(*)3500");
    EXPECT_EQ(names[1], "铱(Ir)");
    EXPECT_EQ(names[13], "钛(Ti)");
}

// The record of catalogue row `row` as the fixture database holds it.
MotorRecord fixtureRecord(int row, std::string driveModel, std::string motorModel)
{
    // Columns 2 to 17 map to the record fields in order, each holding catalogueCell(row, column):
    // for example, row 3, column 10 gives Trms 310.
    MotorRecord record;
    record.driveModel = std::move(driveModel);
    record.motorModel = std::move(motorModel);
    record.power = catalogueCell(row, 2);
    record.ratedTorque = catalogueCell(row, 3);
    record.maxTorque = catalogueCell(row, 4);
    record.ratedSpeed = catalogueCell(row, 5);
    record.maxSpeed = catalogueCell(row, 6);
    record.rotorInertia = catalogueCell(row, 7);
    record.capacitorEnergy = catalogueCell(row, 8);
    record.flange = catalogueCell(row, 9);
    record.Trms = catalogueCell(row, 10);
    record.TA = catalogueCell(row, 11);
    record.TD = catalogueCell(row, 12);
    record.Pr = catalogueCell(row, 13);
    record.EA = catalogueCell(row, 14);
    record.ED = catalogueCell(row, 15);
    record.EE = catalogueCell(row, 16);
    record.ER = catalogueCell(row, 17);
    return record;
}

// The entry the material choice opens on for what a density cell shows.
TEST(MaterialList, AnEntryIsFoundByItsTextOrItsDensity)
{
    // A bare number is matched by density, so "7870.0" gives entry 11 and "2.7e3", which is 2700,
    // gives entry 14. A text whose name is not in the list still matches by the density after its
    // parenthesis, so "别的(X)22660" gives entry 0. An unknown density, an empty or non-numeric
    // cell, a name without a number, or a negative number gives -1.
    const struct {
        const char* cell;
        int entry;
    } cases[] = {
        {"7870", 11},         {"7870.0", 11},       {"2.7e3", 14},     {"铜(Cu)8960", 10}, {"钻石(*)3500", 15},
        {"别的(X)22660", 0},  {"7800", -1},         {"", -1},          {"abc", -1},        {"铁(Fe)", -1},
        {"-7870", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(materialEntryFor(c.cell), c.entry) << c.cell;
}

TEST(LoadMotorCatalogue, FixedModelNamesCoverTheFirst41Rows)
{
    ASSERT_EQ(modelNames().size(), 41u);
    // Fifty rows go past the 41 fixed names, so rows 41 to 49 must keep the drive and motor texts
    // from the table.
    const TestDatabase db(test::motorTableSql(50));
    auto loaded = loadMotorCatalogue(db.path());
    ASSERT_TRUE(loaded);
    MotorList& list = *loaded;
    ASSERT_EQ(list.size(), 50u);
    for (int row = 0; row < 50; ++row) {
        const MotorRecord expected = row < 41 ? fixtureRecord(row, std::string(modelNames()[row].driveModel),
                                                              std::string(modelNames()[row].motorModel))
                                              : fixtureRecord(row, "drive" + std::to_string(row),
                                                              "motor" + std::to_string(row));
        EXPECT_EQ(list[row], expected) << "row " << row;
    }
}

TEST(LoadMotorCatalogue, ShortCatalogueUsesOnlyItsOwnPositions)
{
    const TestDatabase db(test::motorTableSql(10));
    auto loaded = loadMotorCatalogue(db.path());
    ASSERT_TRUE(loaded);
    MotorList& list = *loaded;
    // The list has one record per table row: ten rows take only the first ten fixed names and are
    // not padded to 41.
    ASSERT_EQ(list.size(), 10u);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(list[row].driveModel, modelNames()[row].driveModel) << row;
        EXPECT_EQ(list[row].motorModel, modelNames()[row].motorModel) << row;
        EXPECT_EQ(list[row].Trms, catalogueCell(row, 10)) << row;
    }
}

TEST(LoadMotorCatalogue, MissingAndOddCellsReadAsZero)
{
    // Twelve columns only: Pr to ER have no cell at all.
    std::string sql = "CREATE TABLE Motor_PARAM (a, b, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11);";
    // Column by column: power 0.4, a NULL rated torque reads 0, "1.27abc" reads its leading 1.27,
    // "x" reads 0, " 3000" reads 3000 despite the space, an empty flange reads 0, Trms is 40 and
    // TA is -0.001. The texts 'd' and 'm' are replaced by the first fixed names.
    sql += "INSERT INTO Motor_PARAM VALUES ('d', 'm', '0.4', NULL, '1.27abc', 'x', ' 3000', 6000, 0.62, '', 40, "
           "'-1e-3');";
    const TestDatabase db(sql);
    auto loaded = loadMotorCatalogue(db.path());
    ASSERT_TRUE(loaded);
    MotorList& list = *loaded;
    ASSERT_EQ(list.size(), 1u);
    MotorRecord expected;
    expected.driveModel = modelNames()[0].driveModel;
    expected.motorModel = modelNames()[0].motorModel;
    expected.power = 0.4;
    expected.maxTorque = 1.27;
    expected.ratedSpeed = 0.0;
    expected.maxSpeed = 3000;
    expected.rotorInertia = 6000;
    expected.capacitorEnergy = 0.62;
    expected.Trms = 40;
    expected.TA = -1e-3;
    EXPECT_EQ(list[0], expected);
}

TEST(LoadMotorCatalogue, RowsBeyondTheFixedNamesAreDecoded)
{
    // Row 41 lies past the fixed names, so its motor text comes from the cell's bytes, which the
    // loader must turn into the expected UTF-8 text.
    const TestDatabase db(test::motorTableSql(42)
                          + "UPDATE Motor_PARAM SET Motor = CAST(X'CBC5B7FEB5E7BBFA' AS TEXT) WHERE Drive = 'drive41';");
    auto loaded = loadMotorCatalogue(db.path());
    ASSERT_TRUE(loaded);
    MotorList& list = *loaded;
    ASSERT_EQ(list.size(), 42u);
    EXPECT_EQ(list[41].driveModel, "drive41");
    EXPECT_EQ(list[41].motorModel, "伺服电机");
}

TEST(LoadMotorCatalogue, EachLoadReadsTheTableAfresh)
{
    const TestDatabase db(test::motorTableSql(3));
    const auto first = loadMotorCatalogue(db.path());
    // The second load must see this update, so no result is cached between calls, while the row's
    // fixed model name stays the same.
    db.exec("UPDATE Motor_PARAM SET C2 = '0.75' WHERE Drive = 'drive2';");
    const auto second = loadMotorCatalogue(db.path());
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->size(), 3u);
    EXPECT_EQ((*first)[2].power, catalogueCell(2, 2));
    EXPECT_EQ((*second)[2].power, 0.75);
    EXPECT_EQ((*second)[2].motorModel, modelNames()[2].motorModel);
}

TEST(LoadMotorCatalogue, FailuresNameTheTableAndSqlitesCode)
{
    const TestDatabase db(test::densityTableSql(3));
    // Stdout is captured to show that no load prints anything on failure.
    testing::internal::CaptureStdout();
    const auto missingTable = loadMotorCatalogue(db.path());
    const auto missingFile = loadMotorCatalogue((db.folder() / "missing.qvt").string());
    const auto missingDensities = loadDensityTable((db.folder() / "missing.qvt").string());
    // The core words nothing: the front ends print the failure.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_FALSE(missingTable);
    // A missing table opens the file but fails the query, so it comes back as CannotRead with
    // SQLite's code and message; a missing file comes back as CannotOpen instead.
    EXPECT_EQ(missingTable.error(), (DatabaseError{DatabaseFailure::CannotRead, "Motor_PARAM", SQLITE_ERROR,
                                                   "no such table: Motor_PARAM"}));
    ASSERT_FALSE(missingFile);
    EXPECT_EQ(missingFile.error().failure, DatabaseFailure::CannotOpen);
    EXPECT_EQ(missingFile.error().table, "Motor_PARAM");
    ASSERT_FALSE(missingDensities);
    EXPECT_EQ(missingDensities.error().failure, DatabaseFailure::CannotOpen);
    EXPECT_EQ(missingDensities.error().table, "SYS_DENSITY");
}

TEST(ApplyModelNames, NeverAddsOrRemovesRecords)
{
    MotorList empty;
    applyModelNames(empty);
    EXPECT_TRUE(empty.empty());

    MotorList two{fixtureRecord(0, "a", "b"), fixtureRecord(1, "c", "d")};
    // Renaming happens in place: two records take the first two fixed names, and their numbers are
    // left alone.
    applyModelNames(two);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].driveModel, modelNames()[1].driveModel);
    EXPECT_EQ(two[1].power, catalogueCell(1, 2));
}

TEST(LoadDensityTable, KeepsTheDatabaseNamesUntilTheViewAppliesTheFixedOnes)
{
    const TestDatabase db(test::densityTableSql(20));
    auto loaded = loadDensityTable(db.path());
    ASSERT_TRUE(loaded);
    DensityList& list = *loaded;
    ASSERT_EQ(list.size(), 20u);
    for (int row = 0; row < 20; ++row) {
        const std::string suffix = std::to_string(row);
        EXPECT_EQ(list[row], (DensityRecord{"M" + suffix, row * 1000.0, "N" + suffix})) << row;
    }

    // Only the first 16 rows take the fixed material names; rows 16 to 19 keep "M16" to "M19", and
    // densities and notes stay unchanged.
    applyMaterialNames(list);
    ASSERT_EQ(list.size(), 20u);
    for (int row = 0; row < 20; ++row) {
        const std::string suffix = std::to_string(row);
        const std::string material = row < 16 ? std::string(materialNames()[row]) : "M" + suffix;
        EXPECT_EQ(list[row], (DensityRecord{material, row * 1000.0, "N" + suffix})) << row;
    }
}

TEST(LoadDensityTable, CutsTheNoteTo79BytesOnACharacterBoundary)
{
    std::string chinese;
    for (int i = 0; i < 30; ++i)
        chinese += "密"; // 90 bytes in UTF-8
    // Each character here is 3 bytes. A cut at 79 bytes would split the 27th character (bytes 78
    // to 80), so the note is cut to 78 bytes, which is 26 characters. "7870kg" reads as 7870, and
    // an all-NULL row reads as empty texts and a zero density.
    const TestDatabase db("CREATE TABLE SYS_DENSITY (a, b, c);"
                          "INSERT INTO SYS_DENSITY VALUES ('A', '100', '" + std::string(100, 'n') + "');"
                          "INSERT INTO SYS_DENSITY VALUES ('B', '7870kg', '" + chinese + "');"
                          "INSERT INTO SYS_DENSITY VALUES (NULL, NULL, NULL);");
    auto loaded = loadDensityTable(db.path());
    ASSERT_TRUE(loaded);
    DensityList& list = *loaded;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].note, std::string(kMaxNoteBytes, 'n'));
    EXPECT_EQ(list[1].density, 7870.0);
    EXPECT_EQ(list[1].note, chinese.substr(0, 78));
    EXPECT_EQ(list[2], (DensityRecord{"", 0.0, ""}));
}

TEST(LoadDensityTable, HeaderOnlyTableGivesAnEmptyList)
{
    // A table with no rows gives an empty list, not an error.
    const TestDatabase db(test::densityTableSql(0));
    const auto loaded = loadDensityTable(db.path());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->empty());
}

} // namespace
} // namespace servosel
