#include "app/main/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace servosel {

namespace {

const QString kGeometryKey = QStringLiteral("mainWindow/geometry");

} // namespace

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), window(window)
{
    window.installEventFilter(this);
}

void WindowPlacement::rememberIn(QSettings& store)
{
    settings = &store;
    window.restoreGeometry(store.value(kGeometryKey).toByteArray());
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window) {
        if (event->type() == QEvent::Show && !event->spontaneous() && !window.testAttribute(Qt::WA_Moved))
            centreOnScreen();
        else if (event->type() == QEvent::Close && settings != nullptr)
            settings->setValue(kGeometryKey, window.saveGeometry());
    }
    return QObject::eventFilter(watched, event);
}

// The title bar stays on the screen when the window is the larger. The place is the window's own
// choosing, not one given, so it centres again at the next showing.
void WindowPlacement::centreOnScreen()
{
    const QRect room = window.screen()->availableGeometry();
    const QRect centred = QStyle::alignedRect(window.layoutDirection(), Qt::AlignCenter, window.size(), room);
    window.move(std::max(centred.left(), room.left()), std::max(centred.top(), room.top()));
    window.setAttribute(Qt::WA_Moved, false);
}

} // namespace servosel
