// From construction to the first paint: the main window as the program opens it, next to a bare
// dialog of the same size holding one table, empty or showing the ball-screw set as the window
// does. Each is constructed, shown, exposed and painted, then destroyed outside the timing.
#include "CServoSelDlg.h"
#include "ListControl.h"
#include "ParameterTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <memory>

namespace servosel {
namespace {

const std::string kDatabasePath = SERVOSEL_DATA_DIR "/sysQVT.qvt";

class SilentMessages : public UserMessages {
public:
    void showMessage(std::string_view) override {}
};

// Notes the first paint of a window's own surface.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QWidget& window_;
};

// Events are processed without the pauses of QTest's waits, which would swamp the figures.
template <typename Ready>
bool processUntil(Ready ready)
{
    QElapsedTimer waited;
    waited.start();
    while (!ready()) {
        if (waited.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

template <typename Make>
void toFirstPaint(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = make();
        PaintWatch watch(*window);
        window->show();
        const bool shown = processUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); })
                           && processUntil([&] { return watch.painted; });
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the window was not painted within 5 s");
            break;
        }
    }
}

SilentMessages messages;

void BM_MainWindowToFirstPaint(benchmark::State& state)
{
    toFirstPaint(state, [] { return std::make_unique<CServoSelDlg>(kDatabasePath, SERVOSEL_DATA_DIR "/..", messages); });
}
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareDialogToFirstPaint(benchmark::State& state)
{
    // The same size as the main window.
    static const QSize size = CServoSelDlg(kDatabasePath, SERVOSEL_DATA_DIR "/..", messages).size();
    toFirstPaint(state, [] {
        auto dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        layout->addWidget(new QTableWidget(dialog.get()));
        dialog->resize(size);
        return dialog;
    });
}
BENCHMARK(BM_BareDialogToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareDialogWithParametersToFirstPaint(benchmark::State& state)
{
    // The window's table, read from the settings database as the window reads it.
    static const QSize size = CServoSelDlg(kDatabasePath, SERVOSEL_DATA_DIR "/..", messages).size();
    toFirstPaint(state, [] {
        auto dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        auto* table = new QTableWidget(dialog.get());
        setUpList(*table);
        layout->addWidget(table);
        ParameterSet set;
        loadParameterSet(kDatabasePath, MechanismKind::BallScrew, set);
        showTableContent(*table, parameterTable(MechanismKind::BallScrew, set));
        dialog->resize(size);
        return dialog;
    });
}
BENCHMARK(BM_BareDialogWithParametersToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace servosel
