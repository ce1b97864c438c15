/*
 * Builds damaged settings databases, from SQL or from raw bytes, reads every table once into a
 * Loaded record, and checks each table's outcome against the case's declared Load. The same file
 * is then given to runSizing, the InertiaCalculator and the command line, and their failures are
 * compared, as table and kind only, with those the first loads found. A DiskState taken before and
 * after proves the file, its time stamp and its folder's listing unchanged. Each case from
 * damagedCases becomes one parameterised test named after the case.
 */
#include "sizing/CalculationRun.h"
#include "CliApp.h"
#include "CliRunner.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "data/SettingsDatabase.h"
#include "data/TextCodec.h"
#include "inertia/InertiaCalculator.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/RunTexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

// Whatever the settings database holds, every reader, the headless run, the calculator and the
// command line must come through: failures reported as the facts they are and printed by the
// front ends as documented, lists that hold what could be read, no crash, and the file left
// exactly as it was.

namespace servosel {
namespace {

namespace fs = std::filesystem;
using test::randomBytes;
using test::readFile;
using test::TempFolder;
using test::TestDatabase;
using test::writeFile;

// ---------------------------------------------------------------------------------------------
// The tables the program reads.

std::vector<std::string> parameterTables()
{
    // One table per mechanism kind, in kind order, so kind k's table sits at index k - 1.
    std::vector<std::string> tables;
    for (int kind = 1; kind <= kKindCount; ++kind)
        tables.emplace_back(kindTable(kindFromNumber(kind)));
    return tables;
}

std::vector<std::string> shapeTables()
{
    // A set, so a table shared by several shapes appears only once; the list comes back in the
    // set's sorted order.
    std::set<std::string> tables;
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        tables.emplace(shapeSpec(static_cast<InertiaShape>(shape)).massTable);
        tables.emplace(shapeSpec(static_cast<InertiaShape>(shape)).inertiaTable);
    }
    return {tables.begin(), tables.end()};
}

std::vector<std::string> everyTable()
{
    // The parameter tables, the catalogue, the densities and the shape tables. These are exactly
    // the tables loadEverything records, which failure() and expectLoadsAsDescribed rely on.
    auto tables = parameterTables();
    tables.emplace_back("Motor_PARAM");
    tables.emplace_back("SYS_DENSITY");
    for (auto& table : shapeTables())
        tables.push_back(std::move(table));
    return tables;
}

// ---------------------------------------------------------------------------------------------
// Building the damaged files.

// A table of `columns` columns with the given rows of SQL expressions; short rows end in NULLs.
std::string tableSql(std::string_view table, int columns, const std::vector<std::vector<std::string>>& rows)
{
    // Columns are named c0, c1 and so on, and cells are pasted in as SQL, so text needs its own
    // quotes. With 3 columns and the row {"1"}, this gives "CREATE TABLE T (c0, c1, c2);" and then
    // "INSERT INTO T VALUES (1, NULL, NULL);".
    std::string sql = "CREATE TABLE " + std::string(table) + " (";
    for (int column = 0; column < columns; ++column)
        sql += (column > 0 ? ", c" : "c") + std::to_string(column);
    sql += ");\n";
    for (const auto& row : rows) {
        sql += "INSERT INTO " + std::string(table) + " VALUES (";
        for (int column = 0; column < columns; ++column) {
            const auto cell = static_cast<std::size_t>(column);
            sql += (column > 0 ? ", " : "") + (cell < row.size() ? row[cell] : std::string("NULL"));
        }
        sql += ");\n";
    }
    return sql;
}

// Every table, each with `columns` columns and row i holding `cells[i]` in each of its cells.
std::string uniformTablesSql(int columns, const std::vector<std::string>& cells)
{
    // Each row is `columns` copies of its cell, so every column of row i holds the same
    // expression.
    std::vector<std::vector<std::string>> rows;
    for (const auto& cell : cells)
        rows.emplace_back(static_cast<std::size_t>(columns), cell);
    std::string sql;
    for (const auto& table : everyTable())
        sql += tableSql(table, columns, rows);
    return sql;
}

std::vector<std::string> repeated(const std::string& cell, int count)
{
    // A list of count copies of one SQL cell, used as the cells of uniform tables or as one row's
    // cells.
    return std::vector<std::string>(static_cast<std::size_t>(count), cell);
}

// What a case leaves on disk. Either kind of folder is removed with the fixture.
struct Fixture {
    std::shared_ptr<TestDatabase> database;
    std::shared_ptr<TempFolder> folder;
    std::string path;

    // A fixture built from SQL lives in the test database's folder; otherwise it lives in the
    // temporary folder. The shared pointers keep whichever folder exists alive for as long as a
    // copy of the fixture does.
    fs::path directory() const { return database ? database->folder() : folder->path(); }
};

Fixture fromSql(const std::string& sql)
{
    // One transaction: a commit per row would wait for the disk a thousand times.
    auto database = std::make_shared<TestDatabase>("BEGIN;\n" + sql + "COMMIT;\n");
    // Returns the database and its own path, with no separate folder.
    return {database, nullptr, database->path()};
}

Fixture fromBytes(std::string_view bytes)
{
    // Writes the bytes at Data/sysQVT.qvt inside a fresh folder. The Data folder must be created
    // first, or the write would have nowhere to go.
    auto folder = std::make_shared<TempFolder>();
    const fs::path path = folder->path() / "Data" / "sysQVT.qvt";
    fs::create_directory(path.parent_path());
    writeFile(path, bytes);
    return {nullptr, folder, path.string()};
}

std::string shippedBytes()
{
    // The shipped database file as raw bytes, to be cut or overwritten by the byte-level cases.
    return readFile(test::shippedDatabasePath());
}

// ---------------------------------------------------------------------------------------------
// Reading everything once.

enum class Load {
    Ok,         // every table reads
    OpenFails,  // the file cannot be opened: "加载数据出错"
    QueryFails, // the query fails with SQLite's code: "读取数据出错"
    Partial,    // each table reads or its query fails: whatever the damage left
};

struct Loaded {
    // Keyed with std::less<> so that a string_view finds its table without building a string. A
    // table maps to nullopt when it read.
    std::map<std::string, std::optional<DatabaseError>, std::less<>> failures;
    std::array<ParameterSet, kKindCount> sets;
    MotorList catalogue;
    DensityList densities;
    std::map<std::string, std::vector<ShapeTableRow>, std::less<>> shapeRows;
    std::string output;

    // Precondition: the table must be one that loadEverything recorded, since the result of find
    // is dereferenced without a check.
    const std::optional<DatabaseError>& failure(std::string_view table) const { return failures.find(table)->second; }
    bool reads(std::string_view table) const { return !failure(table); }
    // Kinds count from 1, so kind k reads sets[k - 1].
    const ParameterSet& set(int kind) const { return sets[static_cast<std::size_t>(kind - 1)]; }
    const std::vector<ShapeTableRow>& rows(std::string_view table) const { return shapeRows.find(table)->second; }
};

// Keeps the rows of a table, or the facts of its failure.
template <class T>
void keep(Loaded& loaded, std::string_view table, Result<T, DatabaseError> read, T& rows)
{
    // operator[] inserts an entry, nullopt, even when the read succeeds. That is what lets
    // failure() find every loaded table.
    auto& failure = loaded.failures[std::string(table)];
    if (read)
        rows = std::move(read).value();
    else
        failure = std::move(read).error();
}

Loaded loadEverything(const std::string& path)
{
    Loaded loaded;
    // Standard output is captured around all loads, so that expectLoadsAsDescribed can require the
    // core to print nothing.
    testing::internal::CaptureStdout();
    for (int kind = 1; kind <= kKindCount; ++kind) {
        const MechanismKind mechanism = kindFromNumber(kind);
        keep(loaded, kindTable(mechanism), loadParameterSet(path, mechanism),
             loaded.sets[static_cast<std::size_t>(kind - 1)]);
    }
    keep(loaded, "Motor_PARAM", loadMotorCatalogue(path), loaded.catalogue);
    keep(loaded, "SYS_DENSITY", loadDensityTable(path), loaded.densities);
    for (const auto& table : shapeTables())
        keep(loaded, table, loadShapeTable(path, table), loaded.shapeRows[table]);
    loaded.output = testing::internal::GetCapturedStdout();
    return loaded;
}

// Which table failed and how, without SQLite's message: for a damaged file it may differ from
// one read to the next.
std::string failureFacts(const std::optional<DatabaseError>& failure)
{
    // Gives "Motor_PARAM cannot read" for a failed query, " cannot open" after the table for a
    // failed open, and "read" when there is no failure.
    return failure ? failure->table + (failure->failure == DatabaseFailure::CannotOpen ? " cannot open" : " cannot read")
                   : std::string("read");
}

std::vector<std::string> failureFacts(const std::vector<DatabaseError>& failures)
{
    // The same facts for every failure in a list, in the list's order, so two failure lists
    // compare element by element.
    std::vector<std::string> facts;
    for (const DatabaseError& failure : failures)
        facts.push_back(failureFacts(failure));
    return facts;
}

// The line a front end prints for a table (nothing when it reads).
std::string failureLine(const Loaded& loaded, std::string_view table)
{
    const auto& failure = loaded.failure(table);
    // The translated failure text followed by a newline, or an empty string for a table that read.
    return failure ? std::string(databaseFailureText(failure->failure)) + "\n" : std::string();
}

// The same failure as the command line says it.
std::string warningLine(const Loaded& loaded, std::string_view table)
{
    const std::string line = failureLine(loaded, table);
    // An empty line stays empty; otherwise the line gets the command's prefix.
    return line.empty() ? line : "servosel-cli: " + line;
}

// ---------------------------------------------------------------------------------------------
// The cases.

struct DamagedCase {
    std::string name;
    // Builds the case's files on disk and returns where they are.
    std::function<Fixture()> build;
    // The outcome expected for every table not named in failingTables.
    Load load;
    // Tables whose query fails although the others read.
    std::set<std::string, std::less<>> failingTables = {};
    // What the case's content must give, beyond what holds for every case.
    std::function<void(const Loaded&)> check = {};
};

Load expectedLoad(const DamagedCase& damaged, std::string_view table)
{
    // A table named in failingTables must fail its query whatever the case's overall outcome.
    return damaged.failingTables.contains(table) ? Load::QueryFails : damaged.load;
}

const std::string kTenThousandBytes = "'7.5x' || replace(hex(zeroblob(3332)), '00', '长')"; // 4 + 3332 × 3 bytes
const std::string kGbkIronDensity = "X'CCFA2846652937383730'"; // "铁(Fe)7870" in GBK
const std::string kInvalidBytes = "X'FFFE80413F'";

std::vector<DamagedCase> damagedCases()
{
    return {
        {"ShippedDatabase", [] { return fromSql(test::shippedDatabaseSql()); }, Load::Ok, {},
         [](const Loaded& loaded) {
             // Row counts of the shipped file, read without damage.
             EXPECT_EQ(loaded.set(1).size(), 18u);
             EXPECT_FALSE(loaded.catalogue.empty());
             EXPECT_EQ(loaded.densities.size(), 16u);
         }},
        {"MissingDataFolder",
         [] {
             // No Data folder is made, so the open must fail, and the later disk check proves the
             // folder was not created by the open.
             auto folder = std::make_shared<TempFolder>();
             return Fixture{nullptr, folder, (folder->path() / "Data" / "sysQVT.qvt").string()};
         },
         Load::OpenFails},
        {"MissingFile",
         [] {
             // The folder exists but the file does not. The open must fail rather than create an
             // empty database, which the later disk check would catch.
             auto folder = std::make_shared<TempFolder>();
             fs::create_directory(folder->path() / "Data");
             return Fixture{nullptr, folder, (folder->path() / "Data" / "sysQVT.qvt").string()};
         },
         Load::OpenFails},
        {"TextFile", [] { return fromBytes("select * from Motor_PARAM;\nThis is not a database.\n"); },
         Load::QueryFails},
        {"ZeroBytes", [] { return fromBytes(""); }, Load::QueryFails},
        {"RandomBytes", [] { return fromBytes(randomBytes(8192, 6)); }, Load::QueryFails},
        // The header promises more pages than the file holds: SQLite calls the whole file malformed.
        {"TruncatedAtHalf", [] { const auto bytes = shippedBytes(); return fromBytes(bytes.substr(0, bytes.size() / 2)); },
         Load::QueryFails},
        {"TruncatedAt100Bytes", [] { return fromBytes(shippedBytes().substr(0, 100)); }, Load::QueryFails},
        {"CorruptedPages",
         [] {
             // Overwrites one 4096-byte page in the middle with seeded random bytes. Which tables
             // survive depends on what lay there, hence Partial.
             auto bytes = shippedBytes();
             bytes.replace(bytes.size() / 2, 4096, randomBytes(4096, 7));
             return fromBytes(bytes);
         },
         Load::Partial},
        // A file left in write-ahead-log mode: reading it must not put a log beside it.
        {"WriteAheadLogMode",
         [] {
             auto bytes = shippedBytes();
             // Bytes 18 and 19 of an SQLite header are the file format's write and read versions,
             // and 2 marks write-ahead-log mode. The folder listing in the disk check proves no
             // log or shared-memory file was left beside the database.
             bytes[18] = bytes[19] = 2;
             return fromBytes(bytes);
         },
         Load::Ok},
        // A view whose rows never end: its read is stopped, the others go on.
        {"EndlessView",
         [] {
             // The recursive query has no end condition, so the catalogue read must be stopped
             // with a failure while every other table still reads.
             return fromSql(test::shippedDatabaseSql() + "DROP TABLE Motor_PARAM; CREATE VIEW Motor_PARAM AS"
                            " WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n;");
         },
         Load::Ok, {"Motor_PARAM"}},
        {"MissingTables",
         [] {
             return fromSql(test::shippedDatabaseSql() + "DROP TABLE SYS_USERSET_MODE2; DROP TABLE Motor_PARAM;"
                                                         "DROP TABLE MSGWINDOW_TABLE_A1; DROP TABLE MSGWINDOW_TABLE_G2;");
         },
         Load::Ok, {"SYS_USERSET_MODE2", "Motor_PARAM", "MSGWINDOW_TABLE_A1", "MSGWINDOW_TABLE_G2"},
         [](const Loaded& loaded) {
             // The missing tables give empty lists, while the tables left in place still give
             // their rows.
             EXPECT_TRUE(loaded.set(2).empty());
             EXPECT_EQ(loaded.set(3).size(), 16u);
             EXPECT_TRUE(loaded.rows("MSGWINDOW_TABLE_A1").empty());
             EXPECT_FALSE(loaded.rows("MSGWINDOW_TABLE_A2").empty());
         }},
        {"FewerColumns", [] { return fromSql(uniformTablesSql(1, repeated("'2.5'", 45))); }, Load::Ok, {},
         [](const Loaded& loaded) {
             // Only column 0 exists: it is the name of a parameter but the value of a shape row.
             EXPECT_EQ(loaded.set(1).at(0).value, 0.0);
             // Without the columns for unit and value, the first parameter row takes its defaults,
             // and its description comes from kindRows for the ball screw rather than from the
             // file.
             EXPECT_EQ(loaded.set(1).at(0).unit, "");
             EXPECT_EQ(loaded.set(1).at(0).description, kindRows(MechanismKind::BallScrew)[0].description);
             // The one column gives row 44's drive model. The motor model and power, with no
             // columns left, take their empty and zero defaults.
             EXPECT_EQ(loaded.catalogue.at(44).driveModel, "2.5");
             EXPECT_EQ(loaded.catalogue.at(44).motorModel, "");
             EXPECT_EQ(loaded.catalogue.at(44).power, 0.0);
             EXPECT_EQ(loaded.densities.at(0).density, 0.0);
             // A shape row's value is read from column 0, so it is 2.5 here.
             EXPECT_EQ(loaded.rows("MSGWINDOW_TABLE_A1").at(0).value, 2.5);
             EXPECT_EQ(loaded.rows("MSGWINDOW_TABLE_A1").at(0).unit, "");
         }},
        {"MoreColumnsAndRows",
         [] {
             // 60 rows of 25 columns, with row i holding 'i' everywhere. Columns beyond those read
             // are ignored, and every row is kept.
             std::vector<std::string> cells;
             for (int row = 0; row < 60; ++row)
                 cells.push_back("'" + std::to_string(row) + "'");
             return fromSql(uniformTablesSql(25, cells));
         },
         Load::Ok, {},
         [](const Loaded& loaded) {
             EXPECT_EQ(loaded.set(4).size(), 60u);
             EXPECT_EQ(loaded.set(4).at(59).value, 59.0);
             ASSERT_EQ(loaded.catalogue.size(), 60u);
             EXPECT_EQ(loaded.catalogue.at(59).driveModel, "59");
             EXPECT_EQ(loaded.catalogue.at(59).ER, 59.0);
             EXPECT_EQ(loaded.rows("MSGWINDOW_TABLE_F2").size(), 60u);
         }},
        {"FewerRows", [] { return fromSql(uniformTablesSql(4, {"'2'"})); }, Load::Ok, {},
         [](const Loaded& loaded) {
             EXPECT_EQ(loaded.set(1).size(), 1u);
             EXPECT_EQ(loaded.catalogue.size(), 1u);
             EXPECT_EQ(loaded.catalogue.at(0).driveModel, modelNames()[0].driveModel);
         }},
        {"EmptyTables", [] { return fromSql(uniformTablesSql(4, {})); }, Load::Ok, {},
         [](const Loaded& loaded) {
             EXPECT_TRUE(loaded.set(1).empty());
             EXPECT_TRUE(loaded.catalogue.empty());
         }},
        {"NullCells", [] { return fromSql(uniformTablesSql(18, repeated("NULL", 50))); }, Load::Ok, {},
         [](const Loaded& loaded) {
             // NULL reads as empty text and as zero, so catalogue row 45, past the fixed names,
             // equals a default record.
             EXPECT_EQ(loaded.set(1).at(0).unit, "");
             EXPECT_EQ(loaded.set(1).at(0).value, 0.0);
             EXPECT_EQ(loaded.catalogue.at(45), MotorRecord{});
             EXPECT_EQ(loaded.densities.at(0), DensityRecord{});
             EXPECT_EQ(loaded.rows("MSGWINDOW_TABLE_B1").at(0).extraText, "");
         }},
        {"LongTexts",
         [] {
             // Long model names in the catalogue rows beyond the fixed names, long texts everywhere else.
             std::string sql = uniformTablesSql(4, repeated(kTenThousandBytes, 5)) + "DROP TABLE Motor_PARAM;";
             // Every table first gets 5 rows of long text in 4 columns. The catalogue is then
             // recreated with 18 columns and 46 rows whose first two cells are long and whose
             // other cells are NULL.
             return fromSql(sql + tableSql("Motor_PARAM", 18, std::vector(46, repeated(kTenThousandBytes, 2))));
         },
         Load::Ok, {},
         [](const Loaded& loaded) {
             // The expected unit is the cell cut to 79 bytes: "7.5x" is 4 bytes, followed by 25
             // characters of 3 bytes each. Names, model names and descriptions keep all 10000
             // bytes.
             std::string units = "7.5x";
             for (int i = 0; i < 25; ++i)
                 units += "长";
             // The value is read from the text's leading number, 7.5, and the rest of the text is
             // ignored.
             EXPECT_EQ(loaded.set(1).at(0).value, 7.5);
             EXPECT_EQ(loaded.set(1).at(0).unit, units);
             EXPECT_EQ(loaded.set(1).at(0).name.size(), 10000u);
             EXPECT_EQ(loaded.catalogue.at(45).driveModel.size(), 10000u);
             EXPECT_EQ(loaded.catalogue.at(45).motorModel.size(), 10000u);
             EXPECT_EQ(loaded.densities.at(0).note, units);
             EXPECT_EQ(loaded.rows("MSGWINDOW_TABLE_A1").at(0).unit, units);
             EXPECT_EQ(loaded.rows("MSGWINDOW_TABLE_A1").at(0).extraText, units);
             EXPECT_EQ(loaded.rows("MSGWINDOW_TABLE_A1").at(4).description.size(), 10000u);
         }},
        {"NonUtf8Bytes", [] { return fromSql(uniformTablesSql(18, {kGbkIronDensity, kInvalidBytes, "X'41CC'"})); },
         Load::Ok, {},
         [](const Loaded& loaded) {
             EXPECT_EQ(loaded.set(1).at(0).name, "铁(Fe)7870");
             EXPECT_EQ(loaded.set(1).at(0).value, 0.0);
             EXPECT_EQ(loaded.set(1).at(0).unit, "铁(Fe)7870");
             EXPECT_EQ(loaded.densities.at(0).note, "铁(Fe)7870");
             EXPECT_EQ(loaded.set(1).at(2).name, "A\uFFFD");
         }},
        {"NumbersWithGarbage",
         [] { return fromSql(uniformTablesSql(18, {"'12abc'", "'--5'", "'1e999'", "'nan'", "''", "' +7.5e1x'", "'0x10'", "'-1e-999'"})); },
         Load::Ok, {},
         [](const Loaded& loaded) {
             // Traced from the cells: '12abc' gives 12 from its leading digits, '--5', 'nan', ''
             // and '0x10' give 0, '1e999' overflows to HUGE_VAL, and ' +7.5e1x' gives 75 after its
             // leading blank and plus sign. '-1e-999' gives negative zero.
             const std::vector<double> expected{12.0, 0.0, HUGE_VAL, 0.0, 0.0, 75.0, 0.0, -0.0};
             std::vector<double> values, powers, densities, shapeValues;
             for (std::size_t i = 0; i < expected.size(); ++i) {
                 values.push_back(loaded.set(1).at(i).value);
                 powers.push_back(loaded.catalogue.at(i).power);
                 densities.push_back(loaded.densities.at(i).density);
                 shapeValues.push_back(loaded.rows("MSGWINDOW_TABLE_D2").at(i).value);
             }
             EXPECT_EQ(values, expected);
             EXPECT_EQ(powers, expected);
             EXPECT_EQ(densities, expected);
             EXPECT_EQ(shapeValues, expected);
             // The vector comparison treats -0.0 as equal to 0.0, so the sign of the last value is
             // checked on its own.
             EXPECT_TRUE(std::signbit(loaded.set(1).at(7).value));
         }},
        {"CatalogueOf100000Rows",
         [] {
             // Numbers as texts, as older settings files hold them. One motor in a thousand is fast
             // enough to pass the first stage, so that the runs' reports stay readable.
             return fromSql(test::shippedDatabaseSql() + "DROP TABLE Motor_PARAM;" + tableSql("Motor_PARAM", 18, {})
                            + "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)"
                              " INSERT INTO Motor_PARAM SELECT 'drive' || i, 'motor' || i, '0.4', '1.3', '3.8', '3000',"
                              " CASE WHEN i % 1000 = 0 THEN '6000' ELSE '60' END, (i % 7) || '.3', '20', '60',"
                              " '0', '0', '0', '0', '0', '0', '0', '0' FROM n;");
         },
         Load::Ok, {},
         [](const Loaded& loaded) {
             ASSERT_EQ(loaded.catalogue.size(), 100000u);
             // Row 40 lies within the fixed names, so its motor model comes from modelNames, not
             // from the file's 'motor40'.
             EXPECT_EQ(loaded.catalogue.at(40).motorModel, modelNames()[40].motorModel);
             EXPECT_EQ(loaded.catalogue.at(99999).driveModel, "drive99999");
             EXPECT_EQ(loaded.catalogue.at(99999).rotorInertia, 4.3);
         }},
    };
}

// ---------------------------------------------------------------------------------------------
// What must hold for every case.

void expectLoadsAsDescribed(const DamagedCase& damaged, const Loaded& loaded)
{
    // Every failure must name its own table and carry SQLite's message; the case's Load then
    // decides whether a failure is allowed.
    for (const auto& table : everyTable()) {
        SCOPED_TRACE(table);
        const auto& failure = loaded.failure(table);
        if (failure) {
            EXPECT_EQ(failure->table, table);
            EXPECT_FALSE(failure->sqliteMessage.empty());
        }
        switch (expectedLoad(damaged, table)) {
        case Load::Ok: EXPECT_EQ(failure, std::nullopt); break;
        case Load::OpenFails:
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->failure, DatabaseFailure::CannotOpen);
            break;
        case Load::QueryFails:
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->failure, DatabaseFailure::CannotRead);
            EXPECT_GT(failure->sqliteCode, 0);
            break;
        case Load::Partial:
            // Under Partial, a table may read or fail its query, but it must not fail to open.
            EXPECT_TRUE(!failure || failure->failure == DatabaseFailure::CannotRead);
            break;
        }
    }
    // The core words nothing; the front ends print the failures.
    EXPECT_EQ(loaded.output, "");

    // A failed table gives an empty set. Every row that is read has valid UTF-8 and a unit no
    // longer than kMaxUnitBytes.
    for (int kind = 1; kind <= kKindCount; ++kind) {
        if (!loaded.reads(kindTable(kindFromNumber(kind)))) {
            EXPECT_TRUE(loaded.set(kind).empty());
        }
        for (const ParamRow& row : loaded.set(kind)) {
            EXPECT_TRUE(isValidUtf8(row.name) && isValidUtf8(row.unit) && isValidUtf8(row.description));
            EXPECT_LE(row.unit.size(), kMaxUnitBytes);
        }
    }
    if (!loaded.reads("Motor_PARAM")) {
        EXPECT_TRUE(loaded.catalogue.empty());
    }
    // Rows within the fixed names always carry modelNames' motor model, whatever the file holds.
    for (std::size_t i = 0; i < loaded.catalogue.size(); ++i) {
        const MotorRecord& record = loaded.catalogue.at(i);
        if (i < modelNames().size()) {
            EXPECT_EQ(record.motorModel, modelNames()[i].motorModel);
        }
        EXPECT_TRUE(isValidUtf8(record.driveModel) && isValidUtf8(record.motorModel));
    }
    if (!loaded.reads("SYS_DENSITY")) {
        EXPECT_TRUE(loaded.densities.empty());
    }
    for (const DensityRecord& record : loaded.densities) {
        EXPECT_TRUE(isValidUtf8(record.material) && isValidUtf8(record.note));
        EXPECT_LE(record.note.size(), kMaxNoteBytes);
    }
    // Shape rows keep their units and extra texts to 79 bytes at most.
    for (const auto& [table, rows] : loaded.shapeRows) {
        if (!loaded.reads(table)) {
            EXPECT_TRUE(rows.empty()) << table;
        }
        for (const ShapeTableRow& row : rows) {
            EXPECT_TRUE(isValidUtf8(row.unit) && isValidUtf8(row.description) && isValidUtf8(row.extraText));
            EXPECT_LE(row.unit.size(), 79u);
            EXPECT_LE(row.extraText.size(), 79u);
        }
    }
}

void expectRunsComeThrough(const std::string& path, const Loaded& loaded)
{
    // Kind 0 lies outside 1..kKindCount and runs with an empty set. loaded.set(0) would index
    // before the array, so it is not read.
    for (int kind = 0; kind <= kKindCount; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        RunState state;
        const ParameterSet noSet;
        const RunOutcome outcome = runSizing(path, kindFromNumber(kind), kind == 0 ? noSet : loaded.set(kind), state);
        // The run reads the catalogue itself, so its catalogue failure and its catalogue size must
        // match what the first load found.
        EXPECT_EQ(failureFacts(outcome.catalogueError), failureFacts(loaded.failure("Motor_PARAM")));
        EXPECT_EQ(state.runCatalogue.size(), loaded.catalogue.size());
        // Each stage can only narrow the list before it.
        EXPECT_LE(state.firstStageList.size(), state.runCatalogue.size());
        EXPECT_LE(state.suggestedList.size(), state.firstStageList.size());
        // The count text is shown only for a completed run, and it is then the suggestion count's
        // text.
        if (outcome.completed) {
            EXPECT_EQ(runCountText(outcome, state), suggestionCountText(state.suggestedList.size()));
        } else {
            EXPECT_EQ(runCountText(outcome, state), "");
        }
    }
}

void expectCalculatorShowsItsSymbols(const std::string& path, const Loaded& loaded)
{
    // The failures of a shape's two tables, mass table first, as the loads found them.
    const auto failuresOf = [&loaded](const ShapeSpec& spec) {
        // The shape's failures, mass table first, taken from the first loads.
        std::vector<DatabaseError> failures;
        for (const std::string_view table : {spec.massTable, spec.inertiaTable}) {
            if (const auto& failure = loaded.failure(table))
                failures.push_back(*failure);
        }
        return failures;
    };
    InertiaCalculator calculator(path);
    const auto opening = failureFacts(failuresOf(shapeSpec(InertiaShape::SolidCylinder)));
    // A newly constructed calculator initialises on the solid cylinder, so it must report that
    // shape's failures.
    EXPECT_EQ(failureFacts(calculator.initialise()), opening);
    for (int number = 1; number <= kShapeCount; ++number) {
        const auto shape = static_cast<InertiaShape>(number);
        const ShapeSpec& spec = shapeSpec(shape);
        SCOPED_TRACE("shape " + std::to_string(number));
        EXPECT_EQ(failureFacts(calculator.refreshShape(shape)), failureFacts(failuresOf(spec)));

        const auto expectList = [&](const ShapeList& list, std::span<const std::string_view> symbols,
                                    std::string_view table) {
            // The list has one row per symbol in the spec, whatever the table held. Rows the table
            // did not supply are the symbol alone, with every other field empty.
            ASSERT_EQ(list.size(), symbols.size());
            for (std::size_t row = 0; row < list.size(); ++row) {
                EXPECT_EQ(list[row].symbol, symbols[row]);
                if (row >= loaded.rows(table).size()) {
                    EXPECT_EQ(list[row], (ShapeListRow{std::string(symbols[row]), {}, {}, {}, {}}));
                }
            }
        };
        expectList(calculator.massList(), spec.massRows, spec.massTable);
        expectList(calculator.inertiaList(), spec.inertiaRows, spec.inertiaTable);

        // These calls must not crash on damaged data. The inertia text must never be empty, and
        // toggling mass-known twice leaves the calculator as it was for the next shape.
        calculator.computeInertiaFlow();
        EXPECT_FALSE(calculatorInertiaText(calculator).empty());
        calculator.toggleMassKnown();
        calculator.replacementValue();
        calculator.toggleMassKnown();
    }
}

struct CliRun {
    std::vector<std::string> args;
    // The tables the command needs, in reading order: it stops at the first that cannot be read.
    std::vector<std::string_view> needed;
    // The tables it reads afterwards and can do without.
    std::vector<std::string_view> optional = {};
};

void expectCliComesThrough(const std::string& path, const Loaded& loaded)
{
    // A command that lists the catalogue and one that lists the densities each need only their own
    // table.
    std::vector<CliRun> runs{
        {{"catalogue"}, {"Motor_PARAM"}},
        {{"densities"}, {"SYS_DENSITY"}},
    };
    // Sizing a kind needs its parameter table, then the catalogue.
    for (int kind = 1; kind <= kKindCount; ++kind)
        runs.push_back({{"size", "--kind", std::to_string(kind)}, {kindTable(kindFromNumber(kind)), "Motor_PARAM"}});
    // The calculator opens on shape 1 before it turns to the shape asked for.
    const ShapeSpec& opening = shapeSpec(InertiaShape::SolidCylinder);
    for (int number = 1; number <= kShapeCount; ++number) {
        const ShapeSpec& spec = shapeSpec(static_cast<InertiaShape>(number));
        // An inertia command needs its shape's two tables. It can do without the opening shape's
        // tables, which it reads while opening.
        runs.push_back({{"inertia", "--shape", std::to_string(number)},
                        {spec.massTable, spec.inertiaTable},
                        {opening.massTable, opening.inertiaTable}});
    }
    for (const auto& run : runs) {
        for (const std::string format : {"text", "json"}) {
            // Both formats run for every command, with the format given ahead of the command's own
            // arguments.
            std::vector<std::string> args{"--format", format};
            args.insert(args.end(), run.args.begin(), run.args.end());
            SCOPED_TRACE(format + " " + run.args[0] + " " + (run.args.size() > 2 ? run.args[2] : ""));
            // A table the command needs stops it with one failure line; the lines the window
            // prints on its console for the tables it can do without are warnings here, on
            // standard error before anything else the command says.
            std::string expectedWarnings;
            bool readable = true;
            for (const std::string_view table : run.needed) {
                // The loop stops at the first needed table that cannot be read. With no needed
                // table, readable stays true.
                readable = loaded.reads(table);
                if (!readable)
                    break;
            }
            for (const std::string_view table : run.optional)
                expectedWarnings += readable ? warningLine(loaded, table) : "";
            testing::internal::CaptureStdout();
            const auto outcome = test::runCommandLine(args, {.database = path});
            // Nothing may reach the process's standard output; the runner collects what the
            // command prints.
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            // The warnings come first on standard error; other text may follow them.
            EXPECT_TRUE(outcome.err.starts_with(expectedWarnings)) << outcome.err;
            EXPECT_EQ(outcome.status, readable ? cli::kExitOk : cli::kExitDataError) << outcome.err;
            if (!readable) {
                EXPECT_TRUE(test::refusedWithOneLine(outcome, cli::kExitDataError));
            }
            if (outcome.status == cli::kExitOk && format == "json") {
                EXPECT_TRUE(nlohmann::json::accept(outcome.out));
            }
        }
    }
}

// The file, its time stamp and its folder's listing, to prove nothing was written.
struct DiskState {
    // False when the path does not exist; the bytes and the time stamp are then left at their
    // defaults.
    bool exists = false;
    std::string bytes;
    fs::file_time_type modified;
    std::set<std::string> folderEntries;

    // The defaulted comparison covers every field, so a changed byte, a new time stamp or an extra
    // file in the folder breaks equality.
    bool operator==(const DiskState&) const = default;
};

DiskState diskState(const Fixture& fixture)
{
    DiskState state;
    std::error_code error;
    // The error_code overload makes a missing path give false instead of throwing.
    state.exists = fs::exists(fixture.path, error);
    if (state.exists) {
        state.bytes = readFile(fixture.path);
        state.modified = fs::last_write_time(fixture.path);
    }
    // A recursive listing of the fixture's folder catches any file a reader might add beside the
    // database, such as a journal or a log.
    for (const auto& entry : fs::recursive_directory_iterator(fixture.directory()))
        state.folderEntries.insert(entry.path().string());
    return state;
}

// Lets googletest print a case by its name instead of by its bytes.
void PrintTo(const DamagedCase& damaged, std::ostream* out)
{
    *out << damaged.name;
}

class DamagedDatabase : public testing::TestWithParam<DamagedCase> {};

// The snapshot is taken before anything reads the file. Every reader then runs in turn, and the
// final comparison proves none of them wrote.
TEST_P(DamagedDatabase, EverythingComesThroughAndTheFileStaysAsItWas)
{
    const DamagedCase& damaged = GetParam();
    const Fixture fixture = damaged.build();
    const DiskState before = diskState(fixture);

    const Loaded loaded = loadEverything(fixture.path);
    expectLoadsAsDescribed(damaged, loaded);
    if (damaged.check)
        damaged.check(loaded);
    expectRunsComeThrough(fixture.path, loaded);
    expectCalculatorShowsItsSymbols(fixture.path, loaded);
    expectCliComesThrough(fixture.path, loaded);

    EXPECT_TRUE(diskState(fixture) == before);
}

// The case name becomes the test's name, so names must be unique and made only of letters, digits
// and underscores, as every name in damagedCases is.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedDatabase, testing::ValuesIn(damagedCases()),
                         [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

} // namespace
} // namespace servosel

