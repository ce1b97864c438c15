/*
 * Pins the mechanism-kind tables and the parameter loader. Each MechanismKind maps to a number
 * from 1 to 4, a caption and a SQLite table, and kindRows gives its fixed row layout of
 * descriptions, symbols, unit families and defaults, with index helpers that find special rows
 * such as the reducer inertia. unitChoices, acceptedUnits, rowTakesUnit and toSiUnits decide which
 * unit texts a row takes and how a value in one converts into SI. loadParameterSet reads a kind's
 * table from a database path into a ParameterSet that carries the kind's fixed names and
 * descriptions; applyRowTexts restores those texts on an edited set. Databases are built through
 * TestDatabase, and the shipped database is checked against the defaults in kindRows.
 */
#include "data/ParameterSet.h"

#include "data/NumberText.h"
#include "DataFixtures.h"
#include "RecordPrinting.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace servosel {
namespace {

using test::TestDatabase;

// These are the four real kinds, with None left out so that loops check only kinds that have
// tables.
constexpr MechanismKind kAllKinds[]{
    MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller, MechanismKind::Conveyor};

TEST(MechanismKind, NumbersCaptionsAndTables)
{
    const struct {
        int number;
        MechanismKind kind;
        std::string_view caption;
        std::string_view table;
    } cases[]{
        {1, MechanismKind::BallScrew, "滚珠导螺", "SYS_USERSET_MODE1"},
        {2, MechanismKind::RackPinion, "齿条传动", "SYS_USERSET_MODE2"},
        {3, MechanismKind::Roller, "滚筒装置", "SYS_USERSET_MODE3"},
        {4, MechanismKind::Conveyor, "传送带运输", "SYS_USERSET_MODE4"},
        {0, MechanismKind::None, "", ""},
        {5, MechanismKind::None, "", ""},
        {-1, MechanismKind::None, "", ""},
    };
    for (const auto& c : cases) {
        // Numbers outside 1 to 4, including 0 and -1, become None, whose caption and table are
        // empty. Chaining kindFromNumber into the other two calls checks that path end to end.
        EXPECT_EQ(kindFromNumber(c.number), c.kind) << c.number;
        EXPECT_EQ(kindCaption(kindFromNumber(c.number)), c.caption) << c.number;
        EXPECT_EQ(kindTable(kindFromNumber(c.number)), c.table) << c.number;
    }
}

TEST(KindRows, SpecialRowsOfEachKind)
{
    const struct {
        MechanismKind kind;
        int rows;
        int reducer;
        int density;
        int angle;
    } cases[]{
        {MechanismKind::BallScrew, 18, 15, 4, -1},
        {MechanismKind::RackPinion, 17, 14, 4, -1},
        {MechanismKind::Roller, 16, 13, -1, -1},
        {MechanismKind::Conveyor, 17, 13, -1, 3},
        {MechanismKind::None, 0, -1, -1, -1},
    };
    // -1 marks a kind without that row: only BallScrew and RackPinion have a density row (4), and
    // only Conveyor has an angle row (3).
    for (const auto& c : cases) {
        const int number = kindNumber(c.kind);
        EXPECT_EQ(kindRowCount(c.kind), c.rows) << number;
        EXPECT_EQ(static_cast<int>(kindRows(c.kind).size()), c.rows) << number;
        EXPECT_EQ(reducerInertiaRow(c.kind), c.reducer) << number;
        EXPECT_EQ(densityRow(c.kind), c.density) << number;
        EXPECT_EQ(angleRow(c.kind), c.angle) << number;
        // Checking the description at the reducer's index ties the index helper to the row table,
        // so neither can move without the other.
        if (c.reducer >= 0) {
            EXPECT_EQ(kindRows(c.kind)[c.reducer].description, "减速机惯量") << number;
        }
    }
}

TEST(KindRows, EveryKindStartsWithTheReductionRatio)
{
    for (const MechanismKind kind : kAllKinds) {
        // Row 0 is the reduction ratio in every kind and is unitless (Plain).
        EXPECT_EQ(kindRows(kind)[0].description, "JR减速倍数") << kindNumber(kind);
        EXPECT_EQ(kindRows(kind)[0].family, UnitFamily::Plain) << kindNumber(kind);
    }
}

TEST(KindRows, RackAndPinionSharesTheBallScrewsFirstTwelveRows)
{
    const auto ballScrew = kindRows(MechanismKind::BallScrew);
    const auto rack = kindRows(MechanismKind::RackPinion);
    // All four fields match on rows 0 to 11. RackPinion then adds its own row 12, which moves its
    // reducer to row 14 where BallScrew's sits at 15.
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(rack[row].description, ballScrew[row].description) << row;
        EXPECT_EQ(rack[row].shownName, ballScrew[row].shownName) << row;
        EXPECT_EQ(rack[row].symbol, ballScrew[row].symbol) << row;
        EXPECT_EQ(rack[row].family, ballScrew[row].family) << row;
    }
    EXPECT_EQ(rack[12].description, "齿条长度");
    EXPECT_EQ(rack[14].description, "减速机惯量");
    EXPECT_EQ(rack[15].description, "联轴接器惯量");
    EXPECT_EQ(rack[16].description, "联轴器衔接轴惯量");
}

TEST(UnitChoices, OfferTheFamilysUnitsInOrder)
{
    using Units = std::vector<std::string_view>;
    const struct {
        UnitFamily family;
        Units units;
    } cases[]{
        {UnitFamily::Speed, {"m/min", "m/sec", "cm/min", "cm/sec"}},
        {UnitFamily::Length, {"mm", "cm"}},
        {UnitFamily::Force, {"N"}},
        {UnitFamily::Time, {"min", "sec"}},
        {UnitFamily::Mass, {"kg", "g"}},
        {UnitFamily::Inertia, {"kg*m^2", "kg*cm^2"}},
        {UnitFamily::Plain, {" "}},
        {UnitFamily::Angle, {"°"}},
        {UnitFamily::Density, {}},
    };
    for (const auto& c : cases) {
        const auto choices = unitChoices(c.family);
        // The choices are copied into a vector so that a failure prints both lists. Density offers
        // nothing, and Plain offers one space, so a blank unit is " " rather than "".
        EXPECT_EQ(Units(choices.begin(), choices.end()), c.units) << static_cast<int>(c.family);
    }
}

TEST(UnitFamilies, ConvertOfferedAndStoredTextsIntoSi)
{
    using enum UnitFamily;
    const struct {
        UnitFamily family;
        const char* unit;
        double value;
        double si;
    } cases[] = {
        {Speed, "m/min", 30, 0.5},          // 30 m / 60 s
        {Speed, "m/sec", 0.5, 0.5},
        {Speed, "cm/min", 3000, 0.5},       // 30 m / 60 s
        {Speed, "cm/sec", 50, 0.5},
        {Length, "mm", 275, 0.275},
        {Length, "cm", 27.5, 0.275},
        {Force, "N", 20, 20},
        {Time, "min", 0.5, 30},
        {Time, "sec", 30, 30},
        {Mass, "g", 2500, 2.5},
        {Mass, "kg", 2.5, 2.5},
        {Inertia, "kg*cm^2", 2, 0.0002},    // 1 cm² = 10⁻⁴ m²
        {Inertia, "kg*m^2", 0.0002, 0.0002},
        {Plain, " ", 0.2, 0.2},
        {Angle, "°", 10, 10},
        // Texts the drop-downs do not offer convert by the bytes they share with one that it does.
        {Length, "m", 275, 0.275},          // read as millimetres by its first byte
        {Length, "c", 27.5, 0.275},
        {Length, "", 0.275, 0.275},
        {Speed, "cm/s", 50, 0.5},
        {Speed, "mm/min", 30, 30},          // byte 2 is not 'm'
        {Speed, "m", 30, 30},
        {Time, "minutes", 0.5, 30},
        {Mass, "gram", 2500, 2.5},
        {Inertia, "kg.cm2", 2, 0.0002},
        {Inertia, "kg", 2, 2},
        {Density, "kg/m^3", 7870, 7870},
        {Density, "kg/cm^3", 2, 0.000002},
        {Force, "kN", 20, 20},
        {Plain, "mm", 0.2, 0.2},
        {Angle, "deg", 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Results are compared exactly, so the conversion steps fix the bits. For example, 30
        // m/min is 30 / 60 = 0.5 m/s, 3000 cm/min is 3000 / 100 / 60 = 0.5, 2 kg*cm^2 is 2 × 10⁻⁴
        // = 0.0002 and 2 kg/cm^3 is 2 × 10⁻⁶. Unoffered texts such as "kN" or "deg" pass the value
        // through unchanged.
        EXPECT_EQ(toSiUnits(c.family, c.value, c.unit), c.si);
    }
}

// The steps of an offered unit and the byte rules for stored texts describe the same
// conversion twice; a text that only shares the offered unit's bytes shows where they differ.
// 23 is a value for which dividing by 6000 at once would round differently from 100 then 60.
TEST(UnitFamilies, ATextSharingTheBytesOfAnOfferedUnitConvertsLikeIt)
{
    using enum UnitFamily;
    // Density offers no units, so its inner loop never runs. Appending "x" keeps an offered unit's
    // bytes as a prefix, so the byte rules must match the offered unit's steps bit for bit.
    for (const UnitFamily family : {Speed, Length, Force, Time, Mass, Inertia, Plain, Angle, Density}) {
        for (const std::string_view unit : unitChoices(family)) {
            SCOPED_TRACE(unit);
            EXPECT_EQ(toSiUnits(family, 23, std::string(unit) + "x"), toSiUnits(family, 23, unit));
        }
    }
}

TEST(KindRows, EachRowTakesTheUnitsOfItsDropDownAndItsDefaultUnit)
{
    using Units = std::vector<std::string_view>;
    // A row's accepted units can go beyond its family's choices: the Conveyor angle row takes
    // "deg" as well as "°", and density rows take "kg/m^3" though unitChoices(Density) is empty.
    const Units speeds{"m/min", "m/sec", "cm/min", "cm/sec"};
    const Units lengths{"mm", "cm"};
    const Units inertias{"kg*m^2", "kg*cm^2"};
    const Units blank{" "};
    const struct {
        MechanismKind kind;
        std::size_t row;
        Units units;
    } cases[] = {
        {MechanismKind::BallScrew, 0, blank},
        {MechanismKind::BallScrew, 1, speeds},
        {MechanismKind::BallScrew, 2, lengths},
        {MechanismKind::BallScrew, 3, {"N"}},
        {MechanismKind::BallScrew, 4, {"kg/m^3"}},
        {MechanismKind::BallScrew, 6, blank},
        {MechanismKind::BallScrew, 9, {"min", "sec"}},
        {MechanismKind::BallScrew, 11, {"kg", "g"}},
        {MechanismKind::BallScrew, 14, lengths},
        {MechanismKind::RackPinion, 4, {"kg/m^3"}},
        {MechanismKind::RackPinion, 13, lengths},
        {MechanismKind::Roller, 4, {"N"}},
        {MechanismKind::Roller, 12, inertias},
        {MechanismKind::Conveyor, 3, {"°", "deg"}},
        {MechanismKind::Conveyor, 10, {"kg", "g"}},
        {MechanismKind::Conveyor, 13, inertias},
        {MechanismKind::Conveyor, 16, blank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(kindNumber(c.kind)) + " row " + std::to_string(c.row));
        EXPECT_EQ(acceptedUnits(kindRows(c.kind)[c.row]), c.units);
        for (const std::string_view unit : c.units)
            EXPECT_TRUE(rowTakesUnit(c.kind, c.row, unit)) << unit;
        // "m" and "" are refused by every row listed here, even where toSiUnits would still
        // convert them.
        EXPECT_FALSE(rowTakesUnit(c.kind, c.row, "m"));
        EXPECT_FALSE(rowTakesUnit(c.kind, c.row, ""));
    }
    // Rows beyond the kind's table feed nothing and keep whatever they hold.
    EXPECT_TRUE(rowTakesUnit(MechanismKind::Roller, 16, "m"));
    EXPECT_TRUE(rowTakesUnit(MechanismKind::None, 0, "m"));
}

// The names the fixed texts give, by kind; every other row keeps the database's name.
struct FixedName {
    int row;
    std::string_view name;
};

std::vector<FixedName> greekNames(MechanismKind kind)
{
    switch (kind) {
    case MechanismKind::BallScrew:
    // BallScrew and RackPinion share rows 4 to 6. Roller has no density row, so it starts at 5,
    // and Conveyor's set moves to rows 3 to 5 with θ on its angle row.
    case MechanismKind::RackPinion: return {{4, "ρ"}, {5, "μ"}, {6, "η"}};
    case MechanismKind::Roller: return {{5, "μ"}, {6, "η"}};
    case MechanismKind::Conveyor: return {{3, "θ"}, {4, "μ"}, {5, "η"}};
    case MechanismKind::None: break;
    }
    return {};
}

TEST(LoadParameterSet, ReadsEveryKindsTableAndSetsTheFixedTexts)
{
    for (const MechanismKind kind : kAllKinds) {
        SCOPED_TRACE(kindNumber(kind));
        const int rows = kindRowCount(kind);
        // As the expectations below show, each generated row holds the name "P<row>" ("JR" on the
        // reducer row), the value row + 0.5 and the unit "mm".
        const TestDatabase db(test::parameterTableSql(std::string(kindTable(kind)), rows, reducerInertiaRow(kind)));
        const auto loaded = loadParameterSet(db.path(), kind);
        ASSERT_TRUE(loaded);
        const ParameterSet& set = *loaded;
        ASSERT_EQ(static_cast<int>(set.size()), rows);

        const auto greek = greekNames(kind);
        for (int row = 0; row < rows; ++row) {
            const auto fixed = std::find_if(greek.begin(), greek.end(), [&](const FixedName& f) { return f.row == row; });
            const std::string databaseName = row == reducerInertiaRow(kind) ? "JR" : "P" + std::to_string(row);
            // Only rows with a fixed Greek name change their name; every other row, the reducer's
            // "JR" included, keeps the database's name.
            EXPECT_EQ(set[row].name, fixed != greek.end() ? std::string(fixed->name) : databaseName) << row;
            EXPECT_EQ(set[row].value, row + 0.5) << row;
            EXPECT_EQ(set[row].unit, "mm") << row;
            // Every covered row's description comes from kindRows, whatever the table holds.
            EXPECT_EQ(set[row].description, kindRows(kind)[row].description) << row;
        }
    }
}

TEST(LoadParameterSet, ExtraRowsKeepTheirDatabaseTexts)
{
    // Roller's table has 16 rows, so rows 16 to 19 are extra. The UPDATE gives P19's description
    // as raw bytes cast to text.
    const TestDatabase db(test::parameterTableSql("SYS_USERSET_MODE3", 20, 13)
                          + "UPDATE SYS_USERSET_MODE3 SET Desprition = CAST(X'B9F6D6E9' AS TEXT) WHERE Name = 'P19';");
    const auto loaded = loadParameterSet(db.path(), MechanismKind::Roller);
    ASSERT_TRUE(loaded);
    const ParameterSet& set = *loaded;
    ASSERT_EQ(set.size(), 20u);
    // Row 15 is Roller's last covered row, so it still takes the fixed description.
    EXPECT_EQ(set[15].description, "联轴器衔接轴惯量");
    EXPECT_EQ(set[16], (ParamRow{"P16", 16.5, "mm", "D16"}));
    EXPECT_EQ(set[18], (ParamRow{"P18", 18.5, "mm", "D18"}));
    EXPECT_EQ(set[19], (ParamRow{"P19", 19.5, "mm", "滚珠"}));
}

TEST(LoadParameterSet, FewerRowsGetOnlyTheirOwnFixedTexts)
{
    // With only 5 rows, the fixed texts reach rows 3 and 4, and no rows are added up to the kind's
    // count.
    const TestDatabase db(test::parameterTableSql("SYS_USERSET_MODE4", 5));
    const auto loaded = loadParameterSet(db.path(), MechanismKind::Conveyor);
    ASSERT_TRUE(loaded);
    const ParameterSet& set = *loaded;
    ASSERT_EQ(set.size(), 5u);
    EXPECT_EQ(set[3].name, "θ");
    EXPECT_EQ(set[3].description, "传动端滚轮上升的角度");
    EXPECT_EQ(set[4].name, "μ");
    EXPECT_EQ(set[4].description, "滑轨摩擦系数");
}

TEST(LoadParameterSet, ReadsValueCellsLikeAtof)
{
    const struct {
        const char* cell; // SQL expression
        double value;
    } cases[]{
        {"'12abc'", 12.0},   {"'abc'", 0.0},      {"NULL", 0.0},     {"''", 0.0},
        {"' 1.5e3mm'", 1500.0}, {"'-.5'", -0.5},  {"'1e'", 1.0},     {"2.25", 2.25},
        {"7", 7.0},          {"'1,5'", 1.0},      {"'inf'", 0.0},    {"'1e400'", HUGE_VAL},
    };
    // The columns have no declared type, so each cell keeps its literal's storage class (text,
    // integer, real or NULL). All of them are read like atof: NULL and '' give 0, 'inf' gives 0,
    // and '1e400' gives HUGE_VAL.
    std::string sql = "CREATE TABLE SYS_USERSET_MODE1 (Name, Value, Unit, Desprition);";
    for (const auto& c : cases)
        sql += std::string("INSERT INTO SYS_USERSET_MODE1 VALUES ('x', ") + c.cell + ", 'mm', 'd');";
    const TestDatabase db(sql);
    const auto loaded = loadParameterSet(db.path(), MechanismKind::BallScrew);
    ASSERT_TRUE(loaded);
    const ParameterSet& set = *loaded;
    ASSERT_EQ(set.size(), std::size(cases));
    for (std::size_t i = 0; i < set.size(); ++i)
        EXPECT_EQ(set[i].value, cases[i].value) << cases[i].cell;
}

TEST(LoadParameterSet, CutsLongUnitsTo79Bytes)
{
    // Units of 100 and 79 bytes test the cut to kMaxUnitBytes; a NULL unit reads as an empty text.
    const TestDatabase db("CREATE TABLE SYS_USERSET_MODE2 (Name, Value, Unit, Desprition);"
                          "INSERT INTO SYS_USERSET_MODE2 VALUES ('V', 1, '" + std::string(100, 'u') + "', 'd');"
                          "INSERT INTO SYS_USERSET_MODE2 VALUES ('S', 1, '" + std::string(79, 'w') + "', 'd');"
                          "INSERT INTO SYS_USERSET_MODE2 VALUES ('F', 1, NULL, 'd');");
    const auto loaded = loadParameterSet(db.path(), MechanismKind::RackPinion);
    ASSERT_TRUE(loaded);
    const ParameterSet& set = *loaded;
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0].unit, std::string(kMaxUnitBytes, 'u'));
    EXPECT_EQ(set[1].unit, std::string(79, 'w'));
    EXPECT_EQ(set[2].unit, "");
}

TEST(LoadParameterSet, MissingDescriptionColumnLeavesOnlyUncoveredRowsEmpty)
{
    // The table has no description column at all. The values are texts such as '18', read as 18.0.
    std::string sql = "CREATE TABLE SYS_USERSET_MODE1 (Name, Value, Unit);";
    for (int row = 0; row < 20; ++row)
        sql += "INSERT INTO SYS_USERSET_MODE1 VALUES ('P" + std::to_string(row) + "', '" + std::to_string(row)
            + "', 'mm');";
    const TestDatabase db(sql);
    const auto loaded = loadParameterSet(db.path(), MechanismKind::BallScrew);
    ASSERT_TRUE(loaded);
    const ParameterSet& set = *loaded;
    ASSERT_EQ(set.size(), 20u);
    // Rows 0 to 17 are covered by BallScrew's layout and get its descriptions; rows 18 and 19 are
    // beyond it and stay empty.
    EXPECT_EQ(set[0].description, "JR减速倍数");
    EXPECT_EQ(set[17].description, "联轴器衔接轴惯量");
    EXPECT_EQ(set[18], (ParamRow{"P18", 18.0, "mm", ""}));
    EXPECT_EQ(set[19], (ParamRow{"P19", 19.0, "mm", ""}));
}

TEST(LoadParameterSet, EachLoadReadsTheTableAfresh)
{
    const TestDatabase db(test::parameterTableSql("SYS_USERSET_MODE1", 18, 15));
    const auto first = loadParameterSet(db.path(), MechanismKind::BallScrew);
    // exec changes the file behind a const TestDatabase. The second load must see the new value,
    // so loads keep no cache between calls.
    db.exec("UPDATE SYS_USERSET_MODE1 SET Value = '9.25' WHERE Name = 'P4';");
    const auto second = loadParameterSet(db.path(), MechanismKind::BallScrew);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->size(), 18u);
    EXPECT_EQ((*first)[4].value, 4.5);
    EXPECT_EQ((*second)[4].value, 9.25);
    EXPECT_EQ((*second)[17].description, "联轴器衔接轴惯量");
}

TEST(LoadParameterSet, HeaderOnlyTableGivesAnEmptySet)
{
    // A table with no rows loads successfully as an empty set rather than failing.
    const TestDatabase db(test::parameterTableSql("SYS_USERSET_MODE2", 0));
    const auto loaded = loadParameterSet(db.path(), MechanismKind::RackPinion);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->empty());
}

TEST(LoadParameterSet, FailuresNameTheTableAndSqlitesCode)
{
    const TestDatabase db(test::parameterTableSql("SYS_USERSET_MODE1", 18, 15));
    const struct {
        std::string path;
        MechanismKind kind;
        DatabaseFailure failure;
        std::string table;
        int code;
    } cases[]{
        {db.path(), MechanismKind::Roller, DatabaseFailure::CannotRead, "SYS_USERSET_MODE3", SQLITE_ERROR},
        {db.path(), MechanismKind::None, DatabaseFailure::CannotRead, "", SQLITE_ERROR}, // no table for None
        {(db.folder() / "missing.qvt").string(), MechanismKind::BallScrew, DatabaseFailure::CannotOpen,
         "SYS_USERSET_MODE1", SQLITE_CANTOPEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kindNumber(c.kind));
        // Standard output is captured so that any text the loader printed would show up in the
        // comparison.
        testing::internal::CaptureStdout();
        const auto loaded = loadParameterSet(c.path, c.kind);
        // The core words nothing: the front ends print the failure.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().failure, c.failure);
        EXPECT_EQ(loaded.error().table, c.table);
        EXPECT_EQ(loaded.error().sqliteCode, c.code);
        EXPECT_FALSE(loaded.error().sqliteMessage.empty());
    }
}

TEST(ApplyRowTexts, IsIdempotentAndLeavesOtherRowsAlone)
{
    ParameterSet set;
    // Twenty rows exceed the largest kind (18), so every kind leaves some rows untouched. Row 13
    // is named "JR" because it is Roller's and Conveyor's reducer row, whose name must survive.
    for (int row = 0; row < 20; ++row)
        set.push_back({"P" + std::to_string(row), row * 1.0, "mm", "D" + std::to_string(row)});
    set[13].name = "JR";

    for (const MechanismKind kind : kAllKinds) {
        SCOPED_TRACE(kindNumber(kind));
        ParameterSet once = set;
        applyRowTexts(once, kind);
        ParameterSet twice = once;
        applyRowTexts(twice, kind);
        EXPECT_EQ(twice, once);
        EXPECT_EQ(once[13].name, "JR");
        for (std::size_t row = 0; row < set.size(); ++row) {
            EXPECT_EQ(once[row].value, set[row].value);
            EXPECT_EQ(once[row].unit, set[row].unit);
            // Values and units never change; rows at or past the kind's count must be equal in
            // every field.
            if (static_cast<int>(row) >= kindRowCount(kind)) {
                EXPECT_EQ(once[row], set[row]) << row;
            }
        }
    }

    ParameterSet untouched = set;
    applyRowTexts(untouched, MechanismKind::None);
    EXPECT_EQ(untouched, set);
}

TEST(ApplyRowTexts, PutsTheGreekNamesAndDescriptionsBackAfterEditing)
{
    // The parameter table's read-back loses the non-ASCII names; the fixed texts restore them.
    ParameterSet set(17, ParamRow{"?", 1.0, "mm", "?"});
    applyRowTexts(set, MechanismKind::RackPinion);
    EXPECT_EQ(set[4].name, "ρ");
    EXPECT_EQ(set[4].description, "比重");
    EXPECT_EQ(set[14].description, "减速机惯量");
    EXPECT_EQ(set[15].description, "联轴接器惯量");
    EXPECT_EQ(set[16].description, "联轴器衔接轴惯量");
    EXPECT_EQ(set[14].name, "?");
}

// The rows name the shipped default set's symbols, values and units.
TEST(ShippedSettings, DefaultSetsAreTheRowsDefaults)
{
    for (const MechanismKind kind : kAllKinds) {
        SCOPED_TRACE(kindNumber(kind));
        const auto loaded = loadParameterSet(test::shippedDatabasePath(), kind);
        ASSERT_TRUE(loaded);
        const ParameterSet& set = *loaded;
        const auto rows = kindRows(kind);
        // The shipped table has exactly the kind's row count, and every symbol, default value and
        // default unit must match kindRows exactly.
        ASSERT_EQ(set.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(set[row].name, rows[row].symbol);
            EXPECT_EQ(set[row].value, rows[row].defaultValue);
            EXPECT_EQ(set[row].unit, rows[row].defaultUnit);
        }
    }
}

// The unit editor offers the units of a row's family; the shipped defaults must be among them.
TEST(ShippedSettings, DefaultUnitsBelongToTheirRowFamilies)
{
    for (const MechanismKind kind : kAllKinds) {
        SCOPED_TRACE(kindNumber(kind));
        const auto loaded = loadParameterSet(test::shippedDatabasePath(), kind);
        ASSERT_TRUE(loaded);
        const ParameterSet& set = *loaded;
        ASSERT_GE(static_cast<int>(set.size()), kindRowCount(kind));
        for (int row = 0; row < kindRowCount(kind); ++row) {
            const UnitFamily family = kindRows(kind)[row].family;
            // These are the families whose rows accept units outside unitChoices, as the
            // acceptedUnits test shows with "kg/m^3" and "deg".
            if (family == UnitFamily::Density || family == UnitFamily::Angle)
                continue;
            const auto choices = unitChoices(family);
            EXPECT_NE(std::find(choices.begin(), choices.end(), set[row].unit), choices.end())
                << "row " << row << " unit \"" << set[row].unit << "\"";
        }
    }
}

} // namespace
} // namespace servosel
