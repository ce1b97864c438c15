// The settings database's English texts.
#include "data/DatabaseTexts.h"
#include "data/MotorCatalogue.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <set>
#include <string>

namespace servosel {
namespace {

using test::TestDatabase;

// Every text of `column` in the tables whose names match `pattern`, read straight from the file.
std::set<std::string> columnTexts(const std::string& path, const std::string& pattern, const std::string& column)
{
    // The file is opened read-only so the shipped database is never changed. EXPECT is used rather
    // than ASSERT because gtest's ASSERT macros cannot be used in a function that returns a value.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::set<std::string> tables;
    // sqlite3_exec calls the lambda once per result row, passing &tables as its first argument;
    // returning 0 lets the query go on. GLOB is case-sensitive, and its * matches any run of
    // characters.
    sqlite3_exec(
        db, ("SELECT name FROM sqlite_master WHERE type = 'table' AND name GLOB '" + pattern + "'").c_str(),
        [](void* found, int, char** cells, char**) {
            static_cast<std::set<std::string>*>(found)->insert(cells[0]);
            return 0;
        },
        &tables, nullptr);
    std::set<std::string> texts;
    for (const std::string& table : tables) {
        sqlite3_exec(
            db, ("SELECT " + column + " FROM " + table).c_str(),
            [](void* found, int, char** cells, char**) {
                // Null and empty cells show no text on screen, so they need no English and are
                // left out of the set.
                if (cells[0] != nullptr && *cells[0] != '\0')
                    static_cast<std::set<std::string>*>(found)->insert(cells[0]);
                return 0;
            },
            &texts, nullptr);
    }
    sqlite3_close(db);
    return texts;
}

TEST(DatabaseTexts, EveryTextTheShippedFileShowsHasItsEnglish)
{
    const std::string path = test::shippedDatabasePath();
    const auto english = loadEnglishDatabaseTexts(path);
    ASSERT_TRUE(english);
    // std::set::merge moves over only the texts not already present, so a text shown by several
    // tables is checked once.
    std::set<std::string> shown = columnTexts(path, "SYS_USERSET_MODE*", "description");
    shown.merge(columnTexts(path, "MSGWINDOW_TABLE_*", "description"));
    shown.merge(columnTexts(path, "SYS_DENSITY", "material"));
    // This guards against the patterns matching no table, which would make the loop below pass
    // with nothing checked.
    ASSERT_GT(shown.size(), 40u);
    for (const std::string& text : shown) {
        const auto found = english->find(text);
        ASSERT_NE(found, english->end()) << text;
        EXPECT_FALSE(found->second.empty()) << text;
    }
    // The program's own list of materials is the database's.
    for (const std::string_view material : materialNames())
        EXPECT_TRUE(english->contains(material)) << material;
    EXPECT_EQ(english->at("滚筒直径"), "Roller diameter");
    EXPECT_EQ(english->at("铜(Cu)"), "Copper (Cu)");
}

TEST(DatabaseTexts, AnOlderFileHasNoneAndADamagedOneSaysSo)
{
    // Dropping SYS_TEXT_EN stands for a file made before the English table existed; the loader
    // must treat that as an empty map, not a failure.
    const TestDatabase older(test::shippedDatabaseSql());
    older.exec("DROP TABLE SYS_TEXT_EN;");
    const auto none = loadEnglishDatabaseTexts(older.path());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // An unopenable file, unlike a missing table, is an error, and the error still names
    // SYS_TEXT_EN.
    const auto missing = loadEnglishDatabaseTexts((older.folder() / "missing.qvt").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().table, "SYS_TEXT_EN");
}

} // namespace
} // namespace servosel
