#include "app/main/KindButton.h"

#include <QSignalBlocker>

#include <utility>

namespace servosel {

KindButton::KindButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit chosen();
    });
    // A click on the checked button toggles nothing, yet it is a choice all the same. A click
    // that did check the button has been told by `toggled` already.
    connect(this, &QRadioButton::clicked, this, [this] {
        if (!std::exchange(checkedByClick, false))
            emit chosen();
    });
}

void KindButton::markChecked()
{
    const QSignalBlocker blocker(this);
    setChecked(true);
}

void KindButton::nextCheckState()
{
    // Only a click changes the state through here, and its `clicked` follows before anything else.
    checkedByClick = true;
    QRadioButton::nextCheckState();
}

} // namespace servosel
