/*
 * Fills the braking resistor's five columns of a table. addResistorColumns appends their
 * translated titles from kResistorTitles, and addResistorCells appends one row's cells, always as
 * many as there are titles, so each row stays as wide as the header. needText turns the sizing's
 * need into words.
 */
#include "presentation/ResistorColumns.h"

#include "i18n/Translate.h"

#include <array>

namespace servosel {

namespace {

constexpr std::array<const char*, 5> kResistorTitles{
    QT_TRANSLATE_NOOP("ResistorColumns", "制动电阻"),        QT_TRANSLATE_NOOP("ResistorColumns", "平均功率(W)"),
    QT_TRANSLATE_NOOP("ResistorColumns", "峰值功率(W)"),     QT_TRANSLATE_NOOP("ResistorColumns", "外接电阻功率(W)"),
    QT_TRANSLATE_NOOP("ResistorColumns", "电阻范围(Ω)"),
};

std::string needText(const BrakingResistor& resistor)
{
    switch (resistor.need) {
    case ResistorNeed::None: return translate("ResistorColumns", "不需要");
    case ResistorNeed::BuiltIn: return translate("ResistorColumns", "内置电阻足够");
    case ResistorNeed::External:
        return resistor.resistanceWindowEmpty() ? translate("ResistorColumns", "需外接(无可用阻值)")
                                                : translate("ResistorColumns", "需外接");
    }
    return {};
}

} // namespace

void addResistorColumns(TableContent& table, int width)
{
    for (const char* title : kResistorTitles)
        table.columns.push_back({translate("ResistorColumns", title), width});
}

void addResistorCells(TableRow& row, const std::optional<BrakingResistor>& resistor, NumberFormat number)
{
    if (!resistor) {
        // Without a sizing the row still gets one empty cell per title, five in all, to keep the
        // following columns aligned.
        row.insert(row.end(), kResistorTitles.size(), std::string());
        return;
    }
    row.push_back(needText(*resistor));
    row.push_back(number(resistor->averagePower));
    row.push_back(number(resistor->peakPower));
    // Only an external resistor has a rating and a resistance window. Otherwise the last two cells
    // stay empty, which keeps the count at five.
    if (resistor->need != ResistorNeed::External) {
        row.insert(row.end(), 2, std::string());
        return;
    }
    row.push_back(number(resistor->minPower));
    // "15~42.3": at least the drive's smallest, at most what takes the peak; an empty window
    // shows the two bounds that exclude each other.
    const std::string bounds = number(resistor->minResistance) + "~" + number(resistor->maxResistance);
    row.push_back(resistor->resistanceWindowEmpty() ? fillIn(translate("ResistorColumns", "无(%1)"), {bounds}) : bounds);
}

} // namespace servosel
