/*
 * Builds the two tables of the optimiser's results as TableContent, with the number format chosen
 * by the caller. optimiserCandidateTable gives one row per drive-train candidate: its drive, motor
 * and reducer, the verdict's figures, the reducer's shares, the motor-and-drive columns, the
 * margin and the verdict. Each row gets a parallel list of cell tones. ratioScanTable lists the
 * shares and margin of each ratio of a scan, without tones.
 */
#include "presentation/OptimiserTables.h"

#include "i18n/Translate.h"
#include "presentation/MachineColumns.h"
#include "presentation/SuggestionMargins.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace servosel {

namespace {

// Every column, the motor-and-drive ones included, gets this width.
constexpr int kColumnWidth = 80;

void addColumns(TableContent& table, std::initializer_list<const char*> titles)
{
    for (const char* title : titles)
        table.columns.push_back({translate("OptimiserTables", title), kColumnWidth});
}

std::string verdictText(const DriveTrainCandidate& candidate)
{
    // A passing candidate shows the pass text. A failing one lists its failure names joined by
    // commas, so failures a and b show as a,b.
    if (candidate.passes())
        return translate("OptimiserTables", "通过");
    std::string text;
    for (const std::string_view name : failureNames(candidate))
        text += (text.empty() ? "" : ",") + std::string(name);
    return text;
}

std::string shareText(const std::optional<ReducerShares>& shares, double ReducerShares::*share, NumberFormat number)
{
    // A candidate with no reducer shares shows "-" in place of a number.
    return shares ? number((*shares).*share) : "-";
}

} // namespace

std::string reducerText(const DriveTrainCandidate& candidate, const ReducerList& reducers)
{
    // A candidate with no reducer index, or with one past the end of reducers, is shown with the
    // 直连 label instead of a model.
    if (!candidate.reducerIndex || *candidate.reducerIndex >= reducers.size())
        return translate("OptimiserTables", "直连");
    return reducers[*candidate.reducerIndex].model;
}

TableContent optimiserCandidateTable(const std::vector<DriveTrainCandidate>& candidates,
                                     const ReducerList& reducers, NumberFormat number)
{
    TableContent table;
    addColumns(table, {QT_TRANSLATE_NOOP("OptimiserTables", "驱动器"), QT_TRANSLATE_NOOP("OptimiserTables", "电机"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "减速机"), QT_TRANSLATE_NOOP("OptimiserTables", "减速比"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "功率(kW)"), "Trms(N.m)",
                       QT_TRANSLATE_NOOP("OptimiserTables", "峰值扭矩(N.m)"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "最高转速(rpm)"), QT_TRANSLATE_NOOP("OptimiserTables", "惯量比"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "减速机RMS占比"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "减速机峰值占比"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "减速机转速占比")});
    // The machine columns sit between the reducer shares and the margin, matching where
    // addMachineCells appends their cells below.
    addMachineColumns(table, kColumnWidth);
    addColumns(table, {QT_TRANSLATE_NOOP("OptimiserTables", "限值占比"), QT_TRANSLATE_NOOP("OptimiserTables", "结论")});
    for (const DriveTrainCandidate& candidate : candidates) {
        const MotorVerdict& verdict = candidate.verdict;
        TableRow& row = table.rows.emplace_back(TableRow{
            verdict.driveModel,
            verdict.motorModel,
            reducerText(candidate, reducers),
            number(candidate.ratio),
            number(candidate.motorPower),
            number(verdict.Trms),
            number(verdict.peakTorque),
            number(verdict.maxSpeed),
            number(verdict.inertiaRatio),
            shareText(candidate.reducerShares, &ReducerShares::rms, number),
            shareText(candidate.reducerShares, &ReducerShares::peak, number),
            shareText(candidate.reducerShares, &ReducerShares::speed, number),
        });
        // The figures of a limit are toned by the share of it they use, as in the other lists.
        const LimitShares& shares = verdict.shares;
        const std::optional<ReducerShares>& reducer = candidate.reducerShares;
        // tones runs parallel to the row, one tone per cell; the first five cells, which hold
        // names, the ratio and the power, are left Plain.
        std::vector<CellTone>& tones = table.tones.emplace_back(std::vector<CellTone>{
            CellTone::Plain, CellTone::Plain, CellTone::Plain, CellTone::Plain, CellTone::Plain,
            shareTone(shares.rms), shareTone(shares.peak), shareTone(shares.speed), shareTone(shares.inertia),
            reducer ? shareTone(reducer->rms) : CellTone::Plain,
            reducer ? shareTone(reducer->peak) : CellTone::Plain,
            reducer ? shareTone(reducer->speed) : CellTone::Plain,
        });
        // addMachineCells appends to the row and its tones together, so both stay the same length
        // for the margin and verdict that follow.
        addMachineCells(row, tones, verdict.machine, number);
        row.push_back(number(candidate.margin));
        tones.push_back(shareTone(candidate.margin));
        row.push_back(verdictText(candidate));
        // The verdict cell is marked Over only when the candidate fails.
        tones.push_back(candidate.passes() ? CellTone::Plain : CellTone::Over);
    }
    return table;
}

TableContent ratioScanTable(const RatioScan& scan, NumberFormat number)
{
    TableContent table;
    addColumns(table, {QT_TRANSLATE_NOOP("OptimiserTables", "减速比"), QT_TRANSLATE_NOOP("OptimiserTables", "RMS占比"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "峰值占比"), QT_TRANSLATE_NOOP("OptimiserTables", "转速占比"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "惯量比占比"),
                       QT_TRANSLATE_NOOP("OptimiserTables", "限值占比")});
    // scan.shares and scan.margins are read at every index of scan.ratios, so they must be at
    // least as long; no tones are added for this table.
    for (std::size_t i = 0; i < scan.ratios.size(); ++i) {
        const LimitShares& shares = scan.shares[i];
        table.rows.push_back({number(scan.ratios[i]), number(shares.rms), number(shares.peak), number(shares.speed),
                              number(shares.inertia), number(scan.margins[i])});
    }
    return table;
}

} // namespace servosel
