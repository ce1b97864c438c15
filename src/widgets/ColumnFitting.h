#pragma once

class QTableView;

namespace servosel {

// Gives a column of `view` its starting width, widened where its title or its widest cell text
// needs more room in the view's font. The user may still drag it narrower or wider afterwards.
void fitColumnWidth(QTableView& view, int column, int startWidth);

// Widens one column, never narrows it, so that its title and its texts show whole.
void widenColumnToTexts(QTableView& view, int column);

} // namespace servosel
