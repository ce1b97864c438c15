// Takes the README's pictures of the windows: each window driven as a user drives it, on the
// shipped settings database, then grabbed as it paints itself. Messages are written to standard
// error instead of opening boxes, so the program runs unattended on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots/take-screenshots docs
#include "app/cycle/DutyCycleDialog.h"
#include "app/main/MainWindow.h"
#include "app/optimiser/OptimiserDialog.h"
#include "app/usermotors/UserCatalogueDialog.h"
#include "catalogue/UserCatalogue.h"
#include "data/ParameterSet.h"
#include "data/ProjectFile.h"
#include "data/SettingsDatabase.h"
#include "i18n/qt/UseLanguage.h"
#include "app/calculator/InertiaCalculatorDialog.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/UserMessages.h"
#include "widgets/TableContentView.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <QTest>
#include <QTabWidget>
#include <QTimer>

#include <iostream>
#include <string>

namespace {

class ErrorStreamMessages : public servosel::UserMessages {
public:
    void showMessage(std::string_view text) override { std::cerr << "message: " << text << '\n'; }
};

bool save(QWidget& window, const QDir& folder, const char* name)
{
    QTest::qWait(50); // let the window lay itself out and paint once
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!window.grab().save(path)) {
        std::cerr << "cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

void press(QWidget& window, const char* name) { QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton); }

// A vertical ball screw on the shipped defaults that lifts 300 mm with a 2 kg payload on an
// S-curve, dwells, lowers at the table's speed and dwells, with 5 kg of counterweight.
constexpr std::string_view kLiftCycle = R"({"axis": {"angle": 90, "counterweight": 5},
    "segments": [{"move": 300, "speed": 20, "smoothing": 0.5, "payload": 2}, {"dwell": 0.4},
                 {"move": -300}, {"dwell": 0.6}]})";

// The duty-cycle window on that cycle, opened from a project file as a user would open it.
bool saveCyclePicture(servosel::MainWindow& window, const std::string& database, const QDir& folder)
{
    const QTemporaryDir projectFolder;
    const std::string path = projectFolder.filePath(QStringLiteral("lift.json")).toStdString();
    auto defaults = servosel::loadParameterSet(database, servosel::MechanismKind::BallScrew);
    if (!defaults)
        return false;
    servosel::Project project{servosel::MechanismKind::BallScrew, *defaults};
    project.cycle = std::string(kLiftCycle);
    if (!servosel::saveProjectFile(path, project) || !window.loadProject(path))
        return false;
    press(window, "calculateButton");
    press(window, "cycleButton");
    auto* cycleWindow = window.findChild<servosel::DutyCycleDialog*>();
    if (cycleWindow == nullptr || !QTest::qWaitForWindowExposed(cycleWindow))
        return false;
    bool written = save(*cycleWindow, folder, "screenshot-cycle.png");
    // The chart motor's torque over speed at the supply with the cycle's path, then its winding.
    auto* charts = cycleWindow->findChild<QTabWidget*>("cycleCharts");
    if (charts == nullptr)
        return false;
    const struct {
        const char* view;
        const char* name;
    } tabs[] = {{"cycleTorqueSpeedView", "screenshot-cycle-torque-speed.png"},
                {"windingView", "screenshot-cycle-winding.png"}};
    for (const auto& tab : tabs) {
        auto* view = charts->findChild<QWidget*>(tab.view);
        charts->setCurrentWidget(view);
        written = view != nullptr && save(*charts, folder, tab.name) && written;
    }
    cycleWindow->close();
    return written;
}

// The optimiser's window on the session's cycle, its first train's motor scanned so that the
// chart shows the feasible range and the ratio to order.
bool saveOptimiserPicture(servosel::MainWindow& window, const QDir& folder)
{
    press(window, "optimiserButton");
    auto* optimiser = window.findChild<servosel::OptimiserDialog*>();
    if (optimiser == nullptr || !QTest::qWaitForWindowExposed(optimiser))
        return false;
    auto* trains = optimiser->findChild<servosel::TableContentView*>("candidateList");
    if (trains->rowCount() == 0)
        return false;
    trains->setCurrentIndex(trains->model()->index(0, 0));
    // Ratios up to 4 spread the feasible range of the first motor across the chart.
    optimiser->findChild<QLineEdit*>("ratioToEdit")->setText(QStringLiteral("4"));
    press(*optimiser, "scanButton");
    const bool written = optimiser->shownScan().has_value() && save(*optimiser, folder, "screenshot-optimiser.png");
    optimiser->close();
    return written;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The window's remembered settings (recent projects, size) go to a folder of their own, not
    // the user's.
    const QTemporaryDir settingsFolder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    if (argc != 2) {
        std::cerr << "usage: take-screenshots FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::string executableDir = QCoreApplication::applicationDirPath().toStdString();
    const std::string database = servosel::locateDataFile("Data/sysQVT.qvt", executableDir);
    ErrorStreamMessages messages;
    servosel::MainWindow window(database, executableDir, messages);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // The user's own motors in a file of their own, empty until the editor's picture, so that
    // "我的电机" shows as a user sees it and the runs keep to the shipped motors.
    const QTemporaryDir userFolder;
    const std::string userPath = userFolder.filePath(QStringLiteral("motors.sqlite")).toStdString();
    window.setUserCataloguePath(userPath);

    bool written = true;
    QTest::mouseClick(window.findChild<QRadioButton*>("kindButton1"), Qt::LeftButton);
    press(window, "calculateButton");
    written = save(window, folder, "screenshot-main.png") && written;
    press(window, "suggestionsTabButton");
    written = save(window, folder, "screenshot-suggestions.png") && written;
    press(window, "motionTabButton");
    written = save(window, folder, "screenshot-motion.png") && written;

    written = saveCyclePicture(window, database, folder) && written;
    written = saveOptimiserPicture(window, folder) && written;

    // "我的电机" with two motors of another maker's catalogue.
    const auto motor = [](const char* drive, const char* model, double power, double torque, double inertia) {
        servosel::MotorRecord record;
        record.driveModel = drive;
        record.motorModel = model;
        record.power = power;
        record.ratedTorque = torque;
        record.maxTorque = 3 * torque;
        record.ratedSpeed = 3000;
        record.maxSpeed = 5000;
        record.rotorInertia = inertia;
        record.capacitorEnergy = 20;
        record.flange = 80;
        return record;
    };
    const bool added = servosel::addUserMotors(userPath,
                                               {motor("AX-08", "AXM-075-80", 0.75, 2.39, 1.2),
                                                motor("AX-10", "AXM-100-80", 1.0, 3.18, 1.6)},
                                               {})
                           .has_value();
    press(window, "userMotorsButton");
    if (auto* editor = window.findChild<servosel::UserCatalogueDialog*>(); added && editor != nullptr) {
        written = save(*editor, folder, "screenshot-usercatalogue.png") && written;
        editor->close();
    } else {
        written = false;
    }

    // The calculator on the solid cone, its inertia computed.
    QTimer::singleShot(0, [&] {
        auto* calculator = qobject_cast<servosel::InertiaCalculatorDialog*>(QApplication::activeModalWidget());
        if (calculator == nullptr) {
            written = false;
            return;
        }
        auto* selector = calculator->findChild<QComboBox*>("shapeSelector");
        selector->setCurrentIndex(2);
        emit selector->activated(2);
        press(*calculator, "computeInertiaButton");
        written = save(*calculator, folder, "screenshot-inertia.png") && written;
        calculator->close();
    });
    press(window, "inertiaButton");

    // The same window in English, as the language menu opens it.
    window.close();
    const auto told = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    if (!servosel::useLanguage(servosel::Language::English, servosel::englishDatabaseTexts(database, told)))
        return 1;
    servosel::MainWindow english(database, executableDir, messages);
    english.setUserCataloguePath(userPath);
    english.show();
    if (!QTest::qWaitForWindowExposed(&english))
        return 1;
    QTest::mouseClick(english.findChild<QRadioButton*>("kindButton1"), Qt::LeftButton);
    press(english, "calculateButton");
    press(english, "reportTabButton");
    written = save(english, folder, "screenshot-english.png") && written;
    press(english, "suggestionsTabButton");
    written = save(english, folder, "screenshot-english-suggestions.png") && written;
    return written ? 0 : 1;
}
