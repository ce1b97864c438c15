// Start to first paint: the main window as the program opens it, next to a bare dialog of the
// same size holding one table, empty or showing the ball-screw set as the window does.
//
// Two measures of each. The program's start is what a user waits for: a fresh process of this
// binary builds its application object and the window, shows it and says so at the window's
// first paint. The window's start inside a running program leaves the process and Qt's own
// start-up out: the window is constructed, shown, exposed and painted, then destroyed outside the
// timing.
#include "FirstPaint.h"

#include "app/common/Application.h"
#include "app/main/MainWindow.h"
#include "presentation/ParameterTable.h"
#include "widgets/TableContentView.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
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

enum class Window { Main, BareDialog, BareDialogWithParameters };

SilentMessages messages;

QSize mainWindowSize()
{
    static const QSize size = MainWindow(kDatabasePath, SERVOSEL_DATA_DIR "/..", messages).size();
    return size;
}

// A bare dialog of the given size with one table: an empty QTableWidget, or the window's own list
// showing the ball-screw set read from the settings database as the window reads it.
std::unique_ptr<QWidget> makeBareDialog(Window window, QSize size)
{
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(dialog.get());
    if (window == Window::BareDialogWithParameters) {
        auto* list = new TableContentView(dialog.get());
        const ParameterSet set = loadParameterSet(kDatabasePath, MechanismKind::BallScrew).value_or({});
        list->showContent(parameterTable(MechanismKind::BallScrew, set));
        layout->addWidget(list);
    } else {
        layout->addWidget(new QTableWidget(dialog.get()));
    }
    dialog->resize(size);
    return dialog;
}

bool showUntilPainted(QWidget& window)
{
    PaintWatch watch(window);
    window.show();
    return processUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); })
           && processUntil([&] { return watch.painted; });
}

void windowToFirstPaint(benchmark::State& state, Window which)
{
    const QSize size = mainWindowSize(); // measured once, outside the timing
    for (auto _ : state) {
        std::unique_ptr<QWidget> window =
            which == Window::Main ? std::make_unique<MainWindow>(kDatabasePath, SERVOSEL_DATA_DIR "/..", messages)
                                  : makeBareDialog(which, size);
        const bool shown = showUntilPainted(*window);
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

constexpr std::string_view kFirstPaintOption = "--first-paint=";
constexpr char kPaintedLine[] = "painted";

const char* windowName(Window window)
{
    switch (window) {
    case Window::Main:
        return "main";
    case Window::BareDialog:
        return "bare";
    case Window::BareDialogWithParameters:
        return "bare-with-parameters";
    }
    return "";
}

// Spawns this binary in its first-paint role and times it up to the line it prints at the first
// paint; its shutdown is left out.
void programToFirstPaint(benchmark::State& state, Window which)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QSize size = mainWindowSize();
    const QStringList arguments{QString::fromLatin1(kFirstPaintOption) + QString::fromLatin1(windowName(which)),
                                QString::number(size.width()), QString::number(size.height())};
    for (auto _ : state) {
        QProcess program;
        program.start(self, arguments, QIODevice::ReadOnly);
        bool painted = program.waitForStarted(5000);
        while (painted && !program.canReadLine())
            painted = program.waitForReadyRead(5000);
        state.PauseTiming();
        painted = painted && program.readLine().trimmed() == kPaintedLine;
        program.waitForFinished(5000);
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the program did not report its first paint");
            break;
        }
    }
}

void BM_ProgramToFirstPaint(benchmark::State& state) { programToFirstPaint(state, Window::Main); }
BENCHMARK(BM_ProgramToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProgramWithBareDialogToFirstPaint(benchmark::State& state)
{
    programToFirstPaint(state, Window::BareDialog);
}
BENCHMARK(BM_ProgramWithBareDialogToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProgramWithBareDialogWithParametersToFirstPaint(benchmark::State& state)
{
    programToFirstPaint(state, Window::BareDialogWithParameters);
}
BENCHMARK(BM_ProgramWithBareDialogWithParametersToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MainWindowToFirstPaint(benchmark::State& state) { windowToFirstPaint(state, Window::Main); }
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareDialogToFirstPaint(benchmark::State& state) { windowToFirstPaint(state, Window::BareDialog); }
BENCHMARK(BM_BareDialogToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareDialogWithParametersToFirstPaint(benchmark::State& state)
{
    windowToFirstPaint(state, Window::BareDialogWithParameters);
}
BENCHMARK(BM_BareDialogWithParametersToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

std::optional<int> runFirstPaintRole(int argc, char** argv)
{
    if (argc != 4 || !std::string_view(argv[1]).starts_with(kFirstPaintOption))
        return std::nullopt;
    const std::string_view name = std::string_view(argv[1]).substr(kFirstPaintOption.size());
    for (const Window which : {Window::Main, Window::BareDialog, Window::BareDialogWithParameters}) {
        if (name != windowName(which))
            continue;
        QApplication app(argc, argv);
        const QSize size(std::atoi(argv[2]), std::atoi(argv[3]));
        // The main window comes up through the program's own start path.
        const std::unique_ptr<QWidget> window =
            which == Window::Main ? openMainWindow(SERVOSEL_DATA_DIR "/..", messages) : makeBareDialog(which, size);
        if (!showUntilPainted(*window))
            return 1;
        std::cout << kPaintedLine << std::endl;
        return 0;
    }
    std::cerr << "unknown window: " << name << '\n';
    return 2;
}

} // namespace servosel
