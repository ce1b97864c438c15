#pragma once

#include "presentation/TableContent.h"

#include <string>
#include <vector>

namespace servosel {

// One record of comma-separated values as RFC 4180 writes it: a field that holds a comma, a
// double quote or a line break is enclosed in double quotes, its quotes doubled; the record
// ends with CR LF. Text stays UTF-8 as it is, without a byte order mark.
std::string csvRecord(const std::vector<std::string>& fields);

// The column titles as the first record, then one record per row.
std::string csvTable(const TableContent& table);

} // namespace servosel
