#pragma once

#include <QApplication>

namespace servosel {

// The program: finds the settings database, shows the main window and returns when it closes.
class CServoSelApp : public QApplication {
    Q_OBJECT
public:
    CServoSelApp(int& argc, char** argv);

    int run();
};

} // namespace servosel
