// What the window adds to a calculation: pressing "计算" (commit, run, tables rebuilt) against
// runSizing alone, both on the shipped settings database and its ball-screw set.
#include "app/main/MainWindow.h"
#include "sizing/CalculationRun.h"
#include "widgets/TableContentView.h"

#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace servosel {
namespace {

const std::string kDatabasePath = SERVOSEL_DATA_DIR "/sysQVT.qvt";

// Counts messages instead of showing them, so a message raised during a run is caught after the
// loop.
class SilentMessages : public UserMessages {
public:
    void showMessage(std::string_view) override { ++count; }
    int count = 0;
};

void BM_CalculationThroughTheWindow(benchmark::State& state)
{
    SilentMessages messages;
    // The window is built once, and each click recalculates the same window.
    MainWindow dialog(kDatabasePath, SERVOSEL_DATA_DIR "/..", messages);
    auto* calculate = dialog.findChild<QPushButton*>("calculateButton");
    auto* results = dialog.findChild<TableContentView*>("lowerList");
    for (auto _ : state) {
        QTest::mouseClick(calculate, Qt::LeftButton);
        // An empty cell at row 0, column 1 means the click left the results table unfilled, and
        // timing stops.
        if (results->cellText(0, 1).isEmpty()) {
            state.SkipWithError("the results table was not filled");
            break;
        }
    }
    // This is checked once after the loop, so a message shown in any iteration marks the whole
    // benchmark as skipped.
    if (messages.count != 0)
        state.SkipWithError("the run showed a message");
}
BENCHMARK(BM_CalculationThroughTheWindow)->Unit(benchmark::kMicrosecond);

void BM_HeadlessRun(benchmark::State& state)
{
    const ParameterSet set = loadParameterSet(kDatabasePath, MechanismKind::BallScrew).value_or({});
    RunState run;
    for (auto _ : state) {
        const RunOutcome outcome = runSizing(kDatabasePath, MechanismKind::BallScrew, set, run);
        benchmark::DoNotOptimize(outcome);
    }
    // The count comes from the last run's suggested list.
    state.counters["suggested"] = static_cast<double>(run.suggestedList.size());
}
BENCHMARK(BM_HeadlessRun)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace servosel
