// One edited cell of a long duty cycle in the duty-cycle window: the speed of its first move
// typed anew, up to the verdict list drawn again, and up to the chart drawn again too. The cycle
// is the vertical pick and place of bench_cycle on the ball screw's defaults, against the whole
// shipped catalogue and its drives.
#include "app/cycle/DutyCycleDialog.h"
#include "PickAndPlaceCycle.h"
#include "widgets/TableContentView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QChartView>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace servosel {
namespace {

const std::string kDatabasePath = SERVOSEL_DATA_DIR "/sysQVT.qvt";

// The window open on the cycle, laid out once outside the timing.
struct OpenWindow {
    CycleSession session;
    DutyCycleDialog window;
    QAbstractItemModel* segments;
    QWidget* verdicts;
    QWidget* chart;

    explicit OpenWindow(std::size_t count) : session{test::pickAndPlaceCycle(count), {}}, window(session)
    {
        const ParameterSet set = loadParameterSet(kDatabasePath, MechanismKind::BallScrew).value_or({});
        window.follow(MechanismKind::BallScrew, set, loadMotorCatalogue(kDatabasePath).value_or({}),
                      loadDriveCatalogue(kDatabasePath).value_or({}), MarginPolicy{});
        window.resize(1200, 800);
        window.show();
        QCoreApplication::processEvents();
        segments = window.findChild<QTableView*>("segmentTable")->model();
        verdicts = window.findChild<TableContentView*>("verdictList")->viewport();
        chart = window.findChild<QChartView*>("cycleChartView")->viewport();
    }

    // Types the first move's speed (m/min), alternating so that every edit changes the cycle.
    bool edit(std::int64_t iteration)
    {
        constexpr int kSpeedColumn = 3;
        const QString speed = iteration % 2 == 0 ? QStringLiteral("18") : QStringLiteral("20");
        return segments->setData(segments->index(0, kSpeedColumn), speed, Qt::EditRole);
    }
};

void editToVerdictList(benchmark::State& state)
{
    OpenWindow open(static_cast<std::size_t>(state.range(0)));
    std::int64_t iteration = 0;
    for (auto _ : state) {
        if (!open.edit(iteration++)) {
            state.SkipWithError("the edit was refused");
            break;
        }
        open.verdicts->repaint();
        state.PauseTiming();
        QCoreApplication::processEvents(); // what the window left for later is done outside the timing
        state.ResumeTiming();
    }
}

void editToChart(benchmark::State& state)
{
    OpenWindow open(static_cast<std::size_t>(state.range(0)));
    std::int64_t iteration = 0;
    for (auto _ : state) {
        if (!open.edit(iteration++)) {
            state.SkipWithError("the edit was refused");
            break;
        }
        QCoreApplication::processEvents();
        open.verdicts->repaint();
        open.chart->repaint();
    }
}

} // namespace

// The target: at most 50 ms for 10 000 segments.
BENCHMARK(editToVerdictList)->Name("BM_CycleCellEditToVerdictList")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(editToChart)->Name("BM_CycleCellEditToChart")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace servosel
