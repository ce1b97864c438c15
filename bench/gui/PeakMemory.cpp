// The program's peak memory over a typical session: the main window opened as the program opens
// it, a calculation of each kind with every view, and the inertia calculator beside it computing
// each shape; then the peak and the current resident size from /proc/self/status.
// Run it as the program runs, e.g. xvfb-run -a ./bench/gui/gui_peak_memory [program folder],
// where the program folder holds Data/sysQVT.qvt (the build's own by default).
#include "app/common/Application.h"
#include "data/SettingsDatabase.h"
#include "app/calculator/InertiaCalculatorDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <fstream>
#include <iostream>
#include <string>

namespace {

class CountingMessages : public servosel::UserMessages {
public:
    void showMessage(std::string_view) override { ++count; }
    int count = 0;
};

void press(QWidget& window, const char* name)
{
    if (auto* button = window.findChild<QAbstractButton*>(name))
        button->click();
    else
        std::cerr << "no button " << name << '\n';
}

void processEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void printMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM") || line.starts_with("VmRSS"))
            std::cout << line << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string programFolder = argc > 1 ? argv[1] : SERVOSEL_DATA_DIR "/..";
    CountingMessages messages;
    const auto window = servosel::openMainWindow(programFolder, messages);
    processEventsFor(500);

    for (const char* kind : {"kindButton1", "kindButton2", "kindButton3", "kindButton4"}) {
        press(*window, kind);
        press(*window, "calculateButton");
        for (const char* tab : {"resultsTabButton", "reportTabButton", "suggestionsTabButton", "motionTabButton",
                                "catalogueTabButton", "densityTabButton", "parameterTabButton"}) {
            press(*window, tab);
            processEventsFor(50);
        }
    }

    const std::string databasePath = servosel::locateDataFile(servosel::kSettingsDatabaseFile, programFolder);
    auto* calculator = new servosel::InertiaCalculatorDialog(databasePath, programFolder, messages, window.get());
    calculator->setWindowModality(Qt::NonModal);
    calculator->show();
    auto* selector = calculator->findChild<QComboBox*>("shapeSelector");
    for (int shape = 0; shape < selector->count(); ++shape) {
        selector->setCurrentIndex(shape);
        emit selector->activated(shape);
        press(*calculator, "computeMassButton");
        press(*calculator, "computeInertiaButton");
        processEventsFor(50);
    }
    processEventsFor(1000);

    std::cout << "messages shown: " << messages.count << '\n';
    printMemory();
    return 0;
}
