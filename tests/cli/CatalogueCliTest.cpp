/*
 * Runs the command-line program end to end through test::runCommandLine to check the user's motor
 * catalogue: CSV import, add with --set, remove and export, and how the user's motors join the
 * catalogue listing, sizing and cycle runs. Each test gets a fresh CatalogueCli fixture whose
 * temporary folder holds the user catalogue, motors.sqlite, so tests share no state. Runs within
 * one test see each other's writes only through that file. The checks cover exit status and the
 * wording on standard error, mostly Chinese; the English cases run only when translations are
 * built.
 */
#include "CliApp.h"
#include "CliRunner.h"
#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

namespace servosel::cli {
namespace {

// The ten rating columns of an import file, in the order every row below must follow.
const std::string kHeader =
    "driveModel,motorModel,power,ratedTorque,maxTorque,ratedSpeed,maxSpeed,rotorInertia,capacitorEnergy,flange\n";
// The values of SMQ-040L60-30, which the shipped ball screw's defaults suggest, under models of
// the user's.
const std::string kStrongMotor = "MY-DRIVE,MY-MOTOR,0.4,1.27,3.81,3000,6000,0.3,9,60\n";

// Holds one temporary folder per test; the user catalogue, input files and outputs all live in it
// and go with it.
class CatalogueCli : public ::testing::Test {
protected:
    // With namedCatalogue false no user catalogue is set, so the program picks its own location;
    // only the last test does that.
    test::CliRun run(std::vector<std::string> args, bool namedCatalogue = true) const
    {
        test::CliSetting setting;
        setting.userCatalogue = namedCatalogue ? std::optional(userPath()) : std::nullopt;
        return test::runCommandLine(std::move(args), setting);
    }

    // Only a path: nothing creates the file until a run stores a motor, which lets tests check
    // that a refused add left no file behind.
    std::string userPath() const { return (folder.path() / "motors.sqlite").string(); }
    // Returns the path so a file can be written in place inside an argument list.
    std::string file(const std::string& name, const std::string& bytes) const
    {
        const auto path = folder.path() / name;
        test::writeFile(path, bytes);
        return path.string();
    }
    // The user's motors as the export writes them, header and all.
    std::string exported() const { return run({"catalogue", "export"}).out; }

    test::TempFolder folder;
};

// 42 rows are the 41 shipped motors plus the imported one, which is listed last with "用户" in its
// last column while shipped rows carry "标准".
TEST_F(CatalogueCli, AnImportJoinsTheCatalogueAndTheRuns)
{
    const auto imported = run({"catalogue", "import", file("mine.csv", kHeader + kStrongMotor)});
    ASSERT_EQ(imported.status, kExitOk) << imported.err;

    const auto catalogue = run({"--format", "json", "catalogue"});
    ASSERT_EQ(catalogue.status, kExitOk) << catalogue.err;
    const auto rows = nlohmann::json::parse(catalogue.out)["rows"];
    ASSERT_EQ(rows.size(), 42u);
    EXPECT_EQ(rows[41][1], "MY-MOTOR");
    EXPECT_EQ(rows[41].back(), "用户");
    EXPECT_EQ(rows[0].back(), "标准");

    // Sizing for kind 1 with the shipped defaults must now take the user's motor into account as
    // well.
    const auto sized = run({"--format", "json", "size", "--kind", "1"});
    ASSERT_EQ(sized.status, kExitOk) << sized.err;
    const auto json = nlohmann::json::parse(sized.out);
    // The shipped defaults suggest 18 motors; the copy of one of them is the 19th.
    EXPECT_EQ(json["countText"], "建议选配组数:19");
    EXPECT_EQ(json["suggested"].back()["motorModel"], "MY-MOTOR");

    // A 300 move then a 0.5 dwell; the result lists 42 motors, so the cycle evaluates the user's
    // motor alongside every shipped one.
    const auto cycle = run({"--format", "json", "cycle", "--kind", "1", "--cycle",
                            file("cycle.json", R"({"segments": [{"move": 300}, {"dwell": 0.5}]})")});
    ASSERT_EQ(cycle.status, kExitOk) << cycle.err;
    EXPECT_EQ(nlohmann::json::parse(cycle.out)["motors"].size(), 42u);
}

// The bad file has a sound row (GOOD), a power of "x" and a copy of the motor already stored, so
// two faults are expected. The sound row must not be stored either, which the unchanged export
// proves.
TEST_F(CatalogueCli, ABadImportListsEveryFaultAndImportsNothing)
{
    ASSERT_EQ(run({"catalogue", "import", file("one.csv", kHeader + kStrongMotor)}).status, kExitOk);
    const std::string before = exported();
    const std::string bad = kHeader + "D,GOOD,1,1,2,3000,3000,1,0,60\n" + "D,BAD,x,1,2,3000,3000,1,0,60\n" + kStrongMotor;
    const auto refused = run({"catalogue", "import", file("bad.csv", bad)});
    EXPECT_EQ(refused.status, kExitUsageError);
    EXPECT_NE(refused.err.find("nothing imported, 2 faults"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("bad.csv: 第 3 行第 3 列（电机功率(kw)）：不是数字"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("bad.csv: 第 4 行第 2 列（电机型号）：这一驱动器与电机型号的组合已在电机库中"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(exported(), before);
    // A file that does not exist is a usage error as well.
    EXPECT_EQ(run({"catalogue", "import", (folder.path() / "none.csv").string()}).status, kExitUsageError);
}

// A UTF-8 file with one stray byte is refused at it, unless GBK is asked for; GBK bytes import
// as the characters they stand for; blanks around a model given with --set do not count.
TEST_F(CatalogueCli, TheEncodingIsTheFilesOrTheOneAskedFor)
{
    const std::string stray = kHeader + "D,伺服" + "\xff" + ",0.4,1.27,3.81,3000,6000,0.3,9,60\n";
    const auto refused = run({"catalogue", "import", file("stray.csv", stray)});
    EXPECT_EQ(refused.status, kExitUsageError);
    EXPECT_NE(refused.err.find("stray.csv: 第 2 行第 2 列：有不是 UTF-8 编码的字节"), std::string::npos) << refused.err;
    // An unknown encoding name is refused even for a file holding only a header.
    EXPECT_EQ(run({"catalogue", "import", "--encoding", "utf-9", file("x.csv", kHeader)}).status, kExitUsageError);

    // "伺服" in GBK.
    const std::string gbk = kHeader + "D,\xCB\xC5\xB7\xFE,0.4,1.27,3.81,3000,6000,0.3,9,60\n";
    const auto imported = run({"catalogue", "import", "--encoding", "GBK", file("gbk.csv", gbk)});
    ASSERT_EQ(imported.status, kExitOk) << imported.err;
    // Blanks and a tab around the models given with --set are trimmed, so the export shows plain D
    // and M2.
    const auto added = run({"catalogue", "add", "--set", "driveModel=  D ", "--set", "motorModel=\tM2 ", "--set",
                            "power=0.4", "--set", "ratedTorque=1.27", "--set", "maxTorque=3.81", "--set",
                            "ratedSpeed=3000", "--set", "maxSpeed=6000", "--set", "rotorInertia=0.3", "--set",
                            "capacitorEnergy=9", "--set", "flange=60"});
    ASSERT_EQ(added.status, kExitOk) << added.err;
    const std::string out = exported();
    // Export rows end in \r\n; searching with it in front anchors on a row start, so a longer
    // model merely ending in these letters cannot match.
    EXPECT_NE(out.find("\r\nD,伺服,0.4,"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\nD,M2,0.4,"), std::string::npos) << out;
}

// A number beyond a double is out of range, as every other number option says it; nothing is
// stored either way.
TEST_F(CatalogueCli, AnAddedNumberBeyondADoubleIsOutOfRangeNotNotANumber)
{
    // Overflow either way and underflow to below the smallest double all count as out of range; a
    // letter O in place of a zero is not a number. The refusal quotes the value exactly as given,
    // blanks included.
    const struct {
        const char* value;
        const char* refusal;
    } cases[] = {
        {"1e309", "the value of power is out of range: '1e309'"},
        {" -1e309 ", "the value of power is out of range: ' -1e309 '"},
        {"1e-400", "the value of power is out of range: '1e-400'"},
        {"1e3O9", "the value of power is not a number: '1e3O9'"},
    };
#ifndef SERVOSEL_CLI_TRANSLATIONS
    // The English refusals exist only in builds with translations, so the test is skipped
    // otherwise.
    GTEST_SKIP() << "the English words come with the texts built with Qt";
#endif
    test::CliSetting english;
    english.userCatalogue = userPath();
    english.language = Language::English;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto added = test::runCommandLine({"catalogue", "add", "--set", "driveModel=D", "--set", "motorModel=M",
                                                 "--set", std::string("power=") + c.value},
                                                english);
        EXPECT_TRUE(test::refusedWithOneLine(added));
        EXPECT_EQ(added.err, std::string("servosel-cli: ") + c.refusal + "\n");
    }
    // No refused add may create the user catalogue.
    EXPECT_FALSE(std::filesystem::exists(userPath()));
}

// Keys may be the field name, the column's Chinese header or a spaced English label; all three
// forms appear in one add.
TEST_F(CatalogueCli, AddRemoveAndExportToAFile)
{
    const auto added = run({"catalogue", "add", "--set", "driveModel=D", "--set", "电机型号=M", "--set", "power=0.4",
                            "--set", "Rated torque=1.27", "--set", "maxTorque=3.81", "--set", "ratedSpeed=3000",
                            "--set", "maxSpeed=6000", "--set", "rotorInertia=0.3", "--set", "capacitorEnergy=9",
                            "--set", "flange=60"});
    ASSERT_EQ(added.status, kExitOk) << added.err;
    const auto output = (folder.path() / "out.csv").string();
    ASSERT_EQ(run({"catalogue", "export", output}).status, kExitOk);
    // Thirty columns: the ten ratings, eight computed fields written as 0 for an added motor, then
    // eight constants and four curve fields left empty when not given.
    const std::string expected = "驱动器型号,电机型号,电机功率(kw),额定扭矩(N.m),最大扭矩(N.m),额定转速(rpm),"
                                 "最高转速(rpm),转子转动惯量(10^-4kg.m^2),EC电容储存能量(J),电机法兰(mm),"
                                 "Trms,TA,TD,Pr,EA,ED,EE,ER,转矩常数Kt(N.m/A),反电势常数Ke(V/krpm),线电阻R(Ω),"
                                 "线电感L(mH),极对数,热时间常数(min),额定温升(K),绝缘限值(℃),峰值曲线(rpm:N.m;…),"
                                 "峰值曲线电压(V),连续曲线(rpm:N.m;…),连续曲线电压(V)\r\n"
                                 "D,M,0.4,1.27,3.81,3000,6000,0.3,9,60,0,0,0,0,0,0,0,0,,,,,,,,,,,,\r\n";
    EXPECT_EQ(test::readFile(output), expected);
    // Exporting to a file, to standard output with no path, and to "-" must all give the same
    // bytes.
    EXPECT_EQ(exported(), expected);
    EXPECT_EQ(run({"catalogue", "export", "-"}).out, expected);

    // An add lacking the ratings is refused by the range check, which names the power column.
    const auto incomplete = run({"catalogue", "add", "--set", "driveModel=D", "--set", "motorModel=N"});
    EXPECT_EQ(incomplete.status, kExitUsageError);
    EXPECT_NE(incomplete.err.find("电机功率(kw)：必须大于 0"), std::string::npos) << incomplete.err;
    // A key matching no column is a usage error.
    EXPECT_EQ(run({"catalogue", "add", "--set", "colour=red"}).status, kExitUsageError);

    // The second removal finds nothing and fails; afterwards the listing holds no row tagged as
    // the user's.
    ASSERT_EQ(run({"catalogue", "remove", "--drive", "D", "--motor", "M"}).status, kExitOk);
    EXPECT_EQ(run({"catalogue", "remove", "--drive", "D", "--motor", "M"}).status, kExitUsageError);
    EXPECT_EQ(run({"--format", "json", "catalogue"}).out.find("\"用户\""), std::string::npos);
}

// The data sheet's values are fields like the ratings; a curve is its points in one value.
TEST_F(CatalogueCli, AddTakesTheDataSheetsValuesAndRefusesABadCurveInTheLanguageInUse)
{
    const std::vector<std::string> ratings{"catalogue", "add", "--set", "driveModel=D", "--set", "motorModel=M",
                                           "--set", "power=0.4", "--set", "ratedTorque=1.27", "--set",
                                           "maxTorque=3.81", "--set", "ratedSpeed=3000", "--set", "maxSpeed=6000",
                                           "--set", "rotorInertia=0.3", "--set", "capacitorEnergy=9", "--set",
                                           "flange=60"};
    // Appends each given assignment behind its own --set, after the ten ratings.
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = ratings;
        for (std::string& value : more) {
            args.push_back("--set");
            args.push_back(std::move(value));
        }
        return args;
    };
    // The last point has a speed but no torque, so the value is not a list of speed:torque pairs
    // and is refused in one line.
    const auto badCurve = run(with({"peakCurve=0:3.81;3000", "peakCurveVoltage=220"}));
    EXPECT_TRUE(test::refusedWithOneLine(badCurve));
    EXPECT_EQ(badCurve.err,
              "servosel-cli: peakCurve 的值“0:3.81;3000”：不是“转速:扭矩;转速:扭矩;…”形式的点列\n");
    // The speeds go 0, 3000, 2000; they must rise from point to point.
    const auto fallingCurve = run(with({"continuousCurve=0:1.27;3000:1.27;2000:1", "continuousCurveVoltage=220"}));
    EXPECT_EQ(fallingCurve.status, kExitUsageError);
    EXPECT_NE(fallingCurve.err.find("连续曲线(rpm:N.m;…)：各点的转速必须逐点增大"), std::string::npos) << fallingCurve.err;
    // Neither refused add may have created the catalogue.
    EXPECT_FALSE(std::filesystem::exists(userPath()));

    const auto added = run(with({"kt=0.5", "ke=30.2", "resistance=4.6", "inductance=9.8", "polePairs=5",
                                 "thermalTimeConstant=16", "ratedRise=60", "insulationLimit=155",
                                 "peakCurve=0:3.81;3500:3.81;6000:1.9", "peakCurveVoltage=220",
                                 "continuousCurve=0:1.27;3000:1.27;6000:0.95", "continuousCurveVoltage=220"}));
    ASSERT_EQ(added.status, kExitOk) << added.err;
    // The constants follow the computed zeros in column order, and each curve is written back in
    // the same point syntax it was given in.
    EXPECT_NE(exported().find(
                  "\r\nD,M,0.4,1.27,3.81,3000,6000,0.3,9,60,0,0,0,0,0,0,0,0,0.5,30.2,4.6,9.8,5,16,60,155,"
                  "0:3.81;3500:3.81;6000:1.9,220,0:1.27;3000:1.27;6000:0.95,220\r\n"),
              std::string::npos)
        << exported();

#ifdef SERVOSEL_CLI_TRANSLATIONS
    test::CliSetting english;
    english.userCatalogue = userPath();
    english.language = Language::English;
    // A fractional pole pair count is refused; the allowed range is whole numbers from 1 to 1000.
    const auto refused = test::runCommandLine(with({"polePairs=4.5"}), english);
    EXPECT_TRUE(test::refusedWithOneLine(refused));
    EXPECT_EQ(refused.err, "servosel-cli: the value '4.5' of polePairs: must be a whole number from 1 to 1000\n");
#endif
}

// A file that is not a database only earns a warning naming its path during sizing, but writing to
// it fails with a data error, not a usage error.
TEST_F(CatalogueCli, ADamagedUserCatalogueIsToldAndTheRunGoesOn)
{
    file("motors.sqlite", "not a database at all");
    const auto sized = run({"--format", "json", "size", "--kind", "1"});
    EXPECT_EQ(sized.status, kExitOk);
    EXPECT_NE(sized.err.find("无法读取用户电机库 " + userPath()), std::string::npos) << sized.err;
    EXPECT_EQ(nlohmann::json::parse(sized.out)["kind"], 1);
    EXPECT_EQ(run({"catalogue", "import", file("mine.csv", kHeader + kStrongMotor)}).status, kExitDataError);
}

// An export never takes the place of the program's own data, under its own name or another.
TEST_F(CatalogueCli, AnOutputOntoTheProgramsOwnDataIsRefused)
{
    ASSERT_EQ(run({"catalogue", "import", file("mine.csv", kHeader + kStrongMotor)}).status, kExitOk);
    const std::string motors = exported();
    // A copy of the shipped database under another name must still be recognised as the settings
    // database.
    const std::filesystem::path database = folder.path() / "settings.qvt";
    std::filesystem::copy_file(test::shippedDatabasePath(), database);
    const std::string link = (folder.path() / "link.csv").string();
    const std::string hardLink = (folder.path() / "hard link.csv").string();
    // A symbolic and a hard link to the user catalogue must both be recognised as that same file.
    std::filesystem::create_symlink(userPath(), link);
    std::filesystem::create_hard_link(userPath(), hardLink);

    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases{
        {{"catalogue", "export", userPath()}, "用户电机库"},
        {{"catalogue", "export", link}, "用户电机库"},
        {{"catalogue", "export", hardLink}, "用户电机库"},
        {{"catalogue", "export", database.string()}, "设置数据库"},
        {{"export", "--kind", "1", "--format", "csv", "--output", userPath()}, "用户电机库"},
        {{"export", "--kind", "1", "--format", "csv", "--output", database.string()}, "设置数据库"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        // The database and the user catalogue are named explicitly so the refusal can compare the
        // output path with both.
        std::vector<std::string> args{"--db", database.string(), "--user-catalogue", userPath()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(args, "/nonexistent", out, err), kExitUsageError);
        // The message quotes the path as given, whether a link or the file itself.
        EXPECT_EQ(err.str(), "servosel-cli: " + c.args.back() + " 是本程序自己的数据文件（" + c.named +
                                 "），不能写入导出的内容\n");
    }
    // Neither file may have been touched by any refused export.
    EXPECT_EQ(exported(), motors);
    EXPECT_EQ(test::readFile(database), test::readFile(test::shippedDatabasePath()));
}

TEST_F(CatalogueCli, WithoutTheOptionTheFileIsInTheUsersDataFolder)
{
    // The previous XDG_DATA_HOME is kept so it can be restored right after the run and later tests
    // see the environment as it was.
    const std::string previous = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const bool wasSet = std::getenv("XDG_DATA_HOME") != nullptr;
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    const auto imported = run({"catalogue", "import", file("mine.csv", kHeader + kStrongMotor)}, false);
    if (wasSet)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(imported.status, kExitOk) << imported.err;
    // The catalogue lands in the application's folder under the data home that was set.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "NORDA" / "servosel" / "motors.sqlite"));
}

} // namespace
} // namespace servosel::cli
