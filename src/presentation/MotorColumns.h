#pragma once

#include "data/MotorCatalogue.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/TableContent.h"

#include <span>
#include <string_view>

namespace servosel {

// One column of a motor list: a model text or a number of the record, shown as stored. The
// title is marked for translation in the context of the list that holds the column.
struct MotorColumn {
    const char* title;
    int width;
    std::string MotorRecord::*text = nullptr;
    double MotorRecord::*number = nullptr;
};

inline TableContent motorTable(const char* context, std::span<const MotorColumn> columns, const MotorList& motors)
{
    TableContent table;
    for (const MotorColumn& column : columns)
        table.columns.push_back({translate(context, column.title), column.width});
    for (const MotorRecord& motor : motors) {
        TableRow& row = table.rows.emplace_back();
        for (const MotorColumn& column : columns)
            row.push_back(column.text ? motor.*column.text : formatNumber(motor.*column.number));
    }
    return table;
}

} // namespace servosel
