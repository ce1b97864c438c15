#pragma once

class QLabel;
class QString;

namespace servosel {

// A line of text whose accessible name says what the line is for ("工作循环的状态"): the text,
// given to an assistive tool as the line's description as well, so that it reads what the line
// says now and not only its name.
void showReadableLine(QLabel& line, const QString& text);

// A window's status line: a readable line, in dark red when it tells of a fault, else in the
// window's own text colour.
void showStatusLine(QLabel& line, const QString& text, bool fault);

} // namespace servosel
