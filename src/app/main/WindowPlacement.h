#pragma once

#include <QObject>

class QSettings;
class QWidget;

namespace servosel {

// Where a window stands from one start to the next: until it is given a place it opens in the
// middle of its screen; given the settings, it takes the place and size kept there and keeps them
// there whenever it closes.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget& window);

    // Restores the place kept in `settings`, and keeps it there from now on.
    void rememberIn(QSettings& settings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnScreen();

    QWidget& window;
    QSettings* settings = nullptr;
};

} // namespace servosel
