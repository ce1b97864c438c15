// A duty cycle against the whole shipped catalogue: 1000 segments, the size of a long machine
// program, and a series from 100 to 100 000 segments to show that the cost grows linearly.
#include "presentation/CycleErrorText.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/CycleFile.h"
#include "cycle/CycleProfile.h"
#include "data/ParameterSet.h"
#include "PickAndPlaceCycle.h"

#include <benchmark/benchmark.h>

namespace {

using namespace servosel;

const std::string kDatabase = SERVOSEL_BENCH_DATABASE;

struct Setup {
    ParameterSet set;
    MotorList catalogue;

    Setup()
        : set(loadParameterSet(kDatabase, MechanismKind::BallScrew).value_or({})),
          catalogue(loadMotorCatalogue(kDatabase).value_or({}))
    {
    }
};

void evaluate(benchmark::State& state, std::size_t segments)
{
    const Setup setup;
    const DutyCycle cycle = test::pickAndPlaceCycle(segments);
    for (auto _ : state) {
        const auto evaluated = evaluateCycle(MechanismKind::BallScrew, setup.set, cycle, setup.catalogue, {});
        if (!evaluated)
            state.SkipWithError(cycleErrorText(evaluated.error()).c_str());
        benchmark::DoNotOptimize(evaluated->motors.data());
    }
    state.counters["motors"] = static_cast<double>(setup.catalogue.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(segments));
}

// The target: at most 10 ms with every check, the motors' envelopes at the supply, their drives'
// currents and their windings' temperatures included (the shipped motors have all the data).
// Long cycles share the motors among the cores: the times are the wall clock's.
void BM_Cycle1000SegmentsShippedCatalogue(benchmark::State& state)
{
    evaluate(state, 1000);
}
BENCHMARK(BM_Cycle1000SegmentsShippedCatalogue)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Items per second stay flat and the fitted complexity is N when the cost is linear.
void BM_CycleSegments(benchmark::State& state)
{
    evaluate(state, static_cast<std::size_t>(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CycleSegments)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN)->UseRealTime()->Unit(
    benchmark::kMicrosecond);

// What the command line adds for a file of 1000 segments: reading it, and one motor's profile.
void BM_ReadCycle1000Segments(benchmark::State& state)
{
    const std::string text = cycleToJson(test::pickAndPlaceCycle(1000));
    for (auto _ : state) {
        const auto read = cycleFromJson(text, MechanismKind::BallScrew);
        benchmark::DoNotOptimize(read->segments.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadCycle1000Segments)->Unit(benchmark::kMicrosecond);

void BM_Profile1000Segments(benchmark::State& state)
{
    const Setup setup;
    const auto evaluated =
        evaluateCycle(MechanismKind::BallScrew, setup.set, test::pickAndPlaceCycle(1000), setup.catalogue, {});
    for (auto _ : state) {
        const auto profile = cycleProfile(evaluated->plan, setup.catalogue.front());
        benchmark::DoNotOptimize(profile.data());
    }
}
BENCHMARK(BM_Profile1000Segments)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
