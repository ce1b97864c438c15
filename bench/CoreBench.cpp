// The cost of one calculation without the window, next to the cost of merely reading the
// catalogue table, and the screening rate of a large catalogue.
#include "sizing/CalculationRun.h"
#include "data/ParameterSet.h"
#include "sizing/ComputeQuantities.h"
#include "sizing/ExtractInputs.h"
#include "sizing/MotorSelection.h"
#include "presentation/ResultsTable.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using namespace servosel;

const std::string kDatabase = SERVOSEL_BENCH_DATABASE;

// SERVOSEL_BENCH_DATABASE is supplied at build time. Every benchmark here that reads the database
// uses this path.
void BM_BareCatalogueRead(benchmark::State& state)
{
    // Opening and closing the database happen inside the loop, so each iteration pays for a whole
    // connection as well as the full read of Motor_PARAM.
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(kDatabase.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        char** cells = nullptr;
        int rows = 0;
        int columns = 0;
        sqlite3_get_table(db, "select * from Motor_PARAM;", &cells, &rows, &columns, nullptr);
        // Keeping the cell array alive stops the read from being optimised away. The array is
        // freed before the database is closed.
        benchmark::DoNotOptimize(cells);
        sqlite3_free_table(cells);
        sqlite3_close(db);
    }
}
BENCHMARK(BM_BareCatalogueRead);

void BM_HeadlessRun(benchmark::State& state)
{
    const auto kind = MechanismKind::BallScrew;
    // If loading fails, value_or falls back to a default ParameterSet and the timing still runs.
    const ParameterSet set = loadParameterSet(kDatabase, kind).value_or({});
    // One RunState is reused by every runSizing call. The table is then built from its first
    // result.
    RunState run;
    for (auto _ : state) {
        const auto outcome = runSizing(kDatabase, kind, set, run);
        const auto rows = resultsTable(kind, run.results[0], true);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_HeadlessRun);

// A catalogue of `count` records where roughly every third passes each stage.
MotorList syntheticCatalogue(std::size_t count)
{
    MotorList catalogue;
    catalogue.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        MotorRecord record;
        record.driveModel = "SVD-" + std::to_string(i % 17);
        record.motorModel = "SM-" + std::to_string(i);
        // The fields repeat with periods 17, 7, 5 and 3. For example, i = 10 gives inertia 0.1 +
        // 3·0.5 = 1.6, rated torque 0.2 and maximum torque 0.6, with maxSpeed 6000 because 10 % 3
        // ≠ 0.
        record.rotorInertia = 0.1 + static_cast<double>(i % 7) * 0.5;
        record.ratedTorque = 0.2 + static_cast<double>(i % 5) * 0.4;
        record.maxTorque = record.ratedTorque * 3.0;
        record.maxSpeed = (i % 3 == 0) ? 3000.0 : 6000.0;
        record.capacitorEnergy = 10.0;
        catalogue.push_back(record);
    }
    return catalogue;
}

void BM_Screen100k(benchmark::State& state)
{
    // The catalogue, load figures and ramp times are fixed outside the timing, so only screening
    // is measured.
    auto catalogue = syntheticCatalogue(100000);
    SizingResult result;
    result.JL = 0.0002;
    result.TL = 0.5;
    result.NV = 4000.0;
    result.tE = 0.9;
    result.tP = 1.31875;
    SizingInputs inputs;
    inputs.tA = 0.1;
    inputs.tD = 0.1;
    MotorList firstStage;
    MotorList suggested;
    for (auto _ : state) {
        // Both lists are emptied first, so every iteration screens into empty lists.
        firstStage.clear();
        suggested.clear();
        screenMotors(result, inputs, catalogue, firstStage, suggested);
        benchmark::DoNotOptimize(suggested.data());
    }
    // Items are iterations × 100000 records, so the rate is records screened per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(catalogue.size()));
    // These counters hold the list sizes from the last iteration.
    state.counters["firstStage"] = static_cast<double>(firstStage.size());
    state.counters["suggested"] = static_cast<double>(suggested.size());
}
BENCHMARK(BM_Screen100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
