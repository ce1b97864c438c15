/*
 * Adds the five braking-resistor columns to a table and fills one row's cells for them. The cell
 * writer adds exactly five cells in every case, padding with empty strings when there is no
 * resistor result or no external resistor is needed. The row therefore stays aligned with the five
 * titles.
 */
#include "views/ResistorColumns.h"

#include <array>
#include <string_view>

namespace servosel {

namespace {

constexpr std::array<std::string_view, 5> kResistorTitles{
    "制动电阻", "平均功率(W)", "峰值功率(W)", "外接电阻功率(W)", "电阻范围(Ω)",
};

std::string needText(const BrakingResistor& resistor)
{
    switch (resistor.need) {
    case ResistorNeed::None: return "不需要";
    case ResistorNeed::BuiltIn: return "内置电阻足够";
    case ResistorNeed::External: return resistor.resistanceWindowEmpty() ? "需外接(无可用阻值)" : "需外接";
    }
    return {};
}

} // namespace

void addResistorColumns(TableContent& table, int width)
{
    for (const std::string_view title : kResistorTitles)
        table.columns.push_back({std::string(title), width});
}

void addResistorCells(TableRow& row, const std::optional<BrakingResistor>& resistor, NumberFormat number)
{
    if (!resistor) {
        // A row without a resistor result gets five empty cells, so it is as wide as the header.
        row.insert(row.end(), kResistorTitles.size(), std::string());
        return;
    }
    row.push_back(needText(*resistor));
    row.push_back(number(resistor->averagePower));
    row.push_back(number(resistor->peakPower));
    if (resistor->need != ResistorNeed::External) {
        // Only an external resistor has a minimum power and a resistance range, so those two cells
        // stay blank otherwise.
        row.insert(row.end(), 2, std::string());
        return;
    }
    row.push_back(number(resistor->minPower));
    // "15~42.3": at least the drive's smallest, at most what takes the peak; an empty window
    // shows the two bounds that exclude each other.
    const std::string bounds = number(resistor->minResistance) + "~" + number(resistor->maxResistance);
    // An empty window is still written with its two bounds, inside the 无(...) marker.
    row.push_back(resistor->resistanceWindowEmpty() ? "无(" + bounds + ")" : bounds);
}

} // namespace servosel
