#pragma once

#include <string>
#include <vector>

namespace servosel {

// What a list control shows, as plain data: column titles with their widths in pixels, and
// the rows' cell texts (UTF-8). Every column is left-aligned.
struct ColumnSpec {
    std::string title;
    int width = 0;

    bool operator==(const ColumnSpec&) const = default;
};

using TableRow = std::vector<std::string>;

struct TableContent {
    std::vector<ColumnSpec> columns;
    std::vector<TableRow> rows;

    bool operator==(const TableContent&) const = default;
};

} // namespace servosel
