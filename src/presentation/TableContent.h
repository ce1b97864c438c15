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

    // Tones compare as the cells show them: a cell the tones do not reach equals a plain one.
    bool operator==(const TableContent& other) const
    {
        if (columns != other.columns || rows != other.rows)
            return false;
        const std::size_t toned = tones.size() > other.tones.size() ? tones.size() : other.tones.size();
        for (std::size_t row = 0; row < toned; ++row) {
            const std::size_t mine = row < tones.size() ? tones[row].size() : 0;
            const std::size_t theirs = row < other.tones.size() ? other.tones[row].size() : 0;
            const std::size_t width = mine > theirs ? mine : theirs;
            for (std::size_t column = 0; column < width; ++column) {
                if (tone(row, column) != other.tone(row, column))
                    return false;
            }
        }
        return true;
    }
};

} // namespace servosel
