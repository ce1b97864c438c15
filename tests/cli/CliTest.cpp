/*
 * Tests the servosel command line as a user meets it. Each case hands an argument list to
 * runCommandLine, then checks the exit status, standard output (often parsed as JSON or CSV) and
 * standard error. Runs are compared with each other, or with the core functions called directly on
 * the shipped database (evaluateCycle, reportCsv, cycleSection), so the command line and the
 * library must give identical doubles. Temporary folders hold project, cycle and policy files.
 * Copies of the shipped database are altered to stand for damaged or older settings. Refusals are
 * checked through refusedWithOneLine, and relative names such as "x.csv" must never appear.
 */
#include "CliApp.h"
#include "CliRunner.h"
#include "CsvReader.h"
#include "cycle/BrakingResistor.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/CycleFile.h"
#include "data/NumberText.h"
#include "data/ParameterSet.h"
#include "data/ProjectFile.h"
#include "DefaultsReport.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "presentation/CycleSection.h"
#include "presentation/RunReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace servosel::cli {
namespace {

using test::refusedWithOneLine;
using test::runCommandLine;

// The counts 18, 27, 15 and 11 are the sizes of the parameter rows, inputs, results and results
// table that size emits for the ball screw. Adding or dropping a field changes them.
TEST(CliSize, JsonHoldsTheWholeRun)
{
    const auto run = runCommandLine({"--format", "json", "size", "--kind", "ball-screw"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    // "--kind ball-screw" is reported as kind 1, the same number later cases pass directly.
    EXPECT_EQ(json["kind"], 1);
    EXPECT_EQ(json["parameters"].size(), 18u);
    EXPECT_TRUE(json["completed"].get<bool>());
    EXPECT_TRUE(json["message"].is_null());
    // The count is the length of suggested itself: with five suggestions, countText is the prefix
    // followed by "5". The report's last line must repeat it.
    EXPECT_EQ(json["countText"], "建议选配组数:" + std::to_string(json["suggested"].size()));
    EXPECT_EQ(json["inputs"].size(), 27u);
    EXPECT_EQ(json["result"].size(), 15u);
    EXPECT_EQ(json["resultsTable"].size(), 11u);
    EXPECT_EQ(json["resultsTable"][2][0], "NV");
    // Row 2 of the results table is NV. Its cell is formatNumber of the full double in result, so
    // the table is a rounded view of the same figure, not a separate calculation.
    EXPECT_EQ(json["resultsTable"][2][1], formatNumber(json["result"]["NV"].get<double>()));
    EXPECT_EQ(json["report"]["lines"].back(), json["countText"]);
    ASSERT_FALSE(json["firstStage"].empty());
    // Each first-stage entry has 18 fields, motorModel among them.
    EXPECT_EQ(json["firstStage"][0].size(), 18u);
    EXPECT_TRUE(json["firstStage"][0].contains("motorModel"));
}

TEST(CliSize, SetAndUnitChangeTheRowsByNameOrIndex)
{
    // Rows are named or indexed: V=30 in cm/sec becomes 0.3 m/s in inputs. "0=2" sets row 0 by
    // index, and its 2 shows up as invRN 0.5, one over 2.
    const auto run = runCommandLine({"--format", "json", "size", "--kind", "1", "--set", "V=30", "--unit", "V=cm/sec",
                              "--set", "0=2"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    // The parameter row keeps the value and unit as typed. Only inputs holds the SI figure.
    EXPECT_EQ(json["parameters"][1]["value"], 30.0);
    EXPECT_EQ(json["parameters"][1]["unit"], "cm/sec");
    EXPECT_DOUBLE_EQ(json["inputs"]["V"].get<double>(), 0.3);
    EXPECT_DOUBLE_EQ(json["inputs"]["invRN"].get<double>(), 0.5);
}

// Every unit a row's drop-down offers, and the unit of the shipped default set where the
// drop-down has none, with a value whose SI figure is worked out by hand.
TEST(CliUnits, EveryUnitARowTakesGivesItsSiValue)
{
    // The input field differs from the row name for Greek rows and for RN: ρ is rho, μ is mu, θ is
    // theta, and RN is invRN, which holds one over the row, so 4 gives 0.25.
    const struct {
        const char* kind;
        const char* row;
        const char* input; // the field of "inputs" in the JSON output
        const char* value;
        const char* unit;
        double si;
    } cases[] = {
        {"1", "V", "V", "30", "m/min", 0.5},          // 30 m / 60 s
        {"1", "V", "V", "0.5", "m/sec", 0.5},
        {"1", "V", "V", "3000", "cm/min", 0.5},       // 30 m / 60 s
        {"1", "V", "V", "50", "cm/sec", 0.5},
        {"1", "S", "S", "275", "mm", 0.275},
        {"1", "S", "S", "27.5", "cm", 0.275},
        {"1", "F", "F", "20", "N", 20},
        {"1", "tS", "tS", "0.5", "min", 30},
        {"1", "tS", "tS", "30", "sec", 30},
        {"1", "ML", "ML", "2500", "g", 2.5},
        {"1", "ML", "ML", "2.5", "kg", 2.5},
        {"1", "JC", "JC", "2", "kg*cm^2", 0.0002},    // 1 cm² = 10⁻⁴ m²
        {"1", "JC", "JC", "0.0002", "kg*m^2", 0.0002},
        {"2", "ρ", "rho", "2700", "kg/m^3", 2700},
        {"1", "μ", "mu", "0.2", " ", 0.2},
        {"1", "RN", "invRN", "4", " ", 0.25},
        {"3", "FP", "FP", "150", "N", 150},
        {"4", "θ", "theta", "10", "°", 10},
        {"4", "θ", "theta", "10", "deg", 10},
        {"4", "WRN", "WRN", "3", " ", 3},
    };
    // A single space is the one unit a unitless row offers, so it is passed as an ordinary unit
    // text.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " in " + c.unit);
        // Both options name the same row, so the value is read in the unit given with it.
        const auto run = runCommandLine({"--format", "json", "size", "--kind", c.kind, "--set",
                                  std::string(c.row) + "=" + c.value, "--unit", std::string(c.row) + "=" + c.unit});
        ASSERT_EQ(run.status, kExitOk) << run.err;
        const auto json = run.json();
        // The comparison is exact, with no tolerance: each conversion must land on the same double
        // as the literal. For example, 3000 cm/min gives 30 m over 60 s, exactly 0.5.
        EXPECT_EQ(json["inputs"][c.input].get<double>(), c.si);
        const auto& parameters = json["parameters"];
        const auto row = std::find_if(parameters.begin(), parameters.end(),
                                      [&](const nlohmann::json& p) { return p["name"] == c.row; });
        ASSERT_NE(row, parameters.end());
        // The row echoes the unit text as given, the single space included.
        EXPECT_EQ((*row)["unit"], c.unit);
    }
}

// Any other text is refused before anything runs: read by the byte rules kept for old settings,
// "m" as a length would silently mean millimetres.
TEST(CliUnits, AUnitTheRowDoesNotTakeIsRefusedWithTheRowsUnits)
{
    // The row can be named by its index ("2=m" is reported as S). A trailing space ("mm ") is not
    // trimmed and case is not folded ("KG*M^2"). Export and sweep go through the same check before
    // any work.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"size", "--kind", "1", "--set", "S=0.275", "--unit", "S=m"},
         "the unit of S must be one of 'mm', 'cm', not 'm'"},
        {{"size", "--kind", "1", "--unit", "2=m"}, "the unit of S must be one of 'mm', 'cm', not 'm'"},
        {{"size", "--kind", "1", "--unit", "S=mm "}, "the unit of S must be one of 'mm', 'cm', not 'mm '"},
        {{"size", "--kind", "1", "--unit", "V=m/s"},
         "the unit of V must be one of 'm/min', 'm/sec', 'cm/min', 'cm/sec', not 'm/s'"},
        {{"size", "--kind", "1", "--unit", "JR=KG*M^2"},
         "the unit of JR must be one of 'kg*m^2', 'kg*cm^2', not 'KG*M^2'"},
        {{"size", "--kind", "2", "--unit", "tA=s"}, "the unit of tA must be one of 'min', 'sec', not 's'"},
        {{"size", "--kind", "3", "--unit", "F=kN"}, "the unit of F must be one of 'N', not 'kN'"},
        {{"size", "--kind", "1", "--unit", "ρ=kg/cm^3"}, "the unit of ρ must be one of 'kg/m^3', not 'kg/cm^3'"},
        {{"size", "--kind", "4", "--unit", "θ=rad"}, "the unit of θ must be one of '°', 'deg', not 'rad'"},
        {{"size", "--kind", "4", "--unit", "WRN=pcs"}, "the unit of WRN must be one of ' ', not 'pcs'"},
        {{"size", "--kind", "1", "--unit", "μ="}, "the unit of μ must be one of ' ', not ''"},
        {{"size", "--kind", "1", "--unit", "RN=mm"}, "the unit of RN must be one of ' ', not 'mm'"},
        {{"export", "--kind", "1", "--unit", "S=m", "--format", "csv", "--output", "x.csv"},
         "the unit of S must be one of 'mm', 'cm', not 'm'"},
        {{"sweep", "--kind", "1", "--vary", "S=100:200:2", "--unit", "S=m"},
         "the unit of S must be one of 'mm', 'cm', not 'm'"},
    };
#ifndef SERVOSEL_CLI_TRANSLATIONS
    // The case table is built first, but nothing is run when the English texts are absent.
    GTEST_SKIP() << "the English words come with the texts built with Qt";
#endif
    // The words as the English command line says them.
    test::CliSetting english;
    // With the English setting, each message is compared whole: the "servosel-cli: " prefix, the
    // text and one newline.
    english.language = Language::English;
    for (const auto& c : cases) {
        // The trace carries the expected message, so a failing case is identified in the output.
        SCOPED_TRACE(c.message);
        const auto run = runCommandLine(c.args, english);
        EXPECT_TRUE(refusedWithOneLine(run));
        EXPECT_EQ(run.err, "servosel-cli: " + c.message + "\n");
    }
    // x.csv is relative to the current directory. Its absence shows the export case was refused
    // before any file was opened.
    EXPECT_FALSE(std::filesystem::exists("x.csv"));
}

TEST(CliSize, GreekNamesAddressTheirRows)
{
    // The Greek letter is accepted as the row's name on the command line, while the JSON field for
    // it is spelled rho.
    const auto run = runCommandLine({"--format", "json", "size", "--kind", "rack-pinion", "--set", "ρ=2700"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.json()["inputs"]["rho"], 2700.0);
}

TEST(CliSize, NegativeConstantSpeedTimeIsReportedNotFailed)
{
    // A stroke far too short for its ramps.
    const auto run = runCommandLine({"--format", "json", "size", "--kind", "3", "--set", "S=0.000001"});
    // A stroke too short for its ramps still exits successfully: the negative tE is a result,
    // reported in JSON, not a failure.
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    EXPECT_FALSE(json["completed"].get<bool>());
    EXPECT_EQ(json["message"], "电机定转速时间计算结果为负值，请确保输入值合理！");
    // countText is empty here, unlike a completed run, where it carries the suggestion count.
    EXPECT_EQ(json["countText"], "");
    EXPECT_TRUE(json["suggested"].empty());
    EXPECT_LT(json["result"]["tE"].get<double>(), 0.0);
}

// Only ΔS, ΔP, tR and tE come before the stop: the other results are null in JSON and empty
// in the text table, never numbers of another run.
TEST(CliSize, AStoppedRunLeavesWhatItDidNotComputeEmpty)
{
    // The same four results twice: under their JSON names (dS) and under the labels of the results
    // table (ΔS).
    const std::set<std::string> computed = {"dS", "dP", "tR", "tE"};
    const std::set<std::string> computedRows = {"ΔS", "ΔP", "tR", "tE"};
    // Every kind stops on the same tiny stroke, so the rule is checked for all four mechanisms.
    for (const char* kind : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(kind);
        const auto run = runCommandLine({"--format", "json", "size", "--kind", kind, "--set", "S=0.000001"});
        ASSERT_EQ(run.status, kExitOk) << run.err;
        const auto json = run.json();
        ASSERT_FALSE(json["completed"].get<bool>());
        // A result is null exactly when it is not one of the four. A computed one that came out
        // null fails, and so does a number where nothing was computed.
        for (const auto& [name, value] : json["result"].items())
            EXPECT_EQ(value.is_null(), !computed.contains(name)) << name;
        for (const auto& row : json["resultsTable"])
            EXPECT_EQ(row[1].is_null(), !computedRows.contains(row[0].get<std::string>())) << row[0];

        const auto text = runCommandLine({"size", "--kind", kind, "--set", "S=0.000001"});
        ASSERT_EQ(text.status, kExitOk) << text.err;
        // The leading newline anchors the match at the start of a line, so "NV " inside some other
        // line is not taken.
        const auto nvLine = text.out.find("\nNV ");
        ASSERT_NE(nvLine, std::string::npos) << text.out;
        // The length is the next newline's position minus the start. For example, "\nNV " at 100
        // and the next newline at 120 give the 19 characters from 101.
        const std::string line = text.out.substr(nvLine + 1, text.out.find('\n', nvLine + 1) - nvLine - 1);
        // Not a single digit may appear in the NV line: neither a value nor a figure left over
        // from another run.
        EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << "no number in: " << line;

        // The report stops with the run: its lines up to tE, then the message.
        const std::string message = json["message"].get<std::string>();
        const auto& lines = json["report"]["lines"];
        // At least the tE line and the message must be present for the checks below to index them.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), message);
        // rfind at position 0 is a starts-with test: the line before the message must begin with "
        // tE = ".
        EXPECT_EQ(lines[lines.size() - 2].get<std::string>().rfind("  tE = ", 0), 0u);
        const auto tELine = text.out.rfind("\n  tE = ");
        ASSERT_NE(tELine, std::string::npos) << text.out;
        const auto afterTE = text.out.find('\n', tELine + 1);
        // Everything after the last tE line must be exactly the message and one newline, so
        // nothing is printed past the stop.
        EXPECT_EQ(text.out.substr(afterTE + 1), message + "\n");
    }
}

TEST(CliSize, InfinitiesAndNanPrintAsStrings)
{
    // Only a damaged settings table still brings a ratio of 0 (the command line refuses one): the
    // run stops on it, and what it computed before prints as JSON strings.
    const test::TestDatabase damaged(test::shippedDatabaseSql());
    // The change touches only this copy of the shipped SQL. The shipped database used by other
    // cases keeps its ratio.
    damaged.exec("UPDATE SYS_USERSET_MODE1 SET value = 0 WHERE name = 'RN';");
    // The database setting points this run at the damaged copy instead of the shipped file.
    const auto zeroRatio = runCommandLine({"--format", "json", "size", "--kind", "1"}, {.database = damaged.path()});
    ASSERT_EQ(zeroRatio.status, kExitOk) << zeroRatio.err;
    const auto json = zeroRatio.json();
    EXPECT_FALSE(json["completed"].get<bool>());
    EXPECT_EQ(json["message"], "参数超出范围（RN 的取值范围：> 0），无法计算！");
    // invRN is one over 0, which is +∞. JSON has no infinite number, so it is written as the
    // string "inf", and dS computed from it likewise.
    EXPECT_EQ(json["inputs"]["invRN"], "inf");
    EXPECT_EQ(json["result"]["dS"], "inf");
    EXPECT_TRUE(json["suggested"].empty());
}

// Values no machine has are refused where they are given, naming the row and its range; a
// number beyond a double is out of range, not "not a number".
TEST(CliSize, ValuesOutsideTheirRowsRangeAreUsageErrors)
{
    // The range notation in the messages follows the row's bounds: "> 0" open, "≥ 0" closed, "(0,
    // 1]" and "[-90, 90]" intervals.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"size", "--kind", "1", "--set", "RN=-1"}, "--set RN 的值 -1 超出范围（RN 的取值范围：> 0）\n"},
        {{"size", "--kind", "1", "--set", "η=1.01"}, "--set η 的值 1.01 超出范围（η 的取值范围：(0, 1]）\n"},
        {{"size", "--kind", "4", "--set", "θ=95"}, "--set θ 的值 95 超出范围（θ 的取值范围：[-90, 90]）\n"},
        {{"size", "--kind", "1", "--set", "JC=-0.1"}, "--set JC 的值 -0.1 超出范围（JC 的取值范围：≥ 0）\n"},
        {{"size", "--kind", "1", "--set", "V=1e309"}, "servosel-cli: V 的值超出范围：“1e309”\n"},
        {{"size", "--kind", "1", "--set", "V=abc"}, "servosel-cli: V 的值不是数字：“abc”\n"},
        {{"sweep", "--kind", "1", "--vary", "tA=-0.1:0.5:7"}, "--vary tA 的值 -0.1 超出范围（tA 的取值范围：> 0）\n"},
        {{"sweep", "--kind", "1", "--vary", "V=1:1e400:3"}, "TO 超出范围\n"},
    };
    // Only the tail of standard error is fixed by ends_with, so any prefix before a range message
    // is allowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto run = runCommandLine(c.args);
        EXPECT_EQ(run.status, kExitUsageError);
        // A refusal writes nothing to standard output.
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
        // The first newline must be the last character: standard error holds exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // The force may help the motion; both ends of a sweep inside the range are taken.
    EXPECT_EQ(runCommandLine({"size", "--kind", "1", "--set", "F=-5"}).status, kExitOk);
    // Three steps from 0.5 to 1 give 0.5, 0.75 and 1. The last equals the closed end of (0, 1], so
    // it passes.
    EXPECT_EQ(runCommandLine({"sweep", "--kind", "1", "--vary", "η=0.5:1:3"}).status, kExitOk);
}

TEST(CliSize, TextOutputShowsTablesCountAndReport)
{
    // The conveyor kind, asked for by name, in text output.
    const auto run = runCommandLine({"size", "--kind", "conveyor"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_NE(run.out.find("传送带运输"), std::string::npos);
    EXPECT_NE(run.out.find("建议选配组数:"), std::string::npos);
    // The report heading is matched with the spelling the report uses.
    EXPECT_NE(run.out.find("Calculation Conveytor"), std::string::npos);
    EXPECT_NE(run.out.find("°"), std::string::npos);
}

TEST(CliTables, ParamsCatalogueAndDensities)
{
    // Kind 4 has 17 parameter rows, one fewer than the ball screw, and its row 3 is θ.
    const auto params = runCommandLine({"--format", "json", "params", "--kind", "4"});
    ASSERT_EQ(params.status, kExitOk) << params.err;
    EXPECT_EQ(params.json()["parameters"].size(), 17u);
    EXPECT_EQ(params.json()["parameters"][3]["name"], "θ");

    const auto catalogue = runCommandLine({"--format", "json", "catalogue"});
    ASSERT_EQ(catalogue.status, kExitOk) << catalogue.err;
    EXPECT_EQ(catalogue.json()["columns"].size(), 18u);
    // 18 columns and 41 rows are the size of the shipped catalogue. Changing the shipped database
    // changes these counts.
    EXPECT_EQ(catalogue.json()["rows"].size(), 41u);

    const auto densities = runCommandLine({"--format", "json", "densities"});
    ASSERT_EQ(densities.status, kExitOk) << densities.err;
    EXPECT_EQ(densities.json()["rows"].size(), 16u);
    // Row 13 of the 16 density rows is titanium, with its label as stored.
    EXPECT_EQ(densities.json()["rows"][13][0], "钛(Ti)");
}

TEST(CliInertia, MassesComeBackFromTheirFormattedCells)
{
    // The figures trace as 61.6538 = π·0.05²·1·7850 to six significant digits, and 0.0770673 =
    // 61.6538·0.05²/2.
    const auto run = runCommandLine({"--format", "json", "inertia", "--shape", "1", "--mass", "1,7850,0.05"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    // masses equals exactly 61.6538, not the full double, because the mass is read back from its
    // formatted cell before the inertia is computed.
    EXPECT_EQ(json["masses"], nlohmann::json::array({61.6538}));
    EXPECT_EQ(formatNumber(json["inertia"].get<double>()), "0.0770673");
    EXPECT_EQ(json["massText"], "质量计算结果：\nm=61.6538 kg");
    // A single-body shape has no I1 field at all.
    EXPECT_FALSE(json.contains("I1"));
}

TEST(CliInertia, MassKnownGearPairUsesTheTypedMasses)
{
    // With --mass-known, the masses come from the --inertia list "1,2" rather than from the
    // density. The density is given as a densities-table label followed by its value.
    const auto run = runCommandLine({"--format", "json", "inertia", "--shape", "4", "--mass-known", "--mass",
                              "铁(Fe)7870,0.04,0.12,0.02", "--inertia", "1,2"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    // Traced with 0.04 and 0.12 as the two diameters: I1 = 0.04·1·0.04/8 = 0.0002, I2 =
    // 0.12·2·0.12/8 = 0.0036, and I = (0.0016/0.0144)·0.0036 + 0.0002 = 0.0006. The exact hex
    // comparisons also pin the order of the floating-point operations.
    EXPECT_EQ(json["masses"], nlohmann::json::array({1.0, 2.0}));
    // I1 = d1·m1·d1/8, I2 = d2·m2·d2/8, I = (d1²/d2²)·I2 + I1 in doubles, from
    // tests/sizing/expected_quantities.py, with the exact values beside them.
    EXPECT_EQ(json["I1"].get<double>(), 0x1.a36e2eb1c432dp-13);     // exact 0.0002
    EXPECT_EQ(json["I2"].get<double>(), 0x1.d7dbf487fcb92p-9);      // exact 0.0036
    EXPECT_EQ(json["inertia"].get<double>(), 0x1.3a92a30553262p-11); // exact 0.0006
    // No mass is computed when the masses are typed, so the mass text is empty.
    EXPECT_EQ(json["massText"], "");
}

TEST(CliInertia, ValuesNoBodyHasAreRefusedWithTheirRange)
{
    // A negative outer radius is refused as a one-line usage error naming R0 and its range.
    const auto negative = runCommandLine({"inertia", "--shape", "2", "--mass", "0.2,7850,-0.05"});
    EXPECT_TRUE(refusedWithOneLine(negative));
    EXPECT_NE(negative.err.find("R0 的值 -0.05 超出范围（R0 的取值范围：> 0）"), std::string::npos) << negative.err;
    // Possible values whose mass is not, an inner radius above the outer: said in the boxes, as the
    // window says it, and given as no number.
    const auto tube = runCommandLine({"--format", "json", "inertia", "--shape", "2", "--mass", "0.2,7850,0.05,0.06"});
    ASSERT_EQ(tube.status, kExitOk) << tube.err;
    const auto json = tube.json();
    // Neither figure is given as a number: both are null, and the texts explain why.
    EXPECT_TRUE(json["masses"].is_null());
    EXPECT_TRUE(json["inertia"].is_null());
    EXPECT_EQ(json["massText"], "质量计算结果：\nm 无法算出：结果不是有限的非负数，请检查输入的尺寸与密度");
    EXPECT_EQ(json["inertiaText"], "惯量计算结果：\nI 无法算出：结果不是有限的非负数，请检查输入的尺寸与密度");
}

namespace fs = std::filesystem;

// The roller's defaults with V = 20 m/min saved as a project file.
struct SavedProject {
    // path is built from folder, and members are initialised in declaration order, so folder must
    // stay declared first.
    test::TempFolder folder;
    std::string path = (folder.path() / "roller.json").string();

    // Writes the roller's stored defaults with row 1 (V) changed to 20, as the reference both runs
    // below are checked against.
    SavedProject()
    {
        Project project{MechanismKind::Roller, test::storedSet(test::shippedDatabasePath(), MechanismKind::Roller)};
        project.parameters[1].value = 20;
        // A failed save is recorded as a failure, and the test goes on with whatever file exists.
        EXPECT_TRUE(saveProjectFile(path, project));
    }
};

TEST(CliSize, ParamsFileGivesTheKindAndTheSet)
{
    const SavedProject saved;
    // The file supplies both the kind and V = 20. The --set on S is applied on top of the loaded
    // set.
    const auto fromFile = runCommandLine({"--format", "json", "size", "--params", saved.path, "--set", "S=250"});
    const auto fromDefaults =
        runCommandLine({"--format", "json", "size", "--kind", "roller", "--set", "V=20", "--set", "S=250"});
    ASSERT_EQ(fromFile.status, kExitOk) << fromFile.err;
    ASSERT_EQ(fromDefaults.status, kExitOk) << fromDefaults.err;
    EXPECT_EQ(fromFile.json()["kind"], 3);
    EXPECT_EQ(fromFile.json()["parameters"][1]["value"], 20.0);
    EXPECT_EQ(fromFile.json()["parameters"][2]["value"], 250.0);
    // Standard output must be byte-identical, so loading the file gives the same run as typing its
    // values.
    EXPECT_EQ(fromFile.out, fromDefaults.out);

    // A --kind equal to the file's kind is accepted. A different one is refused among the cases
    // below.
    const auto sameKind = runCommandLine({"--format", "json", "size", "--params", saved.path, "--kind", "3"});
    EXPECT_EQ(sameKind.status, kExitOk) << sameKind.err;
}

TEST(CliSize, UnusableParamsFileIsAUsageError)
{
    const SavedProject saved;
    const std::string damaged = (saved.folder.path() / "damaged.json").string();
    // A file whose header is valid but whose kind 9 lies outside 1 to 4.
    std::ofstream(damaged) << "{\"format\": \"servosel-project\", \"version\": 1, \"kind\": 9, \"parameters\": []}";
    const std::string missing = (saved.folder.path() / "missing.json").string();
    const std::string metres = (saved.folder.path() / "metres.json").string();
    Project inMetres{MechanismKind::Roller, test::storedSet(test::shippedDatabasePath(), MechanismKind::Roller)};
    // Row 2 (S) is saved with the unit "m", which S does not offer, so the file is damaged, not
    // merely unusual.
    inMetres.parameters[2].unit = "m";
    ASSERT_TRUE(saveProjectFile(metres, inMetres));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Messages are matched as substrings. For export and sweep only the leading words are fixed,
    // since the path or the detail follows.
    const Case cases[] = {
        {{"size", "--params", saved.path, "--kind", "1"}, "--kind 1 与项目文件不符，项目文件的机构类型是 3（滚筒装置）"},
        {{"size", "--params", damaged}, "项目文件已损坏：机构类型 9 不存在（应为 1 到 4）"},
        {{"size", "--params", missing}, "无法打开项目文件：" + missing},
        {{"size", "--params", metres}, "项目文件已损坏：第 3 行参数（S）的单位“m”不可用（可用的单位：“mm”、“cm”）"},
        {{"size"}, "请用 --kind K 给出机构类型，或用 --params FILE 给出项目文件"},
        {{"export", "--params", missing, "--format", "csv", "--output", "x.csv"}, "无法打开项目文件："},
        {{"sweep", "--params", damaged, "--vary", "V=1:2:2"}, "项目文件已损坏："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto run = runCommandLine(c.args);
        EXPECT_TRUE(refusedWithOneLine(run));
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // None of the refused export cases wrote its output file.
    EXPECT_FALSE(fs::exists("x.csv"));
}

TEST(CliExport, EachFormatWritesTheWindowsReport)
{
    test::TempFolder folder;
    // The report of the ball screw's defaults with S (row 2) = 400 mm, as the window holds it.
    const RunReportData data = test::defaultsReport(MechanismKind::BallScrew, {{2, 400}});
    // The file is read whatever the status. After a refusal nothing was written, and the result is
    // the empty string the fallback branch checks.
    const auto exportAs = [&](const std::string& format, int status = kExitOk) {
        const std::string path = (folder.path() / ("report." + format)).string();
        const auto run = runCommandLine({"export", "--kind", "1", "--set", "S=400", "--format", format, "--output", path});
        EXPECT_EQ(run.status, status) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        return test::readFile(path);
    };

    // The CSV must equal reportCsv of the same data byte for byte.
    EXPECT_EQ(exportAs("csv"), reportCsv(data));

#ifdef SERVOSEL_CLI_DOCUMENTS
    const std::string html = exportAs("html");
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    const CalculationReport lines = reportLines(data);
    // Three sampled report lines (the fourth, the twenty-third and the last) must appear in the
    // HTML.
    for (const std::string& line : {lines.lines[3], lines.lines[22], lines.lines.back()})
        EXPECT_NE(html.find(line), std::string::npos) << line;
    EXPECT_NE(html.find("电机：" + data.chartMotor.driveModel + " / " + data.chartMotor.motorModel), std::string::npos);

    const std::string pdf = exportAs("pdf");
    // The PDF must start with its header, contain a page object and end with the end-of-file
    // marker.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("/Type /Page\n"), std::string::npos);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
#else
    // Built without Qt: no pages to draw on.
    EXPECT_TRUE(exportAs("html", kExitUsageError).empty());
    EXPECT_TRUE(exportAs("pdf", kExitUsageError).empty());
#endif
}

// "-" is standard output, for every file type; no file of that name is made.
TEST(CliExport, ADashIsStandardOutput)
{
    test::TempFolder folder;
    // The working directory is moved into the temporary folder, so any file named "-" would land
    // there. The old directory is saved for restoring.
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    const RunReportData data = test::defaultsReport(MechanismKind::BallScrew, {{2, 400}});
    const auto csv = runCommandLine({"export", "--kind", "1", "--set", "S=400", "--format", "csv", "--output", "-"});
    EXPECT_EQ(csv.status, kExitOk) << csv.err;
    // With "-", the whole CSV goes to standard output, equal to reportCsv.
    EXPECT_EQ(csv.out, reportCsv(data));
#ifdef SERVOSEL_CLI_DOCUMENTS
    const auto pdf = runCommandLine({"export", "--kind", "1", "--format", "pdf", "--output", "-"});
    EXPECT_EQ(pdf.status, kExitOk) << pdf.err;
    EXPECT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
#endif
    // The folder is still empty: no file called "-" was created.
    EXPECT_TRUE(fs::is_empty(folder.path()));
    // The checks above are EXPECTs, which do not leave the test early, so the old directory is
    // always restored here.
    fs::current_path(previous);
}

TEST(CliExport, GlobalFormatBeforeTheCommandStaysTheOutputFormat)
{
    test::TempFolder folder;
    const std::string path = (folder.path() / "report.csv").string();
    // The first --format json is global. The --format csv after export is the command's own and
    // decides the file type.
    const auto run = runCommandLine({"--format", "json", "export", "--kind", "2", "--format", "csv", "--output", path});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(fs::exists(path));
}

TEST(CliExport, UnwritableOutputExitsWithOneAndLeavesNothing)
{
    test::TempFolder folder;
    // html is checked only when document support is built in.
    for (const std::string format : {"csv", "html"}) {
#ifndef SERVOSEL_CLI_DOCUMENTS
        if (format == "html")
            continue;
#endif
        // The parent folder "missing" does not exist, so opening the output fails.
        const fs::path path = folder.path() / "missing" / ("report." + format);
        const auto run = runCommandLine({"export", "--kind", "1", "--format", format, "--output", path.string()});
        // A data error, not a usage error: the arguments themselves were valid.
        EXPECT_EQ(run.status, kExitDataError) << format;
        EXPECT_NE(run.err.find("无法导出报告：" + path.string()), std::string::npos) << run.err;
    }
    // No partial report and no "missing" folder were created.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// getline drops each newline, and a final newline does not add an empty element.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

TEST(CliSweep, StepsAreEvenlySpacedAndIncludeBothEnds)
{
    // 10 to 60 in 6 steps gives a step of (60 − 10)/(6 − 1) = 10.
    const auto run = runCommandLine({"--format", "json", "sweep", "--kind", "1", "--vary", "V=10:60:6"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["vary"]["name"], "V");
    EXPECT_EQ(json["vary"]["row"], 1);
    EXPECT_EQ(json["vary"]["unit"], "m/min");
    ASSERT_EQ(json["rows"].size(), 6u);
    const double expected[] = {10, 20, 30, 40, 50, 60};
    // Interior steps are compared with a tolerance, while the ends are compared exactly.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(json["rows"][i]["value"].get<double>(), expected[i]);
    EXPECT_EQ(json["rows"][0]["value"], 10.0);
    EXPECT_EQ(json["rows"][5]["value"], 60.0);

    // A count of 1 yields only the start. The end, 60, is never reached.
    const auto single = runCommandLine({"--format", "json", "sweep", "--kind", "1", "--vary", "V=25:60:1"});
    ASSERT_EQ(single.status, kExitOk) << single.err;
    ASSERT_EQ(single.json()["rows"].size(), 1u);
    EXPECT_EQ(single.json()["rows"][0]["value"], 25.0);

    // Row 1 is V by index. From 2 down to 1 in 3 steps gives 2, 1.5 and 1.
    const auto downwards = runCommandLine({"--format", "json", "sweep", "--kind", "1", "--vary", "1=2:1:3"});
    ASSERT_EQ(downwards.status, kExitOk) << downwards.err;
    EXPECT_EQ(downwards.json()["rows"][1]["value"], 1.5);
    // The vary name keeps "1" as typed, while the row field gives the resolved index.
    EXPECT_EQ(downwards.json()["vary"]["name"], "1");
    EXPECT_EQ(downwards.json()["vary"]["row"], 1);
}

// Each step is the calculation size makes with that value.
TEST(CliSweep, EachRowIsTheRunOfItsValue)
{
    // Kind 2 with F = 40 and V at 20, 50 and 80 m/min.
    const auto sweep = runCommandLine({"--format", "json", "sweep", "--kind", "2", "--set", "F=40", "--vary", "V=20:80:3"});
    ASSERT_EQ(sweep.status, kExitOk) << sweep.err;
    const auto rows = sweep.json()["rows"];
    for (const auto& row : rows) {
        // formatRoundTrip gives text that reads back as the same double, so size sees exactly the
        // sweep's value and the exact comparisons below can hold.
        const std::string value = formatRoundTrip(row["value"].get<double>());
        SCOPED_TRACE(value);
        const auto size = runCommandLine({"--format", "json", "size", "--kind", "2", "--set", "F=40", "--set", "V=" + value});
        ASSERT_EQ(size.status, kExitOk) << size.err;
        const auto json = size.json();
        EXPECT_TRUE(row["completed"].get<bool>());
        EXPECT_EQ(row["NV"], json["result"]["NV"]);
        EXPECT_EQ(row["TL"], json["result"]["TL"]);
        EXPECT_EQ(row["JL"], json["result"]["JL"]);
        EXPECT_EQ(row["suggestions"], json["suggested"].size());
        // The first of the least power, in catalogue order.
        std::string smallest;
        // The search starts at infinity and replaces only on a strictly smaller power, so the
        // first of equal powers is kept. For powers 400, 200, 200, the second motor wins.
        double power = std::numeric_limits<double>::infinity();
        for (const auto& motor : json["suggested"]) {
            if (motor["power"].get<double>() < power) {
                power = motor["power"].get<double>();
                smallest = motor["motorModel"];
            }
        }
        EXPECT_EQ(row["smallestMotor"], smallest);
    }
}

TEST(CliSweep, StoppedStepsHaveNoQuantities)
{
    // A stroke of 1 mm is shorter than the ramps; 300 mm is not.
    const auto run = runCommandLine({"--format", "json", "sweep", "--kind", "1", "--vary", "S=1:300:2"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto rows = run.json()["rows"];
    EXPECT_FALSE(rows[0]["completed"].get<bool>());
    EXPECT_TRUE(rows[0]["NV"].is_null());
    EXPECT_TRUE(rows[0]["JL"].is_null());
    // A stopped step suggests nothing, and names no motor.
    EXPECT_EQ(rows[0]["suggestions"], 0);
    EXPECT_EQ(rows[0]["smallestMotor"], "");
    EXPECT_TRUE(rows[1]["completed"].get<bool>());
    EXPECT_TRUE(rows[1]["NV"].is_number());

    const auto text = runCommandLine({"--format", "csv", "sweep", "--kind", "1", "--vary", "S=1:300:2"});
    ASSERT_EQ(text.status, kExitOk) << text.err;
    test::CsvRecords records;
    ASSERT_TRUE(test::readCsv(text.out, records)) << text.out;
    // records[0] is the header. The first step shows its value "1" and five empty cells, even the
    // count, which JSON gives as 0.
    EXPECT_EQ(records[1], (std::vector<std::string>{"1", "", "", "", "", ""}));
}

TEST(CliSweep, TextAndCsvShowTheSameTable)
{
    // Five steps from 10 to 30 m/min: 10, 15, 20, 25 and 30.
    const auto json = runCommandLine({"--format", "json", "sweep", "--kind", "4", "--vary", "V=10:30:5"}).json();
    const auto text = runCommandLine({"sweep", "--kind", "4", "--vary", "V=10:30:5"});
    const auto csv = runCommandLine({"--format", "csv", "sweep", "--kind", "4", "--vary", "V=10:30:5"});
    ASSERT_EQ(text.status, kExitOk) << text.err;
    ASSERT_EQ(csv.status, kExitOk) << csv.err;

    const auto textLines = lines(text.out);
    // Two lines come above the five rows, and the first begins with the varied row's header.
    ASSERT_EQ(textLines.size(), 2u + 5u);
    EXPECT_EQ(textLines[0].rfind("V(m/min)", 0), 0u);

    test::CsvRecords records;
    ASSERT_TRUE(test::readCsv(csv.out, records)) << csv.out;
    ASSERT_EQ(records.size(), 6u);
    // The six CSV columns, their units written into the headers.
    EXPECT_EQ(records[0], (std::vector<std::string>{"V(m/min)", "NV(rpm)", "TL(N.m)", "JL(kg*m^2)", "建议选配组数",
                                                    "功率最小的建议电机"}));
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& row = json["rows"][i];
        const auto& record = records[i + 1];
        // CSV keeps every digit; the text table shows six.
        EXPECT_EQ(readNumber(record[0]), row["value"].get<double>());
        EXPECT_EQ(readNumber(record[1]), row["NV"].get<double>());
        EXPECT_EQ(readNumber(record[3]), row["JL"].get<double>());
        // The count is a plain integer in CSV.
        EXPECT_EQ(record[4], std::to_string(row["suggestions"].get<int>()));
        EXPECT_EQ(record[5], row["smallestMotor"]);
        // Each text row starts with the value in six significant digits followed by a space.
        EXPECT_EQ(textLines[i + 2].rfind(formatNumber(row["value"].get<double>()) + " ", 0), 0u) << textLines[i + 2];
        EXPECT_NE(textLines[i + 2].find(formatNumber(row["JL"].get<double>())), std::string::npos);
    }
}

// A lift and a lowering on the vertical ball screw, the second move at the table's speed and ramps.
constexpr std::string_view kLiftCycle = R"({"axis": {"angle": 90, "counterweight": 5},
 "segments": [{"move": 300, "speed": 20, "smoothing": 0.5, "payload": 2}, {"dwell": 0.4},
              {"move": -300}, {"dwell": 0.6}]})";

// As with SavedProject, path is built from folder, so folder stays declared first. The constructor
// writes the given cycle text, the lift cycle by default.
struct CycleFile {
    test::TempFolder folder;
    std::string path = (folder.path() / "cycle.json").string();

    explicit CycleFile(std::string_view text = kLiftCycle) { test::writeFile(path, text); }
};

// The JSON of `cycle` on the ball screw's defaults over `cycle`, with `extra` options after it.
nlohmann::json cycleJson(const CycleFile& cycle, const std::vector<std::string>& extra)
{
    // Always the ball screw's defaults. The extra options come after --cycle.
    std::vector<std::string> args{"--format", "json", "cycle", "--kind", "1", "--cycle", cycle.path};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto run = runCommandLine(args);
    EXPECT_EQ(run.status, kExitOk) << run.err;
    // On failure an empty object is returned rather than parsing the failed run's output. The
    // status expectation has already recorded the failure.
    return run.status == kExitOk ? run.json() : nlohmann::json::object();
}

TEST(CliCycle, JsonHoldsSegmentsVerdictsAndTheMotorsProfile)
{
    const CycleFile file;
    const auto run = runCommandLine({"--format", "json", "cycle", "--kind", "1", "--set", "V=30", "--cycle", file.path,
                              "--motor", "SMQ-040L60-30"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    // The field names are collected into a set, so exact key sets are compared and any added or
    // dropped field fails.
    const auto keys = [](const nlohmann::json& object) {
        std::set<std::string> names;
        for (const auto& item : object.items())
            names.insert(item.key());
        return names;
    };
    // profile is present only because --motor is given. The run without --motor at the end lacks
    // it.
    EXPECT_EQ(keys(json), (std::set<std::string>{"kind", "policy", "cycleTime", "segments", "motors", "profile",
                                                 "report"}));
    EXPECT_EQ(json["kind"], 1);

    // The same cycle through the core, on the defaults with V = 30 m/min.
    ParameterSet set = test::storedSet(test::shippedDatabasePath(), MechanismKind::BallScrew);
    // Row 1 is V, set to 30 as on the command line.
    set[1].value = 30;
    const auto loaded = loadMotorCatalogue(test::shippedDatabasePath());
    ASSERT_TRUE(loaded);
    const MotorList& catalogue = *loaded;
    // The core evaluation uses the default MarginPolicy, matching a command line without policy
    // options.
    const auto evaluated = evaluateCycle(MechanismKind::BallScrew, set,
                                         *cycleFromJson(kLiftCycle, MechanismKind::BallScrew), catalogue, MarginPolicy{});
    ASSERT_TRUE(evaluated);
    const CycleEvaluation& evaluation = *evaluated;
    // Resistors are sized with the default policy's resistorFactor.
    const auto resistors = brakingResistors(evaluation.plan, catalogue, test::storedDrives(test::shippedDatabasePath()),
                                            MarginPolicy{}.resistorFactor);
    // Exact equality: the command line and the core must produce identical doubles.
    EXPECT_EQ(json["cycleTime"], evaluation.plan.cycleTime);

    ASSERT_EQ(json["segments"].size(), 4u);
    // Segment 2 is the -300 move, the lowering.
    const auto& lowering = json["segments"][2];
    EXPECT_EQ(keys(lowering), (std::set<std::string>{"type", "start", "duration", "distance", "peakSpeed",
                                                     "triangular", "loadInertia", "staticTorque"}));
    EXPECT_EQ(lowering["type"], "move");
    EXPECT_EQ(json["segments"][3]["type"], "dwell");
    EXPECT_EQ(lowering["distance"], -300.0);
    EXPECT_EQ(lowering["peakSpeed"], evaluation.plan.segments[2].peakSpeed);
    // 30 m/min is 30000 mm/min. Over a 10 mm pitch that is 3000 rpm, negative on the way down, and
    // −2999 lies just inside −3000.
    EXPECT_LT(lowering["peakSpeed"].get<double>(), -2999.0) << "30 m/min on a 10 mm pitch, downwards";
    EXPECT_EQ(lowering["staticTorque"], evaluation.plan.segments[2].staticTorque);

    // One entry per catalogue motor, in catalogue order, indexed against evaluation.motors.
    ASSERT_EQ(json["motors"].size(), catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& motor = json["motors"][i];
        const MotorVerdict& verdict = evaluation.motors[i];
        EXPECT_EQ(keys(motor), (std::set<std::string>{"driveModel", "motorModel", "Trms", "peakTorque",
                                                      "peakTorqueSpeed", "maxSpeed", "inertiaRatio", "regenEnergy",
                                                      "resistorEnergy", "regenPower", "shares", "margin", "pass",
                                                      "failures", "resistor", "envelope", "envelopeBasis",
                                                      "continuous", "current", "thermal"}));
        EXPECT_EQ(motor["motorModel"], catalogue[i].motorModel);
        // The shipped motors have their constants and their drives' currents: every check is there.
        EXPECT_EQ(keys(motor["shares"]),
                  (std::set<std::string>{"rms", "peak", "speed", "inertia", "envelope", "continuous", "driveCurrent",
                                         "driveRms", "driveOverload", "thermal"}));
        EXPECT_EQ(motor["envelopeBasis"], "constants");
        const MachineShares& machine = verdict.machine;
        // An infinite envelope share is written as null in this field.
        if (std::isinf(machine.envelope.share))
            EXPECT_TRUE(motor["envelope"].is_null());
        else
            EXPECT_EQ(motor["envelope"], machine.envelope.share);
        EXPECT_EQ(motor["continuous"], machine.continuous.share);
        // Both optionals are dereferenced just below, so their absence must stop this motor's
        // checks.
        ASSERT_TRUE(machine.current && machine.thermal);
        EXPECT_EQ(motor["current"], (nlohmann::json{{"peak", machine.current->peakCurrent},
                                                    {"rms", machine.current->rmsCurrent}}));
        EXPECT_EQ(motor["thermal"], (nlohmann::json{{"peakTemperature", machine.thermal->peakTemperature},
                                                    {"cyclesToSteady", machine.thermal->cyclesToSteady}}));
        EXPECT_EQ(motor["Trms"], verdict.Trms);
        EXPECT_EQ(motor["regenPower"], verdict.regenPower);
        EXPECT_EQ(motor["shares"]["rms"], verdict.shares.rms);
        EXPECT_EQ(motor["margin"], verdict.margin);
        EXPECT_EQ(motor["pass"], verdict.passes());
        EXPECT_EQ(motor["failures"].size(), verdict.failures.size());
        // Every drive of the shipped catalogue is described.
        ASSERT_TRUE(resistors[i]);
        EXPECT_EQ(motor["resistor"]["needed"], resistors[i]->need == ResistorNeed::External);
        EXPECT_EQ(motor["resistor"]["averagePower"], resistors[i]->averagePower);
        EXPECT_EQ(motor["resistor"]["peakPower"], resistors[i]->peakPower);
    }
    // The first motor's first failed check is rms.
    EXPECT_EQ(json["motors"][0]["failures"][0], "rms") << "the smallest motor cannot lift the load";

    const auto& profile = json["profile"];
    EXPECT_EQ(keys(profile), (std::set<std::string>{"t", "speed", "torque"}));
    EXPECT_EQ(profile["t"].size(), profile["speed"].size());
    EXPECT_EQ(profile["t"].size(), profile["torque"].size());
    // The profile's last time point is the cycle time itself.
    EXPECT_EQ(profile["t"].back(), evaluation.plan.cycleTime);

    // The written-out calculation ends with the chosen motor's torques.
    const auto& lines = json["report"]["lines"];
    // The heading line of the chosen motor's section in the written-out calculation.
    const auto motorAt = std::find(lines.begin(), lines.end(), "3. 电机 SMQ-040L60-30 在整个循环中的扭矩");
    ASSERT_NE(motorAt, lines.end());
    // The motor's position in the catalogue, taken as the distance from begin to the match,
    // indexes its verdict.
    const auto motorIndex = static_cast<std::size_t>(
        std::find_if(catalogue.begin(), catalogue.end(), [](const MotorRecord& m) { return m.motorModel == "SMQ-040L60-30"; }) -
        catalogue.begin());
    // The third line after the heading is the Trms line, with the verdict's Trms in six
    // significant digits.
    EXPECT_EQ(*(motorAt + 3), "  Trms = √( ∫T^2 dt / 循环时间 ) = " + formatNumber(evaluation.motors[motorIndex].Trms) + "(N.m)");

    const auto withoutMotor = runCommandLine({"--format", "json", "cycle", "--kind", "1", "--cycle", file.path});
    ASSERT_EQ(withoutMotor.status, kExitOk) << withoutMotor.err;
    EXPECT_FALSE(withoutMotor.json().contains("profile"));
}

TEST(CliCycle, TextAndCsvShowTheVerdictsOrTheProfile)
{
    const CycleFile file;
    // Without --motor, this JSON supplies the per-motor figures the CSV rows are checked against.
    const auto json = runCommandLine({"--format", "json", "cycle", "--kind", "2", "--cycle", file.path}).json();
    const auto text = runCommandLine({"cycle", "--kind", "2", "--cycle", file.path, "--motor", "SMQ-100L80-30"});
    ASSERT_EQ(text.status, kExitOk) << text.err;
    // Text output begins with the kind's name on its own line.
    EXPECT_EQ(text.out.rfind("齿条传动\n", 0), 0u);
    EXPECT_NE(text.out.find("循环时间(s): " + formatNumber(json["cycleTime"].get<double>())), std::string::npos);
    EXPECT_NE(text.out.find("电机：SVD2-10A / SMQ-100L80-30"), std::string::npos);
    EXPECT_NE(text.out.find("\n------------工作循环\tDuty Cycle------------\n"), std::string::npos);
    EXPECT_NE(text.out.find("\n3. 电机 SMQ-100L80-30 在整个循环中的扭矩\n"), std::string::npos);

    const auto csv = runCommandLine({"--format", "csv", "cycle", "--kind", "2", "--cycle", file.path});
    ASSERT_EQ(csv.status, kExitOk) << csv.err;
    test::CsvRecords records;
    ASSERT_TRUE(test::readCsv(csv.out, records)) << csv.out;
    // One header record and one record per catalogue motor.
    ASSERT_EQ(records.size(), 1 + json["motors"].size());
    EXPECT_EQ(records[0].front(), "驱动器型号");
    EXPECT_EQ(records[0].back(), "结果");
    for (std::size_t i = 0; i < json["motors"].size(); ++i) {
        SCOPED_TRACE(i);
        const auto& motor = json["motors"][i];
        EXPECT_EQ(records[i + 1][1], motor["motorModel"]);
        EXPECT_EQ(readNumber(records[i + 1][2]), motor["Trms"].get<double>()) << "CSV keeps every digit";
        std::string failures;
        for (const auto& check : motor["failures"])
            failures += (failures.empty() ? "" : ",") + check.get<std::string>();
        EXPECT_EQ(records[i + 1].back(), motor["pass"].get<bool>() ? "通过" : failures);
    }

    // Giving --motor switches the CSV from verdicts to the motor's profile.
    const auto profile = runCommandLine({"--format", "csv", "cycle", "--kind", "2", "--cycle", file.path, "--motor",
                                  "SMQ-100L80-30"});
    ASSERT_EQ(profile.status, kExitOk) << profile.err;
    ASSERT_TRUE(test::readCsv(profile.out, records)) << profile.out;
    EXPECT_EQ(records[0], (std::vector<std::string>{"t(s)", "转速(rpm)", "扭矩(N.m)"}));
    // The last profile row's time is the cycle time, in round-trip form.
    EXPECT_EQ(records.back()[0], formatRoundTrip(json["cycleTime"].get<double>()));
}

TEST(CliCycle, BadCycleIsAUsageErrorNamingThePlace)
{
    // segments[2] counts from 0: the third segment has the zero acceleration.
    const CycleFile accelZero(R"({"segments": [{"move": 300}, {"move": -300}, {"move": 10, "accel": 0}]})");
    const CycleFile good;
    const std::string missing = (good.folder.path() / "missing.json").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message names the file and the JSON path of the fault. tA=20000 pushes the first move's
    // acceleration outside the bounds the message names, and the roller refuses an axis angle.
    const Case cases[] = {
        {{"cycle", "--kind", "1", "--cycle", accelZero.path},
         accelZero.path + ": segments[2].accel：必须大于 0"},
        {{"cycle", "--kind", "1", "--cycle", missing}, missing + "：无法读取（文件或文件夹不存在）"},
        {{"cycle", "--kind", "roller", "--cycle", good.path},
         good.path + ": axis.angle：只用于滚珠丝杠和齿轮齿条"},
        {{"cycle", "--kind", "1", "--set", "tA=20000", "--cycle", good.path},
         good.path + ": segments[0].accel：必须在 1e-06 到 10000 之间（取自参数表的 tA）"},
        {{"cycle", "--kind", "1", "--cycle", good.path, "--motor", "SMQ-999"}, "未知的电机“SMQ-999”"},
        {{"cycle", "--kind", "1"}, "请用 --cycle FILE 给出工作循环，或用 --params FILE 给出含工作循环的项目文件"},
        {{"export", "--kind", "1", "--set", "tA=20000", "--cycle", good.path, "--format", "csv", "--output", "x.csv"},
         good.path + ": segments[0].accel：必须在 1e-06 到 10000 之间（取自参数表的 tA）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto run = runCommandLine(c.args);
        EXPECT_TRUE(refusedWithOneLine(run));
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// The ball screw's defaults saved with a cycle, as the window's "保存" writes them.
struct ProjectWithCycle {
    test::TempFolder folder;
    std::string path = (folder.path() / "lift.json").string();

    // The cycle text is stored in the project, and the project is saved as a file.
    explicit ProjectWithCycle(std::string_view cycle = kLiftCycle)
    {
        Project project{MechanismKind::BallScrew,
                        test::storedSet(test::shippedDatabasePath(), MechanismKind::BallScrew)};
        project.cycle = std::string(cycle);
        EXPECT_TRUE(saveProjectFile(path, project));
    }
};

TEST(CliCycle, AProjectsCycleServesWhenNoCycleFileIsGiven)
{
    const ProjectWithCycle project;
    const CycleFile file;
    // The project supplies the kind, so no --kind is given.
    const auto fromProject = runCommandLine({"--format", "json", "cycle", "--params", project.path});
    const auto fromFile = runCommandLine({"--format", "json", "cycle", "--kind", "1", "--cycle", file.path});
    ASSERT_EQ(fromProject.status, kExitOk) << fromProject.err;
    // A cycle from the project and the same cycle from a file give byte-identical output.
    EXPECT_EQ(fromProject.out, fromFile.out);

    const CycleFile level(R"({"segments": [{"move": 100}, {"dwell": 1}]})");
    // --cycle is given along with a project that holds a cycle.
    const auto overridden = runCommandLine({"--format", "json", "cycle", "--params", project.path, "--cycle", level.path});
    const auto levelOnly = runCommandLine({"--format", "json", "cycle", "--kind", "1", "--cycle", level.path});
    ASSERT_EQ(overridden.status, kExitOk) << overridden.err;
    EXPECT_EQ(overridden.out, levelOnly.out) << "--cycle takes the place of the project's";
    EXPECT_NE(overridden.out, fromProject.out);
}

TEST(CliCycle, AProjectsBadCycleIsNamedFromTheTopOfTheProjectFile)
{
    const ProjectWithCycle good;
    // A project whose cycle has a negative dwell.
    const ProjectWithCycle negativeDwell(R"({"segments": [{"move": 300}, {"dwell": -1}]})");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Paths inside a project are prefixed with "cycle." because the cycle sits under that key of
    // the project file.
    const Case cases[] = {
        {{"cycle", "--params", negativeDwell.path},
         negativeDwell.path + ": cycle.segments[1].dwell：必须大于或等于 0"},
        // The file is unusable for every command, as the window will not open it.
        {{"size", "--params", negativeDwell.path}, negativeDwell.path + ": cycle.segments[1].dwell：必须大于或等于 0"},
        {{"cycle", "--params", good.path, "--set", "tA=20000"},
         good.path + ": cycle.segments[0].accel：必须在 1e-06 到 10000 之间（取自参数表的 tA）"},
        {{"export", "--params", good.path, "--set", "tA=20000", "--format", "csv", "--output", "x.csv"},
         good.path + ": cycle.segments[0].accel：必须在 1e-06 到 10000 之间（取自参数表的 tA）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto run = runCommandLine(c.args);
        EXPECT_TRUE(refusedWithOneLine(run));
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // No export case wrote x.csv.
    EXPECT_FALSE(fs::exists("x.csv"));
}

// The policy: the defaults, else the project's, replaced by --policy, then each --margin.
TEST(CliPolicy, CycleAndSizeJudgeByThePolicyGiven)
{
    const CycleFile cycle;
    test::TempFolder folder;
    const std::string policyPath = (folder.path() / "policy.json").string();
    // The policy file sets rms to 60 and ambient to 50.
    test::writeFile(policyPath, R"({"rms": 60, "ambient": 50})");
    Project project{MechanismKind::BallScrew, test::storedSet(test::shippedDatabasePath(), MechanismKind::BallScrew)};
    project.cycle = std::string(kLiftCycle);
    // The project's own policy sets only peak, to 70.
    project.policy = R"({"peak": 70})";
    const std::string projectPath = (folder.path() / "lift.json").string();
    ASSERT_TRUE(saveProjectFile(projectPath, project));

    const auto plain = cycleJson(cycle, {});
    // The defaults as the command line reports them without any policy option.
    EXPECT_EQ(plain["policy"], (nlohmann::json{{"rms", 80.0}, {"peak", 80.0}, {"speed", 100.0}, {"inertia", 15.0},
                                               {"ambient", 40.0}, {"resistorFactor", 2.0}, {"supply", 220.0},
                                               {"thermalMargin", 10.0}}));
    const auto fromFile = cycleJson(cycle, {"--policy", policyPath});
    EXPECT_EQ(fromFile["policy"]["rms"], 60.0);
    EXPECT_EQ(fromFile["policy"]["ambient"], 50.0);
    // --margin is applied after --policy: rms 90 replaces 60, and ambient 50 from the file
    // survives.
    const auto margins = cycleJson(cycle, {"--policy", policyPath, "--margin", "rms=90", "--margin", "inertia=5"});
    EXPECT_EQ(margins["policy"]["rms"], 90.0);
    EXPECT_EQ(margins["policy"]["ambient"], 50.0);
    EXPECT_EQ(margins["policy"]["inertia"], 5.0);

    // The same figures, judged anew: 60 % of 90 % of the rated torque is 0.54 of it, against 0.8.
    for (std::size_t i = 0; i < plain["motors"].size(); ++i) {
        SCOPED_TRACE(i);
        const auto& before = plain["motors"][i];
        const auto& after = fromFile["motors"][i];
        EXPECT_EQ(after["Trms"], before["Trms"]);
        // The allowed rms torque falls from 0.8 to 0.54 of rated, so each share grows by 0.8/0.54
        // ≈ 1.481. The tolerance is relative to the share.
        EXPECT_NEAR(after["shares"]["rms"].get<double>(), before["shares"]["rms"].get<double>() * 0.8 / 0.54,
                    1e-12 * after["shares"]["rms"].get<double>());
        // The margin is the largest share of every check, the motor's and drive's as machines too.
        double worst = 0;
        for (const auto& item : after["shares"].items())
            worst = std::max(worst, item.value() == "inf" ? HUGE_VAL : item.value().get<double>());
        EXPECT_EQ(after["margin"], std::isinf(worst) ? nlohmann::json("inf") : nlohmann::json(worst));
        // A motor passes when its largest share is at most 1.
        EXPECT_EQ(after["pass"], worst <= 1.0);
    }

    const auto projectRun = runCommandLine({"--format", "json", "cycle", "--params", projectPath, "--margin", "speed=90"});
    ASSERT_EQ(projectRun.status, kExitOk) << projectRun.err;
    EXPECT_EQ(projectRun.json()["policy"]["peak"], 70.0) << "the project's policy";
    // A --margin applies on top of the project's policy.
    EXPECT_EQ(projectRun.json()["policy"]["speed"], 90.0);
    const auto replaced = runCommandLine({"--format", "json", "cycle", "--params", projectPath, "--policy", policyPath});
    ASSERT_EQ(replaced.status, kExitOk) << replaced.err;
    // --policy replaces the project's policy whole, so peak returns to the default 80, which the
    // file does not set.
    EXPECT_EQ(replaced.json()["policy"]["peak"], 80.0) << "--policy takes the place of the project's";

    const auto size = runCommandLine({"--format", "json", "size", "--kind", "1", "--margin", "rms=50"});
    ASSERT_EQ(size.status, kExitOk) << size.err;
    const auto json = size.json();
    EXPECT_EQ(json["policy"]["rms"], 50.0);
    // suggestedMargins runs parallel to suggested, one entry per motor in the same order.
    ASSERT_EQ(json["suggestedMargins"].size(), json["suggested"].size());
    for (std::size_t i = 0; i < json["suggested"].size(); ++i) {
        const auto& motor = json["suggested"][i];
        const auto& margin = json["suggestedMargins"][i];
        EXPECT_EQ(margin["motorModel"], motor["motorModel"]);
        EXPECT_NEAR(margin["shares"]["rms"].get<double>(),
                    motor["Trms"].get<double>() / (0.5 * motor["ratedTorque"].get<double>()), 1e-12);
    }
}

// A lower supply lowers every envelope above its knee and never raises one. Moving at 29.5 m/min
// on the 10 mm pitch (2950 rpm), the SMQ-700M180-20 reaches its top speed with room at 220 V, and
// at 200 V its back-EMF leaves too little voltage for the torque of the ramp's end: it fails on
// its envelope, and on nothing else; --supply 200 and --margin supply=200 say the same.
TEST(CliPolicy, ALowerSupplyFailsAMotorThatPassesAt220Volts)
{
    const CycleFile cycle(R"({"segments": [{"move": 300, "speed": 29.5}, {"dwell": 0.3},
                                           {"move": -300, "speed": 29.5}, {"dwell": 0.3}]})");
    const auto mains = cycleJson(cycle, {});
    // --supply sets the policy's supply directly.
    const auto low = cycleJson(cycle, {"--supply", "200"});
    EXPECT_EQ(low["policy"]["supply"], 200.0);
    // --supply 200 and --margin supply=200 give identical verdicts for every motor.
    EXPECT_EQ(cycleJson(cycle, {"--margin", "supply=200"})["motors"], low["motors"]);
    ASSERT_EQ(mains["motors"].size(), low["motors"].size());
    bool found = false;
    for (std::size_t i = 0; i < mains["motors"].size(); ++i) {
        const auto& before = mains["motors"][i];
        const auto& after = low["motors"][i];
        SCOPED_TRACE(before["motorModel"].get<std::string>());
        // No motor that fails at 220 V passes at 200 V.
        EXPECT_FALSE(after["pass"].get<bool>() && !before["pass"].get<bool>()) << "a lower supply never helps";
        if (before["motorModel"] == "SMQ-700M180-20") {
            found = true;
            EXPECT_TRUE(before["pass"].get<bool>());
            EXPECT_LT(before["envelope"].get<double>(), 1.0);
            // The envelope is the only failed check at 200 V.
            EXPECT_EQ(after["failures"], nlohmann::json::array({"envelope"}));
            EXPECT_GT(after["envelope"].get<double>(), 1.0);
        }
    }
    EXPECT_TRUE(found);
}

TEST(CliPolicy, ABadPolicyIsAUsageErrorNamingThePlace)
{
    const CycleFile cycle;
    test::TempFolder folder;
    const std::string policyPath = (folder.path() / "policy.json").string();
    // A peak of 180 exceeds the allowed 100.
    test::writeFile(policyPath, R"({"rms": 80, "peak": 180})");
    const std::string missing = (folder.path() / "none.json").string();
    Project project{MechanismKind::BallScrew, test::storedSet(test::shippedDatabasePath(), MechanismKind::BallScrew)};
    // An ambient of 90 exceeds the allowed 80, and the message names it under "policy." in the
    // project.
    project.policy = R"({"ambient": 90})";
    const std::string projectPath = (folder.path() / "hot.json").string();
    ASSERT_TRUE(saveProjectFile(projectPath, project));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"cycle", "--kind", "1", "--cycle", cycle.path, "--margin", "rms=0"},
         "--margin rms：必须大于 0 且不大于 100"},
        {{"size", "--kind", "1", "--margin", "peak=lots"}, "--margin peak：必须是数字"},
        {{"size", "--kind", "1", "--margin", "torque=3"}, "--margin torque：未知的键"},
        {{"size", "--kind", "1", "--margin", "resistorFactor"}, "--margin resistorFactor：应写作 NAME=VALUE"},
        {{"cycle", "--kind", "1", "--cycle", cycle.path, "--policy", policyPath},
         policyPath + ": peak：必须大于 0 且不大于 100"},
        {{"size", "--kind", "1", "--policy", missing}, missing + "：无法读取（文件或文件夹不存在）"},
        {{"size", "--params", projectPath}, projectPath + ": policy.ambient：必须大于或等于 -20 且不大于 80"},
        {{"export", "--kind", "1", "--margin", "speed=0", "--format", "csv", "--output", "x.csv"},
         "--margin speed：必须大于 0 且不大于 100"},
        {{"cycle", "--kind", "1", "--cycle", cycle.path, "--supply", "0"}, "--supply：必须大于 0 且不大于 690"},
        {{"optimize", "--kind", "1", "--supply", "mains"}, "--supply：必须是数字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto run = runCommandLine(c.args);
        EXPECT_TRUE(refusedWithOneLine(run));
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists("x.csv"));
}

TEST(CliExport, ACycleAddsItsSectionFromAFileOrTheProject)
{
    test::TempFolder folder;
    const CycleFile file;
    const ProjectWithCycle project;
    // Builds "export", the given source options, then --format and --output. The source is taken
    // by value, so the inserts touch only the copy.
    const auto exportWith = [&](std::vector<std::string> source, const std::string& format) {
        const std::string path = (folder.path() / ("report." + format)).string();
        source.insert(source.begin(), "export");
        for (const std::string& option : {std::string("--format"), format, std::string("--output"), path})
            source.push_back(option);
        const auto run = runCommandLine(source);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        return test::readFile(path);
    };

    // The report of the defaults, with the section the window files for the same cycle.
    RunReportData expected = test::defaultsReport(MechanismKind::BallScrew);
    const auto catalogue = loadMotorCatalogue(test::shippedDatabasePath());
    ASSERT_TRUE(catalogue);
    // Uses the same catalogue, drives and default policy as the command line.
    expected.cycle = cycleSection(MechanismKind::BallScrew, expected.parameters,
                                  *cycleFromJson(kLiftCycle, MechanismKind::BallScrew), *catalogue,
                                  test::storedDrives(test::shippedDatabasePath()), MarginPolicy{});
    ASSERT_TRUE(expected.cycle->evaluated);
    // A cycle file and a project holding the same cycle give the same CSV as the expected data.
    EXPECT_EQ(exportWith({"--kind", "1", "--cycle", file.path}, "csv"), reportCsv(expected));
    EXPECT_EQ(exportWith({"--params", project.path}, "csv"), reportCsv(expected));

#ifdef SERVOSEL_CLI_DOCUMENTS
    const std::string plain = exportWith({"--kind", "1"}, "html");
    const std::string withCycle = exportWith({"--kind", "1", "--cycle", file.path}, "html");
    // Without a cycle, the HTML has no cycle heading. With one, it has.
    EXPECT_EQ(plain.find(">工作循环</h2>"), std::string::npos);
    EXPECT_NE(withCycle.find(">工作循环</h2>"), std::string::npos);
    // Counts "<img" occurrences, searching again from one past each match so every one is counted
    // once.
    const auto images = [](const std::string& html) {
        std::size_t found = 0;
        for (auto at = html.find("<img"); at != std::string::npos; at = html.find("<img", at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(images(withCycle), images(plain) + 3) << "the cycle's speed and torque, torque-speed and winding charts";
    EXPECT_NE(withCycle.find("电机：" + expected.cycle->chartMotor.driveModel + " / " +
                             expected.cycle->chartMotor.motorModel),
              std::string::npos);
#endif
}

// One argument list and the exit status its refusal must carry.
struct BadInput {
    std::vector<std::string> args;
    int status;
};

class CliErrors : public testing::TestWithParam<BadInput> {};

TEST_P(CliErrors, OneLineOnStandardErrorAndTheStatus)
{
    const auto run = runCommandLine(GetParam().args);
    EXPECT_TRUE(refusedWithOneLine(run, GetParam().status));
}

// CSV is refused for size and catalogue. export is refused with json as its format, without
// --output, or without --format. sweep is refused without --vary.
INSTANTIATE_TEST_SUITE_P(
    Usage, CliErrors,
    testing::Values(BadInput{{"frobnicate"}, kExitUsageError}, BadInput{{"size"}, kExitUsageError},
                    BadInput{{"size", "--kind", "5"}, kExitUsageError},
                    BadInput{{"size", "--kind", "1", "--set", "XYZ=1"}, kExitUsageError},
                    BadInput{{"size", "--kind", "1", "--set", "V=abc"}, kExitUsageError},
                    BadInput{{"size", "--kind", "1", "--set", "V=1e"}, kExitUsageError},
                    BadInput{{"size", "--kind", "1", "--set", "V=inf"}, kExitUsageError},
                    BadInput{{"size", "--kind", "1", "--set", "V"}, kExitUsageError},
                    BadInput{{"size", "--kind", "1", "--set", "99=1"}, kExitUsageError},
                    BadInput{{"size", "--kind", "1", "--bogus"}, kExitUsageError},
                    BadInput{{"--format", "xml", "catalogue"}, kExitUsageError},
                    BadInput{{"inertia", "--shape", "8"}, kExitUsageError},
                    BadInput{{"inertia", "--shape", "3", "--mass", "1"}, kExitUsageError},
                    BadInput{{"inertia", "--shape", "1", "--mass", "1,x,3"}, kExitUsageError},
                    BadInput{{"--format", "csv", "size", "--kind", "1"}, kExitUsageError},
                    BadInput{{"--format", "csv", "catalogue"}, kExitUsageError},
                    BadInput{{"export", "--kind", "1", "--format", "json", "--output", "x"}, kExitUsageError},
                    BadInput{{"export", "--kind", "1", "--format", "pdf"}, kExitUsageError},
                    BadInput{{"export", "--kind", "1", "--output", "x"}, kExitUsageError},
                    BadInput{{"sweep", "--kind", "1"}, kExitUsageError}));

class CliBadVary : public testing::TestWithParam<const char*> {};

TEST_P(CliBadVary, IsAUsageError)
{
    const auto run = runCommandLine({"sweep", "--kind", "1", "--vary", GetParam()});
    EXPECT_TRUE(refusedWithOneLine(run));
}

// Refused forms: a missing part, a count of 0, negative or fractional, 1000001, a count too large
// for an integer, infinite or non-numeric ends, and an unknown row name or index.
INSTANTIATE_TEST_SUITE_P(Forms, CliBadVary,
                         testing::Values("V", "V=", "=1:2:3", "V=1:2", "V=1:2:3:4", "V=1:2:0", "V=1:2:-1",
                                         "V=1:2:1.5", "V=1:2:x", "V=1:2:", "V=a:2:3", "V=1:inf:3", "V=:2:3",
                                         "V=1:2:1000001", "V=1:2:99999999999999999999", "XYZ=1:2:3", "99=1:2:3"));

TEST(CliErrors, UnreadableDatabaseExitsWithOne)
{
    test::TempFolder folder;
    const auto missing = (folder.path() / "missing.qvt").string();
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"params", "--kind", "1"},
             {"size", "--kind", "2"},
             {"catalogue"},
             {"densities"},
             {"reducers"},
             {"drives"},
             {"inertia", "--shape", "2"},
             {"sweep", "--kind", "1", "--vary", "V=1:2:3"},
             {"export", "--kind", "3", "--format", "csv", "--output", "x.csv"},
             {"cycle", "--kind", "1", "--cycle", "x.json"}}) {
        // CaptureStdout takes the process's real standard output, apart from run.out, so stray
        // console prints are caught too.
        testing::internal::CaptureStdout();
        const auto run = runCommandLine(args, {.database = missing});
        // The first table it cannot read stops it with one line on standard error; the line the
        // window prints on its console goes nowhere near standard output.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << args[0];
        EXPECT_TRUE(test::refusedWithOneLine(run, kExitDataError)) << args[0];
    }
    // Reading a missing database must not create it as a file.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(std::filesystem::exists("x.csv"));
}

TEST(CliDriveTrain, SizeGivesEachSuggestedMotorsBrakingResistor)
{
    const auto run = runCommandLine({"--format", "json", "size", "--kind", "ball-screw"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto suggested = run.json()["suggested"];
    ASSERT_FALSE(suggested.empty());
    std::set<bool> needs;
    for (const auto& motor : suggested) {
        SCOPED_TRACE(motor["motorModel"].get<std::string>());
        const auto& resistor = motor["resistor"];
        ASSERT_TRUE(resistor.is_object());
        // The six keys are needed, averagePower, peakPower and the three checked below.
        EXPECT_EQ(resistor.size(), 6u);
        const bool needed = resistor["needed"].get<bool>();
        needs.insert(needed);
        EXPECT_GE(resistor["averagePower"].get<double>(), 0);
        EXPECT_GT(resistor["peakPower"].get<double>(), 0) << "every stop brakes";
        for (const char* key : {"minPower", "minOhms", "maxOhms"})
            EXPECT_EQ(resistor[key].is_null(), !needed) << key;
        if (needed) {
            // The minimum power is twice the average: 15 W average gives 30 W, the factor 2.0 of
            // the default policy's resistorFactor.
            EXPECT_EQ(resistor["minPower"].get<double>(), 2 * resistor["averagePower"].get<double>());
            // maxOhms is 310² over the peak power: a 961 W peak gives 96100/961 = 100 Ω.
            EXPECT_EQ(resistor["maxOhms"].get<double>(), 310.0 * 310.0 / resistor["peakPower"].get<double>());
        }
    }
    // The small drives without a resistor of their own need one; the larger ones do not.
    EXPECT_EQ(needs, (std::set<bool>{false, true}));

    const auto text = runCommandLine({"size", "--kind", "ball-screw"});
    ASSERT_EQ(text.status, kExitOk) << text.err;
    EXPECT_NE(text.out.find("电阻范围(Ω)"), std::string::npos);
}

TEST(CliDriveTrain, ReducersAndDrivesListTheirTables)
{
    const auto reducers = runCommandLine({"--format", "json", "reducers"});
    ASSERT_EQ(reducers.status, kExitOk) << reducers.err;
    // 6 × 13 = 78 reducer rows in the shipped table.
    EXPECT_EQ(reducers.json()["rows"].size(), 6u * 13u);
    const auto drives = runCommandLine({"drives"});
    ASSERT_EQ(drives.status, kExitOk) << drives.err;
    EXPECT_NE(drives.out.find("SVD2-75A"), std::string::npos);
}

// A settings file from before the motors' constants and curves and the drives' currents: the run
// is as before, its suggestions judged on their ratings, and each table it lacks is said once.
TEST(CliDriveTrain, AnOlderSettingsFileWithoutMachineDataSaysEachMissingTableOnce)
{
    const test::TestDatabase old(test::shippedDatabaseSql());
    // The copy loses the motors' electrical constants and curves and the drives' currents.
    old.exec("DROP TABLE Motor_ELECTRICAL; DROP TABLE Motor_CURVE; DROP TABLE Drive_CURRENT;");
    const auto now = runCommandLine({"--format", "json", "size", "--kind", "ball-screw"});
    const auto before = runCommandLine({"--format", "json", "size", "--kind", "ball-screw"}, {.database = old.path()});
    ASSERT_EQ(before.status, kExitOk) << before.err;
    auto nowJson = now.json();
    auto beforeJson = before.json();
    // Without those tables the envelope is judged on ratings, and current and thermal are null.
    for (auto& margin : beforeJson["suggestedMargins"]) {
        EXPECT_EQ(margin["envelopeBasis"], "ratings");
        EXPECT_TRUE(margin["current"].is_null() && margin["thermal"].is_null());
    }
    for (auto& margin : nowJson["suggestedMargins"])
        EXPECT_EQ(margin["envelopeBasis"], "constants");
    beforeJson.erase("suggestedMargins");
    nowJson.erase("suggestedMargins");
    // Apart from suggestedMargins, the old copy's output equals the shipped database's output.
    EXPECT_EQ(beforeJson, nowJson);
    // The shipped database gives nothing on standard error.
    EXPECT_TRUE(now.err.empty()) << now.err;
    for (const std::string table : {"Motor_ELECTRICAL", "Motor_CURVE", "Drive_CURRENT"}) {
        const std::size_t first = before.err.find(table);
        EXPECT_NE(first, std::string::npos) << before.err;
        // Each missing table is named exactly once: a second search from one past the first finds
        // nothing.
        EXPECT_EQ(before.err.find(table, first + 1), std::string::npos) << before.err;
    }
}

// A settings file from before the reducers and drives: size and cycle run as before with no
// resistor, and the commands that list the new tables fail on them.
TEST(CliDriveTrain, AnOlderSettingsFileRunsWithoutResistorsAndRefusesTheNewTables)
{
    const test::TestDatabase old(test::shippedDatabaseSql());
    // The copy loses the reducers' and drives' tables.
    old.exec("DROP TABLE Reducer_PARAM; DROP TABLE Drive_PARAM;");

    const auto size = runCommandLine({"--format", "json", "size", "--kind", "ball-screw"}, {.database = old.path()});
    ASSERT_EQ(size.status, kExitOk) << size.err;
    const auto sized = size.json();
    ASSERT_FALSE(sized["suggested"].empty());
    for (const auto& motor : sized["suggested"])
        EXPECT_TRUE(motor["resistor"].is_null());

    const CycleFile file;
    const auto cycle = runCommandLine({"--format", "json", "cycle", "--kind", "1", "--cycle", file.path}, {.database = old.path()});
    ASSERT_EQ(cycle.status, kExitOk) << cycle.err;
    const auto cycled = cycle.json();
    for (const auto& motor : cycled["motors"])
        EXPECT_TRUE(motor["resistor"].is_null());

    for (const auto& [command, table] : {std::pair{"drives", "Drive_PARAM"}, std::pair{"reducers", "Reducer_PARAM"}}) {
        testing::internal::CaptureStdout();
        const auto run = runCommandLine({command}, {.database = old.path()});
        // The captured output is discarded, to keep any console line out of the test's own output.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(run.status, kExitDataError) << command;
        // The message names the missing table.
        EXPECT_NE(run.err.find("has no table " + std::string(table)), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(CliInfo, HelpAndVersionSucceed)
{
    const auto help = runCommandLine({"--help"});
    EXPECT_EQ(help.status, kExitOk);
    // The program's help lists each of these commands.
    for (const char* command : {"size", "export", "sweep", "cycle"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    const auto version = runCommandLine({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    // --version succeeds and names the program.
    EXPECT_NE(version.out.find("servosel-cli"), std::string::npos);
}

} // namespace
} // namespace servosel::cli
