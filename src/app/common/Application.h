#pragma once

#include "app/main/MainWindow.h"
#include "presentation/UserMessages.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace servosel {

// The program: reads its command line (`servosel [--quit-after-start] [FILE]`), finds the
// settings database, shows the main window and returns when it closes.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    int run();
};

// What the main window starts with besides its database.
struct WindowStart {
    // Where it remembers its geometry and recent projects; nothing is remembered without.
    QSettings* settings = nullptr;
    // A project file to open once the window shows, as "打开" would.
    std::optional<std::string> projectFile;
};

// The main window as the program opens it: over the settings database that locateDataFile finds
// from the working directory or `executableDir`, shown, and followed by one message naming the
// database when it holds no readable ball-screw set (the window then opens on empty tables),
// then by the start's project file, with the message of "打开" if it is refused.
std::unique_ptr<MainWindow> openMainWindow(const std::string& executableDir, UserMessages& messages,
                                           const WindowStart& start = {});

// The main window again in `language`, in place of `window`, which is closed: the same session
// (kind, table, cycle, policy, place), calculated again when it was.
std::unique_ptr<MainWindow> reopenMainWindow(MainWindow& window, Language language, const std::string& executableDir,
                                             UserMessages& messages, const WindowStart& start = {});

} // namespace servosel
