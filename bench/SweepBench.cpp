// The rate of a parameter sweep on the shipped database: the calculations alone on a
// catalogue read once, and the whole command with its table.
#include "CliApp.h"
#include "data/ParameterSet.h"
#include "Sweep.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

using namespace servosel;

const std::string kDatabase = SERVOSEL_BENCH_DATABASE;
constexpr std::size_t kSteps = 10000;

void BM_SweepSteps(benchmark::State& state)
{
    const MotorList catalogue = loadMotorCatalogue(kDatabase).value_or({});
    const ParameterSet set = loadParameterSet(kDatabase, MechanismKind::BallScrew).value_or({});
    // Travel speed 10 to 60 m/min: the suggestions thin out as the speed rises.
    const auto values = cli::sweepValues({"V", 10, 60, kSteps});
    for (auto _ : state) {
        const auto steps = cli::runSweep(catalogue, MechanismKind::BallScrew, set, 1, values);
        benchmark::DoNotOptimize(steps.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSteps));
}
BENCHMARK(BM_SweepSteps)->Unit(benchmark::kMillisecond);

void BM_SweepCommand(benchmark::State& state, const char* format)
{
    const std::vector<std::string> args{"--db", kDatabase, "--format", format, "sweep", "--kind", "1",
                                        "--vary", "V=10:60:" + std::to_string(kSteps)};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (cli::runCli(args, ".", out, err) != cli::kExitOk)
            state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSteps));
}
BENCHMARK_CAPTURE(BM_SweepCommand, text, "text")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SweepCommand, csv, "csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SweepCommand, json, "json")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
