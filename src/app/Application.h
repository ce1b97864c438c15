#pragma once

#include "app/MainWindow.h"
#include "views/UserMessages.h"

#include <QApplication>

#include <memory>
#include <string>

namespace servosel {

// The program: finds the settings database, shows the main window and returns when it closes.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    int run();
};

// The main window as the program opens it: over the settings database that locateDataFile finds
// from the working directory or `executableDir`, shown, and followed by one message naming the
// database when it holds no readable ball-screw set (the window then opens on empty tables).
std::unique_ptr<MainWindow> openMainWindow(const std::string& executableDir, UserMessages& messages);

} // namespace servosel
