#include "app/common/EnterEscapeFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace servosel {

EnterEscapeFilter::EnterEscapeFilter(QWidget* window) : QObject(window), window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

EnterEscapeFilter::~EnterEscapeFilter() { QCoreApplication::instance()->removeEventFilter(this); }

bool EnterEscapeFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A drop-down list acts on Enter and Escape already when they arrive as shortcut overrides.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!keyEvent || !watched->isWidgetType())
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
        return false;
    return isInsideWindow(static_cast<QWidget*>(watched));
}

bool EnterEscapeFilter::isInsideWindow(const QWidget* widget) const
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == window_)
            return true;
        // A menu chooses its entry with Enter and closes with Escape, as every menu does.
        if (qobject_cast<const QMenu*>(w) != nullptr)
            return false;
        // A drop-down list is a window of its own but belongs to the combo box below it.
        if (w->isWindow() && w->windowType() != Qt::Popup)
            return false;
    }
    return false;
}

} // namespace servosel
