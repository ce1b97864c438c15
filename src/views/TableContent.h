#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace servosel {

// What a list control shows, as plain data: column titles with their widths in pixels, and
// the rows' cell texts (UTF-8). Every column is left-aligned.

// How a cell's figure stands against a limit the user set: the lists colour it, the export
// marks it. Near is within the limit but above 90 % of it.
enum class CellTone { Plain, Near, Over };
struct ColumnSpec {
    std::string title;
    int width = 0;

    bool operator==(const ColumnSpec&) const = default;
};

using TableRow = std::vector<std::string>;

struct TableContent {
    std::vector<ColumnSpec> columns;
    std::vector<TableRow> rows;
    // Per row, per cell; a cell it does not reach (all of them when it is empty) is plain.
    std::vector<std::vector<CellTone>> tones = {};

    CellTone tone(std::size_t row, std::size_t column) const
    {
        if (row >= tones.size() || column >= tones[row].size())
            return CellTone::Plain;
        return tones[row][column];
    }

    bool operator==(const TableContent&) const = default;
};

} // namespace servosel
