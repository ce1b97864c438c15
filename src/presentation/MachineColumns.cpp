/*
 * Fills the six motor-and-drive columns of a verdict table, together with their tones.
 * addMachineColumns appends the titles, and addMachineCells appends one cell and one tone per
 * title in the same order. This keeps the row and tone vectors aligned with the headers.
 */
#include "presentation/MachineColumns.h"

#include "i18n/Translate.h"
#include "presentation/SuggestionMargins.h"

#include <array>
#include <cmath>

namespace servosel {

namespace {

constexpr std::array<const char*, 6> kMachineTitles{
    QT_TRANSLATE_NOOP("MachineColumns", "包络占比(%)"),     QT_TRANSLATE_NOOP("MachineColumns", "持续扭矩占比(%)"),
    QT_TRANSLATE_NOOP("MachineColumns", "峰值电流占比(%)"), QT_TRANSLATE_NOOP("MachineColumns", "有效电流占比(%)"),
    QT_TRANSLATE_NOOP("MachineColumns", "绕组温度(°C)"),    QT_TRANSLATE_NOOP("MachineColumns", "判定依据"),
};

std::string percentText(double share, NumberFormat number)
{
    // Shares are fractions: 0.85 is shown as number(85), and an infinite share is shown as ∞.
    return std::isinf(share) ? std::string("∞") : number(100 * share);
}

} // namespace

std::string envelopeBasisText(EnvelopeBasis basis)
{
    switch (basis) {
    case EnvelopeBasis::Ratings: return translate("MachineColumns", "按额定值判定（无曲线数据）");
    case EnvelopeBasis::Points: return translate("MachineColumns", "按厂家曲线判定");
    case EnvelopeBasis::Constants: return translate("MachineColumns", "按电气常数判定");
    }
    // Reached only for a value outside the three named cases.
    return {};
}

void addMachineColumns(TableContent& table, int width)
{
    for (const char* title : kMachineTitles)
        table.columns.push_back({translate("MachineColumns", title), width});
}

void addMachineCells(TableRow& row, std::vector<CellTone>& tones, const MachineShares& shares, NumberFormat number)
{
    const auto add = [&](std::string text, double share) {
        row.push_back(std::move(text));
        tones.push_back(shareTone(share));
    };
    const auto leaveEmpty = [&] {
        row.emplace_back();
        tones.push_back(CellTone::Plain);
    };
    add(percentText(shares.envelope.share, number), shares.envelope.share);
    add(percentText(shares.continuous.share, number), shares.continuous.share);
    // Without current data, both current cells are left empty and plain, which keeps the row six
    // cells wide.
    if (shares.current) {
        add(percentText(shares.current->peakShare, number), shares.current->peakShare);
        add(percentText(shares.current->rmsShare, number), shares.current->rmsShare);
    } else {
        leaveEmpty();
        leaveEmpty();
    }
    if (shares.thermal)
        add(number(shares.thermal->peakTemperature), shares.thermal->share);
    else
        leaveEmpty();
    // The basis cell has no share and is always plain.
    row.push_back(envelopeBasisText(shares.basis));
    tones.push_back(CellTone::Plain);
}

} // namespace servosel
