#include "CliApp.h"
#include "NumberText.h"
#include "ParameterSet.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace servosel::cli {
namespace {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;

    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

CliRun runWith(std::vector<std::string> args, const std::string& database = test::shippedDatabasePath())
{
    args.insert(args.begin(), {"--db", database});
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = runCli(args, "/nonexistent", out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(CliSize, JsonHoldsTheWholeRun)
{
    const auto run = runWith({"--format", "json", "size", "--kind", "ball-screw"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["kind"], 1);
    EXPECT_EQ(json["parameters"].size(), 18u);
    EXPECT_TRUE(json["completed"].get<bool>());
    EXPECT_TRUE(json["message"].is_null());
    EXPECT_EQ(json["countText"], "建议选配组数:" + std::to_string(json["suggested"].size()));
    EXPECT_EQ(json["inputs"].size(), 27u);
    EXPECT_EQ(json["result"].size(), 15u);
    EXPECT_EQ(json["resultsTable"].size(), 11u);
    EXPECT_EQ(json["resultsTable"][2][0], "NV");
    EXPECT_EQ(json["resultsTable"][2][1], formatNumber(json["result"]["NV"].get<double>()));
    EXPECT_EQ(json["report"]["lines"].back(), json["countText"]);
    ASSERT_FALSE(json["firstStage"].empty());
    EXPECT_EQ(json["firstStage"][0].size(), 18u);
    EXPECT_TRUE(json["firstStage"][0].contains("motorModel"));
}

TEST(CliSize, SetAndUnitChangeTheRowsByNameOrIndex)
{
    const auto run = runWith({"--format", "json", "size", "--kind", "1", "--set", "V=30", "--unit", "V=cm/sec",
                              "--set", "0=2"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["parameters"][1]["value"], 30.0);
    EXPECT_EQ(json["parameters"][1]["unit"], "cm/sec");
    EXPECT_DOUBLE_EQ(json["inputs"]["V"].get<double>(), 0.3);
    EXPECT_DOUBLE_EQ(json["inputs"]["invRN"].get<double>(), 0.5);
}

TEST(CliSize, GreekNamesAddressTheirRows)
{
    const auto run = runWith({"--format", "json", "size", "--kind", "rack-pinion", "--set", "ρ=2700"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.json()["inputs"]["rho"], 2700.0);
}

TEST(CliSize, NegativeConstantSpeedTimeIsReportedNotFailed)
{
    // A stroke far too short for its ramps.
    const auto run = runWith({"--format", "json", "size", "--kind", "3", "--set", "S=0.000001"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    EXPECT_FALSE(json["completed"].get<bool>());
    EXPECT_EQ(json["message"], "电机定转速时间计算结果为负值，请确保输入值合理！");
    EXPECT_EQ(json["countText"], "");
    EXPECT_TRUE(json["suggested"].empty());
    EXPECT_LT(json["result"]["tE"].get<double>(), 0.0);
}

TEST(CliSize, InfinitiesAndNanPrintAsStrings)
{
    const auto zeroRatio = runWith({"--format", "json", "size", "--kind", "1", "--set", "RN=0"});
    ASSERT_EQ(zeroRatio.status, kExitOk) << zeroRatio.err;
    const auto json = zeroRatio.json();
    EXPECT_EQ(json["inputs"]["invRN"], "inf");
    EXPECT_EQ(json["result"]["dS"], "inf");
    EXPECT_EQ(json["result"]["NV"], 0.0);

    const auto standstill = runWith({"--format", "json", "size", "--kind", "1", "--set", "V=0", "--set", "S=0"});
    ASSERT_EQ(standstill.status, kExitOk) << standstill.err;
    EXPECT_EQ(standstill.json()["result"]["tE"], "nan");
}

TEST(CliSize, TextOutputShowsTablesCountAndReport)
{
    const auto run = runWith({"size", "--kind", "conveyor"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_NE(run.out.find("传送带运输"), std::string::npos);
    EXPECT_NE(run.out.find("建议选配组数:"), std::string::npos);
    EXPECT_NE(run.out.find("Calculation Conveytor"), std::string::npos);
    EXPECT_NE(run.out.find("°"), std::string::npos);
}

TEST(CliTables, ParamsCatalogueAndDensities)
{
    const auto params = runWith({"--format", "json", "params", "--kind", "4"});
    ASSERT_EQ(params.status, kExitOk) << params.err;
    EXPECT_EQ(params.json()["parameters"].size(), 17u);
    EXPECT_EQ(params.json()["parameters"][3]["name"], "θ");

    const auto catalogue = runWith({"--format", "json", "catalogue"});
    ASSERT_EQ(catalogue.status, kExitOk) << catalogue.err;
    EXPECT_EQ(catalogue.json()["columns"].size(), 18u);
    EXPECT_EQ(catalogue.json()["rows"].size(), 41u);

    const auto densities = runWith({"--format", "json", "densities"});
    ASSERT_EQ(densities.status, kExitOk) << densities.err;
    EXPECT_EQ(densities.json()["rows"].size(), 16u);
    EXPECT_EQ(densities.json()["rows"][13][0], "钛(Ti)");
}

TEST(CliInertia, MassesComeBackFromTheirFormattedCells)
{
    const auto run = runWith({"--format", "json", "inertia", "--shape", "1", "--mass", "1,7850,0.05"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["masses"], nlohmann::json::array({61.6538}));
    EXPECT_EQ(formatNumber(json["inertia"].get<double>()), "0.0770673");
    EXPECT_EQ(json["massText"], "质量计算结果：\nm=61.6538");
    EXPECT_FALSE(json.contains("I1"));
}

TEST(CliInertia, MassKnownGearPairUsesTheTypedMasses)
{
    const auto run = runWith({"--format", "json", "inertia", "--shape", "4", "--mass-known", "--mass",
                              "铁(Fe)7870,0.04,0.12,0.02", "--inertia", "1,2"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = run.json();
    EXPECT_EQ(json["masses"], nlohmann::json::array({1.0, 2.0}));
    // I1 = d1·m1·d1/8, I2 = d2·m2·d2/8, I = (d1²/d2²)·I2 + I1
    const double i1 = 0.04 * 1.0 * 0.04 * 0.125;
    const double i2 = 0.12 * 2.0 * 0.12 * 0.125;
    EXPECT_EQ(json["I1"].get<double>(), i1);
    EXPECT_EQ(json["I2"].get<double>(), i2);
    EXPECT_EQ(json["inertia"].get<double>(), (0.04 * 0.04 / (0.12 * 0.12)) * i2 + i1);
    EXPECT_EQ(json["massText"], "");
}

struct BadInput {
    std::vector<std::string> args;
    int status;
};

class CliErrors : public testing::TestWithParam<BadInput> {};

TEST_P(CliErrors, OneLineOnStandardErrorAndTheStatus)
{
    const auto run = runWith(GetParam().args);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_TRUE(run.out.empty()) << run.out;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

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
                    BadInput{{"inertia", "--shape", "1", "--mass", "1,x,3"}, kExitUsageError}));

TEST(CliErrors, UnreadableDatabaseExitsWithOne)
{
    test::TempFolder folder;
    const auto missing = (folder.path() / "missing.qvt").string();
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"params", "--kind", "1"}, {"size", "--kind", "2"}, {"catalogue"}, {"densities"}, {"inertia", "--shape", "2"}}) {
        testing::internal::CaptureStdout();
        const auto run = runWith(args, missing);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(run.status, kExitDataError) << args[0];
        EXPECT_FALSE(run.err.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(CliInfo, HelpAndVersionSucceed)
{
    const auto help = runWith({"--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_NE(help.out.find("size"), std::string::npos);
    const auto version = runWith({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_NE(version.out.find("servosel-cli"), std::string::npos);
}

} // namespace
} // namespace servosel::cli
