/*
 * Lays tables out for a terminal and as CSV. printTable cleans each cell with printableText,
 * measures every column by displayWidth (wide East Asian characters count two), and pads all
 * columns but the last to their widest cell. csvForScripts builds the table twice so that its
 * cells and its header can come from different language settings.
 */
#include "TextTable.h"

#include "PrintableText.h"

#include "i18n/Translate.h"
#include "presentation/CsvText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace servosel::cli {

namespace {

// These are the code point ranges counted as two terminal columns; anything outside them counts
// one.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

void printPadded(std::ostream& out, const std::string& text, std::size_t width)
{
    out << text;
    for (std::size_t used = displayWidth(text); used < width; ++used)
        out << ' ';
}

} // namespace

// The lead byte alone decides the sequence length. For example, "é" (C3 A9) decodes to U+00E9 and
// counts 1, while "中" (three bytes, U+4E2D) counts 2.
std::size_t displayWidth(std::string_view utf8)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three and 0x07
        // for four.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        width += isWide(c) ? 2 : 1;
        i += length;
    }
    return width;
}

void printTable(std::ostream& out, const TableContent& table)
{
    // A cell may hold the user's text (a model name): shown as it is, except what a terminal acts on.
    TableContent shown = table;
    for (ColumnSpec& column : shown.columns)
        column.title = printableText(column.title);
    for (TableRow& row : shown.rows) {
        for (std::string& cell : row)
            cell = printableText(cell);
    }
    std::vector<std::size_t> widths(shown.columns.size(), 0);
    for (std::size_t c = 0; c < shown.columns.size(); ++c)
        widths[c] = displayWidth(shown.columns[c].title);
    for (const auto& row : shown.rows) {
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(row[c]));
    }

    const auto printLine = [&](auto cellOf) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c > 0)
                out << "  ";
            // The last column is not padded, so lines carry no trailing spaces.
            if (c + 1 == widths.size())
                out << cellOf(c);
            else
                printPadded(out, cellOf(c), widths[c]);
        }
        out << '\n';
    };
    printLine([&](std::size_t c) { return shown.columns[c].title; });
    std::size_t total = 0;
    for (const auto width : widths)
        total += width + 2;
    // The rule spans every column plus the two-space gaps between them. For example, widths 3 and
    // 5 give a total of 12 and a rule of 10.
    out << std::string(total > 2 ? total - 2 : 0, '-') << '\n';
    for (const auto& row : shown.rows)
        printLine([&](std::size_t c) { return c < row.size() ? row[c] : std::string(); });
}

// Cells come from the first build, titles from the second, made while the UntranslatedTexts guard
// exists. Columns are matched by position.
std::string csvForScripts(const std::function<TableContent()>& build)
{
    TableContent table = build();
    const UntranslatedTexts written;
    const TableContent headers = build();
    for (std::size_t i = 0; i < table.columns.size() && i < headers.columns.size(); ++i)
        table.columns[i].title = headers.columns[i].title;
    return csvTable(table);
}

} // namespace servosel::cli
