#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace servosel::test {

using CsvRecords = std::vector<std::vector<std::string>>;

// Reads RFC 4180 text: records end with CR LF, fields are separated by commas, and a field in
// double quotes may hold commas, line breaks and doubled quotes. Anything else (a bare LF, a
// quote inside an unquoted field, text after a closing quote) makes it return nothing, so a
// test sees the writer's fault.
inline bool readCsv(std::string_view text, CsvRecords& records)
{
    records.clear();
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            if (!field.empty())
                return false;
            for (++i;; ++i) {
                if (i >= text.size())
                    return false;
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i];
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\r')
                return false;
            continue;
        }
        if (text[i] == ',') {
            record.push_back(std::move(field));
            field.clear();
            ++i;
        } else if (text[i] == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n')
                return false;
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            i += 2;
        } else if (text[i] == '\n') {
            return false;
        } else {
            field += text[i++];
        }
    }
    // Every record, the last one too, ends with CR LF.
    return record.empty() && field.empty();
}

} // namespace servosel::test
