#pragma once

#include "views/TableContent.h"

#include <ostream>
#include <string_view>

namespace servosel::cli {

// Columns a text takes in a terminal: East Asian wide characters count two.
std::size_t displayWidth(std::string_view utf8);

// The table with a header line, a rule and one line per row, each column padded to its
// widest cell.
void printTable(std::ostream& out, const TableContent& table);

} // namespace servosel::cli
