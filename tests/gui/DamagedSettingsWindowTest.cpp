// The program's windows over a damaged settings database: the window opens as the program opens
// it, says once when it cannot read the ball-screw set, shows what can be read (empty lists where
// nothing can), and every button, every cell and the inertia calculator keep working.
#include "MainWindowDriver.h"

#include "app/common/Application.h"
#include "appcore/StartupChecks.h"
#include "data/MotorCatalogue.h"
#include "data/SettingsDatabase.h"
#include "inertia/InertiaShapes.h"
#include "SessionSteps.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <functional>
#include <set>
#include <sqlite3.h>

namespace servosel::test {
namespace {

namespace fs = std::filesystem;

// All four kinds in one array, used both to build the table names and to walk every kind button in
// the window.
constexpr MechanismKind kAllKinds[] = {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                      MechanismKind::Conveyor};

// ---------------------------------------------------------------------------------------------
// The damaged files, each written as <program folder>/Data/sysQVT.qvt (or left out).

std::vector<std::string> everyTable()
{
    // A set, because several shapes can name the same mass or inertia table; it also gives the
    // shape tables a sorted order.
    std::set<std::string> shapeTables;
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        shapeTables.emplace(shapeSpec(static_cast<InertiaShape>(shape)).massTable);
        shapeTables.emplace(shapeSpec(static_cast<InertiaShape>(shape)).inertiaTable);
    }
    // Order: the four kind tables, Motor_PARAM, SYS_DENSITY, then the shape tables.
    std::vector<std::string> tables;
    for (const MechanismKind kind : kAllKinds)
        tables.emplace_back(kindTable(kind));
    tables.emplace_back("Motor_PARAM");
    tables.emplace_back("SYS_DENSITY");
    tables.insert(tables.end(), shapeTables.begin(), shapeTables.end());
    return tables;
}

// Every table with `columns` columns; row i holds the SQL expression cells[i] in each cell.
std::string uniformTablesSql(int columns, const std::vector<std::string>& cells)
{
    // Cells are pasted in as raw SQL, so quoting is up to the caller; for example, 2 columns and
    // {"'2'"} give "CREATE TABLE T (c0, c1);" and "INSERT INTO T VALUES ('2', '2');" for each
    // table T, and an empty `cells` gives empty tables.
    std::string sql;
    for (const std::string& table : everyTable()) {
        sql += "CREATE TABLE " + table + " (";
        for (int column = 0; column < columns; ++column)
            sql += (column > 0 ? ", c" : "c") + std::to_string(column);
        sql += ");\n";
        for (const std::string& cell : cells) {
            sql += "INSERT INTO " + table + " VALUES (";
            for (int column = 0; column < columns; ++column)
                sql += (column > 0 ? ", " : "") + cell;
            sql += ");\n";
        }
    }
    return sql;
}

std::vector<std::string> repeated(const std::string& cell, int count)
{
    return std::vector<std::string>(static_cast<std::size_t>(count), cell);
}

// Table names go in unquoted; every name passed here is a plain identifier.
std::string dropTables(std::initializer_list<std::string_view> tables)
{
    std::string sql;
    for (const std::string_view table : tables)
        sql += "DROP TABLE " + std::string(table) + ";\n";
    return sql;
}

// Drops only the tables from everyTable whose names start with MSGWINDOW_, leaving the kind,
// catalogue and density tables in place.
std::string dropShapeTables()
{
    std::string sql;
    for (const std::string& table : everyTable())
        if (table.starts_with("MSGWINDOW_"))
            sql += "DROP TABLE " + table + ";\n";
    return sql;
}

fs::path databaseIn(const fs::path& programFolder) { return programFolder / kSettingsDatabaseFile; }

void writeBytes(const fs::path& programFolder, std::string_view bytes)
{
    // The Data folder is created first so that writeFile has a place to write; empty `bytes` still
    // leaves a zero-byte file.
    fs::create_directories(databaseIn(programFolder).parent_path());
    writeFile(databaseIn(programFolder), bytes);
}

void writeSql(const fs::path& programFolder, const std::string& sql)
{
    // One transaction: a commit per row would wait for the disk 100 000 times.
    const TestDatabase database("BEGIN;\n" + sql + "COMMIT;\n");
    // The database is built elsewhere by TestDatabase, and only its bytes are copied, so the
    // program opens a plain file in its own Data folder.
    writeBytes(programFolder, readFile(database.path()));
}

// The page that holds a table of the shipped database (each of its tables fits on one).
int rootPage(std::string_view table)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(shippedDatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    // Gives 0 when no table has that name, which the caller's check that the page is above 1
    // reports; page 1 holds SQLite's schema, so a table's root page is above it.
    const int page = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return page;
}

std::string shippedWithPagesOverwritten(std::initializer_list<std::string_view> tables)
{
    // Page n starts at byte (n − 1) × 4096; for example root page 5 covers bytes 16384 to 20479.
    constexpr std::size_t kPageSize = 4096;
    std::string bytes = readFile(shippedDatabasePath());
    // A new seed for each table gives each page different bytes, while the file stays the same
    // from run to run.
    unsigned seed = 1;
    for (const std::string_view table : tables) {
        const int page = rootPage(table);
        EXPECT_GT(page, 1) << table;
        bytes.replace(static_cast<std::size_t>(page - 1) * kPageSize, kPageSize, randomBytes(kPageSize, seed++));
    }
    return bytes;
}

const std::string kTenThousandBytes = "'7.5x' || replace(hex(zeroblob(3332)), '00', '长')"; // 4 + 3332 × 3 bytes
const std::string kGbkIronDensity = "X'CCFA2846652937383730'"; // "铁(Fe)7870" in GBK

struct DamagedCase {
    // Lets gtest print a case by its name instead of dumping the bytes of the struct and its
    // std::function.
    friend void PrintTo(const DamagedCase& damaged, std::ostream* out) { *out << damaged.name; }

    std::string name;
    // Writes the case's file, or leaves it out, under the program folder it is given.
    std::function<void(const fs::path& programFolder)> build;
    // The start-up message, and the failure text that opening the window writes (empty: none).
    bool startupMessage;
    std::string_view openOutput;
    // Rows of the parameter table the window opens with.
    int ballScrewRows;
};

// Three outcomes at the start: the open-failed text when there is no file, the query-failed text
// when the file or its parameter tables cannot be read, and nothing when only catalogue, density
// or shape data is damaged.
std::vector<DamagedCase> damagedCases()
{
    return {
        {"ShippedDatabase", [](const fs::path& folder) { writeSql(folder, shippedDatabaseSql()); }, false, "", 18},
        {"MissingDataFolder", [](const fs::path&) {}, true, kOpenFailedText, 0},
        {"MissingFile", [](const fs::path& folder) { fs::create_directories(folder / kDataFolder); }, true,
         kOpenFailedText, 0},
        {"NotADatabase", [](const fs::path& folder) { writeBytes(folder, "This is not a database.\n"); }, true,
         kQueryFailedText, 0},
        {"ZeroBytes", [](const fs::path& folder) { writeBytes(folder, ""); }, true, kQueryFailedText, 0},
        {"TruncatedAtHalf",
         [](const fs::path& folder) {
             const std::string bytes = readFile(shippedDatabasePath());
             // Keeps the first half of the shipped file's bytes.
             writeBytes(folder, bytes.substr(0, bytes.size() / 2));
         },
         true, kQueryFailedText, 0},
        {"CorruptedCatalogueAndShapePages",
         [](const fs::path& folder) {
             // Random bytes over the root pages of the catalogue and two shape tables: the
             // parameter tables are untouched, so the window opens with the usual 18 rows and no
             // message.
             writeBytes(folder, shippedWithPagesOverwritten({"Motor_PARAM", "MSGWINDOW_TABLE_A1", "MSGWINDOW_TABLE_A2"}));
         },
         false, "", 18},
        {"MissingParameterTables",
         [](const fs::path& folder) {
             // Without the four SYS_USERSET_MODE tables, no parameter set can be read, so the
             // start reports a query failure and shows 0 rows.
             writeSql(folder, shippedDatabaseSql()
                                  + dropTables({"SYS_USERSET_MODE1", "SYS_USERSET_MODE2", "SYS_USERSET_MODE3",
                                                "SYS_USERSET_MODE4"}));
         },
         true, kQueryFailedText, 0},
        {"MissingCatalogueAndDensityTables",
         [](const fs::path& folder) { writeSql(folder, shippedDatabaseSql() + dropTables({"Motor_PARAM", "SYS_DENSITY"})); },
         false, "", 18},
        {"MissingShapeTables", [](const fs::path& folder) { writeSql(folder, shippedDatabaseSql() + dropShapeTables()); },
         false, "", 18},
        {"EmptyTables", [](const fs::path& folder) { writeSql(folder, uniformTablesSql(4, {})); }, false, "", 0},
        {"FewerRows", [](const fs::path& folder) { writeSql(folder, uniformTablesSql(4, {"'2'"})); }, false, "", 1},
        {"FewerColumns", [](const fs::path& folder) { writeSql(folder, uniformTablesSql(1, repeated("'2.5'", 45))); },
         false, "", 45},
        {"MoreRowsAndColumns",
         [](const fs::path& folder) {
             // Sixty rows holding '0' to '59', each in all 25 columns, so the table is longer and
             // wider than the program expects.
             std::vector<std::string> cells;
             for (int row = 0; row < 60; ++row)
                 cells.push_back("'" + std::to_string(row) + "'");
             writeSql(folder, uniformTablesSql(25, cells));
         },
         false, "", 60},
        {"NullCells", [](const fs::path& folder) { writeSql(folder, uniformTablesSql(18, repeated("NULL", 50))); },
         false, "", 50},
        {"LongTexts", [](const fs::path& folder) { writeSql(folder, uniformTablesSql(18, repeated(kTenThousandBytes, 5))); },
         false, "", 5},
        {"NonUtf8Bytes",
         [](const fs::path& folder) { writeSql(folder, uniformTablesSql(18, {kGbkIronDensity, "X'FFFE80413F'", "X'41CC'"})); },
         false, "", 3},
        {"NumbersWithGarbage",
         [](const fs::path& folder) {
             // Texts that are numbers only in part, overflow a double, spell nan, or are empty;
             // each becomes one row, 8 in all.
             writeSql(folder, uniformTablesSql(18, {"'12abc'", "'--5'", "'1e999'", "'nan'", "''", "' +7.5e1x'",
                                                    "'0x10'", "'-1e999'"}));
         },
         false, "", 8},
        {"CatalogueOf100000Rows",
         [](const fs::path& folder) {
             // One motor in a thousand is fast enough for the first stage, so that runs keep a few.
             writeSql(folder, shippedDatabaseSql() + "DELETE FROM Motor_PARAM;"
                                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)"
                                  " INSERT INTO Motor_PARAM SELECT 'drive' || i, 'motor' || i, '0.4', '1.3', '3.8',"
                                  " '3000', CASE WHEN i % 1000 = 0 THEN '6000' ELSE '60' END, (i % 7) || '.3', '20',"
                                  " '60', '0', '0', '0', '0', '0', '0', '0', '0' FROM n;");
         },
         false, "", 18},
    };
}

// ---------------------------------------------------------------------------------------------

// Standard output holds only the database failure texts, one a line.
void expectOnlyFailureLines(const std::string& output)
{
    // An empty output passes, and a last line without a newline fails.
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        // ASSERT returns only from this helper; the caller's later checks still run.
        ASSERT_NE(end, std::string::npos) << "unterminated output: " << output.substr(start);
        const std::string_view line(output.data() + start, end - start);
        EXPECT_TRUE(line == kOpenFailedText || line == kQueryFailedText || line.starts_with(kMissingTableText)) << line;
        start = end + 1;
    }
}

// What the core reads from the file.
struct Readable {
    // Indexed by kindNumber(kind) - 1, so kind numbers run from 1 up to kKindCount.
    std::array<ParameterSet, kKindCount> sets;
    std::size_t catalogueRows = 0;
    std::size_t densityRows = 0;

    const ParameterSet& set(MechanismKind kind) const { return sets[static_cast<std::size_t>(kindNumber(kind) - 1)]; }
};

// Reads the file through the same loaders the window uses; a failed load becomes an empty set or
// list, which is what the window shows in that case.
Readable readableFrom(const std::string& databasePath)
{
    Readable readable;
    for (const MechanismKind kind : kAllKinds) {
        readable.sets[static_cast<std::size_t>(kindNumber(kind) - 1)] =
            loadParameterSet(databasePath, kind).value_or({});
    }
    readable.catalogueRows = loadMotorCatalogue(databasePath).value_or({}).size();
    readable.densityRows = loadDensityTable(databasePath).value_or({}).size();
    return readable;
}

class DamagedSettingsTest : public MainWindowTest, public testing::WithParamInterface<DamagedCase> {
protected:
    // The window comes from the program's own start, over the case's file.
    void SetUp() override {}

    void TearDown() override
    {
        // The base fixture tears the window down first, while the working directory is still the
        // empty folder.
        MainWindowTest::TearDown();
        workingDirectory.reset();
    }

    void startProgram()
    {
        // Order matters: the file is written, the working directory moves to an empty folder so
        // that no database can be found there, and only the window's opening is captured as
        // openOutput.
        GetParam().build(programFolder.path());
        workingDirectory = std::make_unique<ScopedWorkingDirectory>(emptyFolder.path());
        databasePath = locateDataFile(kSettingsDatabaseFile, programFolder.path().string());
        testing::internal::CaptureStdout();
        dialog = openMainWindow(programFolder.path().string(), messages);
        openOutput = testing::internal::GetCapturedStdout();
        // Set after opening, so the file buttons pressed later get the fake chooser's answers
        // instead of a real dialog.
        dialog->setFileChooser(files);
        // A fatal failure here returns only from startProgram; the test checks HasFatalFailure
        // itself.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Runs a user's action with standard output taken aside, as the session's output. A check
    // that fails inside lands there too and is reported with it.
    template <typename Action>
    void quietly(Action&& action)
    {
        testing::internal::CaptureStdout();
        action();
        sessionOutput += testing::internal::GetCapturedStdout();
    }

    // Every cell of the parameter table, then below its last row when there is room; a combo's
    // list is closed again as a user closes it.
    void clickEveryCell()
    {
        // Four columns per row; any combo list a click opens is closed before the next click.
        for (int row = 0; row < upperList().rowCount(); ++row) {
            for (int column = 0; column < 4; ++column) {
                quietly([&] { clickCell(row, column); });
                if (QComboBox* combo = cellCombo())
                    combo->hidePopup();
            }
        }
        TableContentView& list = upperList();
        list.scrollToBottom();
        const int last = list.rowCount() - 1;
        // With no rows, the click goes 4 pixels below the top; otherwise 4 pixels below the last
        // row's bottom edge, after scrolling to the bottom.
        const int below = last < 0 ? 4 : list.rowViewportPosition(last) + list.rowHeight(last) + 4;
        // Only when that point is inside the viewport; clicking empty space must leave neither an
        // edit box nor a combo open.
        if (below < list.viewport()->height()) {
            quietly([&] {
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(list.columnViewportPosition(1) + 10, below));
            });
            EXPECT_EQ(valueEdit(), nullptr);
            EXPECT_EQ(cellCombo(), nullptr);
        }
    }

    void useEveryKindAndView(const Readable& readable)
    {
        for (const MechanismKind kind : kAllKinds) {
            SCOPED_TRACE("kind " + std::to_string(kindNumber(kind)));
            quietly([&] { clickKind(kind); });
            // The expected table is built from the same set readableFrom loaded, so a damaged
            // file's empty set expects an empty table.
            EXPECT_EQ(contentOf(upperList()), parameterTable(kind, readable.set(kind)));
            EXPECT_EQ(contentOf(lowerList()), resultsTableFrame(kind));
            clickEveryCell();
            quietly([&] { press("calculateButton"); });
            // Calculate must give results even over a set read from a damaged file.
            EXPECT_TRUE(dialog->hasResults());
            for (const char* tab : kTabButtons) {
                quietly([&] {
                    press(tab);
                    // Painting at once makes the drawing of unreadable texts run inside the
                    // capture.
                    paintNow(*dialog);
                });
                // `tab` is a const char*, so the comparison goes through string_view; comparing
                // the pointers would compare addresses.
                if (tab == std::string_view("catalogueTabButton")) {
                    EXPECT_EQ(upperList().rowCount(), static_cast<int>(readable.catalogueRows));
                }
                if (tab == std::string_view("densityTabButton")) {
                    EXPECT_EQ(upperList().rowCount(), static_cast<int>(readable.densityRows));
                }
            }
            // Export, save and open run through the fake chooser, whatever the set holds.
            for (const char* fileButton : {"exportButton", "saveButton", "openButton"})
                quietly([&] { press(fileButton); });
        }
    }

    TempFolder programFolder;
    // Becomes the working directory, so a database can be found only in programFolder.
    TempFolder emptyFolder;
    std::unique_ptr<ScopedWorkingDirectory> workingDirectory;
    std::string openOutput;
    std::string sessionOutput;
    QuietPlatformNotes quiet;
};

TEST_P(DamagedSettingsTest, TheWindowsShowWhatCanBeReadAndStayUsable)
{
    const DamagedCase& damaged = GetParam();
    startProgram();
    // Stops here because a failed ASSERT in startProgram returned only from startProgram.
    if (HasFatalFailure())
        return;

    // The start: failure texts on standard output, the message once, naming the file.
    if (damaged.openOutput.empty()) {
        EXPECT_EQ(openOutput, "");
    } else {
        EXPECT_NE(openOutput, "");
        // One kind of failure rules out the other: an open failure must not also print the
        // query-failed text, and the reverse.
        EXPECT_EQ(openOutput.find(damaged.openOutput == kOpenFailedText ? kQueryFailedText : kOpenFailedText),
                  std::string::npos);
        expectOnlyFailureLines(openOutput);
    }
    std::vector<std::string> shown = messages.take();
    if (damaged.startupMessage) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], settingsUnreadableText(databasePath));
        // The message names the full path when the file exists, and only the bare file name when
        // it is missing.
        EXPECT_NE(shown[0].find(fs::exists(databaseIn(programFolder.path())) ? databaseIn(programFolder.path()).string()
                                                                               : std::string(kSettingsDatabaseFile)),
                  std::string::npos)
            << shown[0];
    } else {
        EXPECT_TRUE(shown.empty()) << testing::PrintToString(shown);
    }
    EXPECT_EQ(upperList().rowCount(), damaged.ballScrewRows);
    const Readable readable = readableFrom(databasePath);
    EXPECT_EQ(contentOf(upperList()), parameterTable(MechanismKind::BallScrew, readable.set(MechanismKind::BallScrew)));
    EXPECT_EQ(lineText("captionEdit").toStdString(), kindCaption(MechanismKind::BallScrew));

    // Everything in the main window, then the calculator beside it.
    useEveryKindAndView(readable);
    quietly([&] {
        // Opened over the same database path as the window and deleted inside the capture, so
        // anything its teardown prints counts as session output.
        InertiaCalculatorDialog* calculator = openCalculatorBeside(*dialog, databasePath, programFolder.path().string(), messages);
        useEveryShape(*calculator, databasePath);
        delete calculator;
    });
    // take() empties the list, so these are only the messages shown after the start-up check.
    for (const std::string& text : messages.take())
        EXPECT_TRUE(isKnownMessage(text)) << text;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Still usable: a kind button brings its defaults back and a typed value reaches the set.
    quietly([&] { clickKind(MechanismKind::BallScrew); });
    const ParameterSet& stored = readable.set(MechanismKind::BallScrew);
    EXPECT_EQ(dialog->parameterSet(), stored);
    EXPECT_EQ(contentOf(upperList()), parameterTable(MechanismKind::BallScrew, stored));
    // Row 2 exists only when the set has more than two rows; cases with fewer rows skip the
    // typing.
    if (upperList().rowCount() > 2) {
        quietly([&] {
            typeIntoValueCell(2, "7");
            // Clicking another cell commits the typed 7 into the set.
            clickCell(0, 1);
        });
        EXPECT_EQ(dialog->parameterSet().at(2).value, 7.0);
    }
    expectOnlyFailureLines(sessionOutput);
}

// Each case name is already letters only, so it serves as the test name as it is.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSettingsTest, testing::ValuesIn(damagedCases()),
                         [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

} // namespace
} // namespace servosel::test
