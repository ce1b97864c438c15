#pragma once

class QLabel;
class QString;

namespace servosel {

// A window's status line: the text, in dark red when it tells of a fault, else in the window's
// own text colour.
void showStatusLine(QLabel& line, const QString& text, bool fault);

} // namespace servosel
