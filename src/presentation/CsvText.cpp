#include "presentation/CsvText.h"

namespace servosel {

std::string csvRecord(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        const std::string& field = fields[i];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            record += field;
            continue;
        }
        record += '"';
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
