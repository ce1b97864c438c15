/*
 * Runs the optimize subcommand end to end and checks what it reports. It covers the JSON ranking
 * of motor and reducer trains for each objective, the --top cut, the margin policy's verdicts and
 * the ratio scan. It also covers the text and CSV tables, and refusals of bad options and of a
 * database without reducers. Most tests go through optimize(), which fixes the mechanism to a ball
 * screw and parses the JSON. shareOf and rankedFigure turn each candidate into the figure its
 * objective sorts by, so the ranking test can walk the list and check it only ever rises.
 */
#include "CliApp.h"
#include "CliRunner.h"
#include "TestDatabase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace servosel::cli {
namespace {

using test::refusedWithOneLine;
using test::runCommandLine;

// Takes the options by value so it can prepend the fixed part. On a non-zero status, the EXPECT
// records the error text and an empty object is returned instead of parsing output that may not be
// JSON.
nlohmann::json optimize(std::vector<std::string> options)
{
    // --format is a global option and must come before the subcommand. The caller's options follow
    // --kind ball-screw.
    options.insert(options.begin(), {"--format", "json", "optimize", "--kind", "ball-screw"});
    const auto run = runCommandLine(options);
    EXPECT_EQ(run.status, kExitOk) << run.err;
    return run.status == kExitOk ? run.json() : nlohmann::json::object();
}

// A share or margin as JSON writes it: a number, or "inf" where a motor cannot reach a speed of
// the cycle at the supply.
double shareOf(const nlohmann::json& share)
{
    // "inf" becomes HUGE_VAL, so an unreachable speed sorts after every finite share and fails the
    // margin <= 1 test.
    return share == "inf" ? HUGE_VAL : share.get<double>();
}

// The figure each objective ranks the feasible trains by; ties are left in any order.
double rankedFigure(const nlohmann::json& candidate, const std::string& objective, double target)
{
    // Lower is better for every objective. With power it is the motor's power, and with margin it
    // is the share. Otherwise it is the distance of the inertia ratio from the target. For
    // example, with target 5, ratio 3.5 gives 1.5 and ranks before ratio 7, which gives 2.
    if (objective == "power")
        return candidate["motorPower"].get<double>();
    if (objective == "margin")
        return shareOf(candidate["margin"]);
    return std::fabs(candidate["inertiaRatio"].get<double>() - target);
}

TEST(CliOptimize, CandidatesAreRankedByEachObjectiveFeasibleFirst)
{
    // Two inertia targets give different orders over the same trains, so the distance, not the
    // ratio itself, must be what is sorted.
    for (const auto& [objective, target] : {std::pair{"power", 5.0}, std::pair{"margin", 5.0},
                                            std::pair{"inertia", 5.0}, std::pair{"inertia", 2.0}}) {
        SCOPED_TRACE(std::string(objective) + " " + std::to_string(target));
        const auto json = optimize({"--objective", objective, "--inertia-target", std::to_string(target)});
        const auto& candidates = json["candidates"];
        // More than 50 candidates makes the ordering checks below meaningful.
        ASSERT_GT(candidates.size(), 50u);
        EXPECT_EQ(json["objective"], objective);
        // feasible stays true while the walk is in the leading block of passing trains. previous
        // holds the last figure, starting below any share or power.
        bool feasible = true;
        double previous = -1;
        std::size_t reduced = 0;
        for (const auto& candidate : candidates) {
            const bool pass = candidate["pass"].get<bool>();
            const double margin = shareOf(candidate["margin"]);
            // A train passes exactly when it has no failures and its margin share is at most 1.
            EXPECT_EQ(pass, candidate["failures"].empty());
            EXPECT_EQ(pass, margin <= 1.0) << candidate;
            // Once a failing train is seen, no passing one may follow.
            EXPECT_TRUE(feasible || !pass) << "a feasible train after a near miss";
            // At the first failing train the figure switches from the objective to the margin, so
            // the running minimum restarts.
            if (feasible && !pass)
                previous = -1;
            feasible = pass;
            // Failing trains are ordered by margin alone, nearest miss first. For example, shares
            // 1.02, 1.3 and inf must appear in that order.
            const double figure = pass ? rankedFigure(candidate, objective, target) : margin;
            EXPECT_GE(figure, previous) << candidate;
            previous = figure;
            // A direct train has no reducer and no reducer shares, and takes the ratio 1 from the
            // table.
            if (candidate["reducer"].is_null()) {
                EXPECT_TRUE(candidate["reducerShares"].is_null());
                EXPECT_EQ(candidate["ratio"], 1.0) << "the table's RN";
            } else {
                ++reduced;
                // Each reduced train carries exactly three reducer shares.
                EXPECT_EQ(candidate["reducerShares"].size(), 3u);
                // The reducers of the shipped table are named by frame and ratio: "PGX040-3".
                const auto model = candidate["reducer"].get<std::string>();
                // Compares the text after the last '-' with the ratio cast to int: for "PGX040-3",
                // "3" must equal the ratio 3.0 truncated to 3.
                EXPECT_EQ(model.substr(model.rfind('-') + 1), std::to_string(static_cast<int>(candidate["ratio"].get<double>())));
            }
        }
        // At least one reduced train per objective, so the reducer branch above is exercised.
        EXPECT_GT(reduced, 0u);
        std::set<std::string> motors;
        for (const auto& best : json["bestPerMotor"])
            EXPECT_TRUE(motors.insert(best["motorModel"].get<std::string>()).second) << "one per motor";
        EXPECT_EQ(motors.size(), json["bestPerMotor"].size());
    }
}

TEST(CliOptimize, TopKeepsTheFirstRankedAndTheBestOfEveryMotor)
{
    // The same objective with and without --top 3. The cut must keep the first three candidates
    // unchanged and leave bestPerMotor whole.
    const auto all = optimize({"--objective", "margin"});
    const auto top = optimize({"--objective", "margin", "--top", "3"});
    ASSERT_EQ(top["candidates"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(top["candidates"][i], all["candidates"][i]);
    EXPECT_EQ(top["bestPerMotor"], all["bestPerMotor"]);
}

// The direct trains are the cycle command's verdicts on the table's stroke; a policy that
// allows almost no inertia ratio fails every train on it.
TEST(CliOptimize, ThePolicyJudgesEveryTrain)
{
    // An inertia limit of 0.001 must fail every train and put "inertia" among each train's
    // failures.
    const auto json = optimize({"--margin", "inertia=0.001"});
    ASSERT_FALSE(json["candidates"].empty());
    EXPECT_EQ(json["policy"]["inertia"], 0.001);
    for (const auto& candidate : json["candidates"]) {
        EXPECT_FALSE(candidate["pass"].get<bool>());
        const auto& failures = candidate["failures"];
        EXPECT_NE(std::find(failures.begin(), failures.end(), "inertia"), failures.end()) << candidate;
    }
}

TEST(CliOptimize, ScanGivesEveryRatioTheFeasibleRangesAndTheBestRatio)
{
    // The scan samples the range with both ends included: 10000 ratios for 1:50, 49/9999 apart.
    // --top 1 keeps the candidate list short.
    const auto json = optimize({"--top", "1", "--scan", "SMQ-040L60-30", "--ratios", "1:50"});
    const auto& scan = json["scan"];
    ASSERT_EQ(scan["ratios"].size(), 10000u);
    ASSERT_EQ(scan["margins"].size(), 10000u);
    EXPECT_EQ(scan["ratios"].front(), 1.0);
    EXPECT_EQ(scan["ratios"].back(), 50.0);
    // 49 / 9999 apart.
    EXPECT_NEAR(scan["ratios"][1].get<double>() - 1.0, 49.0 / 9999, 1e-12);
    const double best = scan["bestRatio"].get<double>();
    double smallest = INFINITY;
    for (const auto& margin : scan["margins"])
        smallest = std::min(smallest, shareOf(margin));
    // Exact equality: bestRatio must be one of the listed ratios, and its margin must be the
    // smallest of the scan.
    const auto at = std::find(scan["ratios"].begin(), scan["ratios"].end(), best) - scan["ratios"].begin();
    EXPECT_EQ(shareOf(scan["margins"][at]), smallest);
    ASSERT_FALSE(scan["feasible"].empty());
    // Each feasible range must be a maximal run of margins at or below 1. For example, margins
    // 1.2, 0.8, 0.9, 1.1 give the range from the second ratio to the third, and their neighbours
    // must exceed 1.
    for (const auto& range : scan["feasible"]) {
        ASSERT_EQ(range.size(), 2u);
        EXPECT_LE(range[0].get<double>(), range[1].get<double>());
        const auto from = std::find(scan["ratios"].begin(), scan["ratios"].end(), range[0]) - scan["ratios"].begin();
        const auto to = std::find(scan["ratios"].begin(), scan["ratios"].end(), range[1]) - scan["ratios"].begin();
        for (auto i = from; i <= to; ++i)
            EXPECT_LE(shareOf(scan["margins"][i]), 1.0);
        if (from > 0) {
            EXPECT_GT(shareOf(scan["margins"][from - 1]), 1.0);
        }
        // 10000 is the scan's length checked above.
        if (to + 1 < 10000) {
            EXPECT_GT(shareOf(scan["margins"][to + 1]), 1.0);
        }
    }
}

TEST(CliOptimize, TextAndCsvShowTheTables)
{
    const auto text = runCommandLine({"optimize", "--kind", "1", "--top", "2", "--scan", "SMQ-040L60-30", "--ratios", "1:5"});
    ASSERT_EQ(text.status, kExitOk) << text.err;
    // Default-language headings. The scan's parts appear only because --scan is given.
    for (const char* part : {"减速机", "限值占比", "每台电机的最佳组合", "可行范围", "建议减速比"})
        EXPECT_NE(text.out.find(part), std::string::npos) << part;

    const auto csv = runCommandLine({"--format", "csv", "optimize", "--kind", "1", "--top", "2"});
    ASSERT_EQ(csv.status, kExitOk) << csv.err;
    // --top 2 in CSV: one header line and two candidate rows make three newlines.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 3) << csv.out;
    const auto scanCsv =
        runCommandLine({"--format", "csv", "optimize", "--kind", "1", "--scan", "SMQ-040L60-30", "--ratios", "1:5"});
    ASSERT_EQ(scanCsv.status, kExitOk) << scanCsv.err;
    // Even the narrow range 1:5 gives 10000 ratios. The scan's CSV holds a header and one line per
    // ratio, with no candidate rows.
    EXPECT_EQ(std::count(scanCsv.out.begin(), scanCsv.out.end(), '\n'), 10001);
}

TEST(CliOptimize, BadOptionsAreUsageErrors)
{
    // Each set is appended alone to optimize --kind 1. Each must be refused in one line, covering
    // out-of-range, non-numeric and infinite values, a scan without its ratios or the reverse, an
    // unknown motor, a negative margin and a missing cycle file.
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--objective", "speed"},
             {"--inertia-target", "x"},
             {"--inertia-target", "-1"},
             {"--inertia-target", "inf"},
             {"--top", "0"},
             {"--top", "x"},
             {"--top", "1000001"},
             {"--top", "99999999999999999999999"},
             {"--scan", "SMQ-040L60-30", "--ratios", "0.0001:5"},
             {"--scan", "SMQ-040L60-30", "--ratios", "1:20000"},
             {"--scan", "SMQ-040L60-30", "--ratios", "1:1e309"},
             {"--scan", "SMQ-040L60-30"},
             {"--ratios", "1:5"},
             {"--scan", "SMQ-040L60-30", "--ratios", "5"},
             {"--scan", "SMQ-040L60-30", "--ratios", "0:5"},
             {"--scan", "SMQ-040L60-30", "--ratios", "5:1"},
             {"--scan", "SMQ-040L60-30", "--ratios", "1:inf"},
             {"--scan", "SMQ-040L60-30", "--ratios", "a:5"},
             {"--scan", "NO-SUCH-MOTOR", "--ratios", "1:5"},
             {"--margin", "rms=-5"},
             {"--cycle", "/nonexistent/cycle.json"},
         }) {
        std::vector<std::string> args{"optimize", "--kind", "1"};
        args.insert(args.end(), options.begin(), options.end());
        const auto run = runCommandLine(args);
        // The first and last option identify the failing set.
        EXPECT_TRUE(refusedWithOneLine(run)) << options[0] << " " << options.back();
    }
}

// What is wrong is said in a line a person reads: no 309-digit bound, and a number beyond a
// double is out of range rather than not a number.
TEST(CliOptimize, BoundsAreSaidPlainly)
{
    // Expected endings in English: an integer beyond any bound, or a ratio beyond a double, is
    // "out of range", while 1e-300 is merely below 0.001.
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--top", "0"}, "--top expects a whole number from 1 to 1000000, got '0'\n"},
        {{"--top", "99999999999999999999999"},
         "--top expects a whole number from 1 to 1000000, got '99999999999999999999999': it is out of range\n"},
        {{"--scan", "SMQ-040L60-30", "--ratios", "1:1e309"},
         "--ratios expects FROM:TO, two numbers with 0.001 <= FROM <= TO <= 10000, got '1:1e309': TO is out of "
         "range\n"},
        {{"--scan", "SMQ-040L60-30", "--ratios", "1e-300:5"},
         "--ratios expects FROM:TO, two numbers with 0.001 <= FROM <= TO <= 10000, got '1e-300:5'\n"},
    };
#ifndef SERVOSEL_CLI_TRANSLATIONS
    // The cases are built before the skip, so a build without translations still compiles them.
    GTEST_SKIP() << "the English words come with the texts built with Qt";
#endif
    // The words as the English command line says them.
    test::CliSetting english;
    english.language = Language::English;
    for (const auto& c : cases) {
        std::vector<std::string> args{"optimize", "--kind", "1"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto run = runCommandLine(args, english);
        EXPECT_EQ(run.status, kExitUsageError);
        // Only the ending is compared. The prefix is checked by the usage-error test, and the
        // length bound keeps the line short.
        EXPECT_TRUE(run.err.ends_with(c.message)) << run.err;
        EXPECT_LT(run.err.size(), 200u) << run.err;
    }
}

TEST(CliOptimize, ASettingsFileWithoutReducersExitsWithOne)
{
    // A copy of the shipped database with the reducer table dropped. This is a data error, not a
    // usage error.
    const test::TestDatabase old(test::shippedDatabaseSql());
    old.exec("DROP TABLE Reducer_PARAM;");
    // Whatever reaches the process's own standard output during the run is captured and thrown
    // away, keeping it out of the test log.
    testing::internal::CaptureStdout();
    const auto run = runCommandLine({"optimize", "--kind", "1"}, {.database = old.path()});
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(refusedWithOneLine(run, kExitDataError));
    // The message must name the missing table.
    EXPECT_NE(run.err.find("has no table Reducer_PARAM"), std::string::npos) << run.err;
}

} // namespace
} // namespace servosel::cli
