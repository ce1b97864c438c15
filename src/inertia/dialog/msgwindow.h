#pragma once

#include "InertiaCalculator.h"
#include "UserMessages.h"

#include <QDialog>

namespace servosel {

// The inertia calculator: a modal window over the main window. Pictures are found with
// locateDataFile(path, executableDir). "替换JR值" emits replaceJr,
// which the main window handles synchronously (direct connection) before the calculator goes on.
class msgwindow : public QDialog {
    Q_OBJECT
public:
    msgwindow(const std::string& databasePath, const std::string& executableDir, UserMessages& messages,
              QWidget* parent = nullptr);

signals:
    void replaceJr(double value);
};

} // namespace servosel
