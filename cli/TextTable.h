#pragma once

#include "presentation/TableContent.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace servosel::cli {

// Columns a text takes in a terminal: East Asian wide characters count two.
std::size_t displayWidth(std::string_view utf8);

// The table with a header line, a rule and one line per row, each column padded to its
// widest cell.
void printTable(std::ostream& out, const TableContent& table);

// The table as CSV for a program to read: its cells in the language in use, its header as
// written whatever the language, so that a script finds its columns in either.
std::string csvForScripts(const std::function<TableContent()>& build);

} // namespace servosel::cli
