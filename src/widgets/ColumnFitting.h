#pragma once

#include <span>

class QTableView;

namespace servosel {

// Gives each column of `view` its starting width, widened where its title or its widest cell
// text needs more room in the view's font. Columns past the end of `startWidths` start at 0.
// The user may still drag them narrower or wider afterwards.
void fitColumnWidths(QTableView& view, std::span<const int> startWidths);

// Widens one column, never narrows it, so that its title and its texts show whole.
void widenColumnToTexts(QTableView& view, int column);

} // namespace servosel
