#pragma once

#include <QObject>

class QWidget;

namespace servosel {

// Swallows Enter and Escape for a window and everything inside it, the drop-down lists of its
// combo boxes included, so that neither closes the window nor ends an edit. Its menus and other
// windows (a message box, the inertia calculator) keep their keys. Installed on the application
// for the lifetime of the filter.
class EnterEscapeFilter : public QObject {
    Q_OBJECT
public:
    explicit EnterEscapeFilter(QWidget* window);
    ~EnterEscapeFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInsideWindow(const QWidget* widget) const;

    QWidget* window_;
};

} // namespace servosel
