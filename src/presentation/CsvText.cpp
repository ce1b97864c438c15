#include "presentation/CsvText.h"

#include <charconv>

namespace servosel {

namespace {

// What a spreadsheet reads a formula after, or strips before looking for one.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";
// What makes a spreadsheet read the rest of a cell as text.
constexpr char kTextMark = '\'';

bool isNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0.0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size();
}

bool startsFormula(std::string_view text)
{
    return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos;
}

// The text mark and what would be read as a formula, or as a text mark, after it.
bool marksText(std::string_view text)
{
    return text.size() > 1 && text.front() == kTextMark && (startsFormula(text.substr(1)) || text[1] == kTextMark);
}

bool needsTextMark(std::string_view field)
{
    return (startsFormula(field) && !isNumber(field)) || marksText(field);
}

} // namespace

std::string csvRecord(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        const std::string& field = fields[i];
        const bool marked = needsTextMark(field);
        if (!marked && field.find_first_of(",\"\r\n") == std::string::npos) {
            record += field;
            continue;
        }
        record += '"';
        if (marked)
            record += kTextMark;
        for (const char c : field) {
            if (c == '"')
                record += '"';
            record += c;
        }
        record += '"';
    }
    record += "\r\n";
    return record;
}

std::string csvCellText(std::string_view cell)
{
    if (marksText(cell))
        cell.remove_prefix(1);
    return std::string(cell);
}

std::string csvTable(const TableContent& table)
{
    std::vector<std::string> titles;
    for (const ColumnSpec& column : table.columns)
        titles.push_back(column.title);
    std::string text = csvRecord(titles);
    for (const TableRow& row : table.rows)
        text += csvRecord(row);
    return text;
}

} // namespace servosel
