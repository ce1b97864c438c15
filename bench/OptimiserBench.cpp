// The drive-train optimiser on the shipped catalogue and reducers: every motor with direct drive
// and every fitting reducer over a 100-segment cycle, and one motor's scan of 10 000 ratios.
#include "presentation/CycleErrorText.h"
#include "cycle/CycleFile.h"
#include "data/ParameterSet.h"
#include "data/ReducerCatalogue.h"
#include "optimiser/Ranking.h"
#include "optimiser/RatioScan.h"
#include "PickAndPlaceCycle.h"
#include "sizing/ExtractInputs.h"

#include <benchmark/benchmark.h>

namespace {

using namespace servosel;

const std::string kDatabase = SERVOSEL_BENCH_DATABASE;

struct Setup {
    SizingInputs inputs;
    MotorList catalogue;
    ReducerList reducers;

    Setup()
        : inputs(extractInputs(MechanismKind::BallScrew,
                               loadParameterSet(kDatabase, MechanismKind::BallScrew).value_or({}))),
          catalogue(loadMotorCatalogue(kDatabase).value_or({})),
          reducers(loadReducerCatalogue(kDatabase).value_or({}))
    {
    }
};

// The target: at most 50 ms, every train judged by every check of its motor and drive too.
void BM_OptimiseShippedCatalogue100Segments(benchmark::State& state)
{
    const Setup setup;
    const DutyCycle cycle = test::pickAndPlaceCycle(100);
    std::size_t candidates = 0;
    for (auto _ : state) {
        auto found = driveTrainCandidates(MechanismKind::BallScrew, setup.inputs, cycle, setup.catalogue,
                                          setup.reducers, MarginPolicy{});
        if (!found) {
            state.SkipWithError(cycleErrorText(found.error()).c_str());
            break;
        }
        const auto ranked = rankCandidates(std::move(*found), OptimiserObjective::Margin);
        const auto best = bestPerMotor(ranked);
        candidates = ranked.size();
        benchmark::DoNotOptimize(best.data());
    }
    state.counters["motors"] = static_cast<double>(setup.catalogue.size());
    state.counters["reducers"] = static_cast<double>(setup.reducers.size());
    state.counters["trains"] = static_cast<double>(candidates);
}
BENCHMARK(BM_OptimiseShippedCatalogue100Segments)->Unit(benchmark::kMillisecond);

// The target: at most 100 ms, on the table's single stroke as the command line scans it without
// a cycle, and on the 100-segment cycle. The ratios are shared among the cores: the times are the
// wall clock's.
void scan(benchmark::State& state, const DutyCycle& cycle)
{
    const Setup setup;
    for (auto _ : state) {
        const auto scanned = scanRatios(MechanismKind::BallScrew, setup.inputs, cycle, setup.catalogue.front(),
                                        MarginPolicy{}, 1, 100);
        if (!scanned) {
            state.SkipWithError(cycleErrorText(scanned.error()).c_str());
            break;
        }
        benchmark::DoNotOptimize(scanned->margins.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kScanRatioCount));
}

void BM_Scan10000RatiosStroke(benchmark::State& state)
{
    const Setup setup;
    scan(state, tableStrokeCycle(MechanismKind::BallScrew, setup.inputs));
}
BENCHMARK(BM_Scan10000RatiosStroke)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Scan10000Ratios100Segments(benchmark::State& state)
{
    scan(state, test::pickAndPlaceCycle(100));
}
BENCHMARK(BM_Scan10000Ratios100Segments)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
