#pragma once

#include <QRadioButton>

namespace servosel {

// A mechanism-kind button. `chosen` is emitted once for every way the button becomes checked —
// a click, the space key, the arrow keys inside the group, an accessibility toggle, setChecked —
// and also when the checked button is clicked again, which reloads the kind's defaults.
class KindButton : public QRadioButton {
    Q_OBJECT
public:
    explicit KindButton(const QString& text, QWidget* parent = nullptr);

    // Marks the button without emitting `chosen`: the window shows the kind itself.
    void markChecked();

signals:
    void chosen();

protected:
    void nextCheckState() override;

private:
    // Set while a click is checking the button, so that the click's own signal adds nothing.
    bool checkedByClick = false;
};

} // namespace servosel
