/*
 * Puts text on a label and gives assistive tools the same text as the label's description. The
 * status form also paints the text dark red for a fault, or otherwise in the text colour of the
 * enclosing window, falling back to the label's own palette.
 */
#include "app/common/StatusLine.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace servosel {

void showReadableLine(QLabel& line, const QString& text)
{
    line.setText(text);
    line.setAccessibleDescription(text);
}

void showStatusLine(QLabel& line, const QString& text, bool fault)
{
    showReadableLine(line, text);
    QPalette palette = line.palette();
    const QColor faultColour(0xb0, 0x00, 0x20);
    const QPalette& window = line.window() != nullptr ? line.window()->palette() : line.palette();
    palette.setColor(QPalette::WindowText, fault ? faultColour : window.color(QPalette::WindowText));
    line.setPalette(palette);
}

} // namespace servosel
