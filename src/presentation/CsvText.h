#pragma once

#include "presentation/TableContent.h"

#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// One record of comma-separated values as RFC 4180 writes it: a field that holds a comma, a
// double quote or a line break is enclosed in double quotes, its quotes doubled; the record
// ends with CR LF. Text stays UTF-8 as it is, without a byte order mark.
// A spreadsheet takes a cell that starts with =, +, -, @, a tab or a carriage return for a
// formula: such a text (not a number: -1.5 stays as it is) is written quoted, after a single quote
// that makes the spreadsheet read it as text ("'=1+2"). So is a text that starts with a single
// quote before one of those or another single quote, so that csvCellText gives every text back.
std::string csvRecord(const std::vector<std::string>& fields);

// The text a cell of csvRecord stands for: the single quote it put in front taken away.
std::string csvCellText(std::string_view cell);

// The column titles as the first record, then one record per row.
std::string csvTable(const TableContent& table);

} // namespace servosel
