/*
 * Works out how much headroom each suggested motor leaves in a run and builds the suggestions
 * table that shows it. motorMargins gives the displayed figures; strokeShares passes the same
 * torques, speed and inertia ratio to limitShares for the policy; shareTone turns a share into a
 * cell tone. suggestionTableWithMargins takes the plain table and appends the margin, machine and
 * resistor columns, then fills each row's cells and tones in that same column order.
 */
#include "presentation/SuggestionMargins.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/MachineColumns.h"
#include "presentation/ResistorColumns.h"
#include "presentation/SuggestionTable.h"

#include <array>
#include <cmath>
#include <limits>

namespace servosel {

namespace {

// Width in pixels of every column this file appends, margin, machine and resistor alike.
constexpr int kMarginColumnWidth = 100;

// A margin column, and the limit of the policy its figure is toned by (none for the power).
struct MarginColumn {
    const char* title;
    double MotorMargins::*value;
    // Null means the column's cells stay plain whatever the policy says.
    double LimitShares::*share;
};

// Entries are laid out in this order as columns and as cells, so each title must stay next to the
// member it reads.
constexpr std::array<MarginColumn, 5> kMarginColumns{{
    {QT_TRANSLATE_NOOP("SuggestionMargins", "惯量比JL/JM"), &MotorMargins::inertiaRatio, &LimitShares::inertia},
    {QT_TRANSLATE_NOOP("SuggestionMargins", "有效扭矩/额定(%)"), &MotorMargins::rmsPercent, &LimitShares::rms},
    {QT_TRANSLATE_NOOP("SuggestionMargins", "峰值扭矩/最大(%)"), &MotorMargins::peakPercent, &LimitShares::peak},
    {QT_TRANSLATE_NOOP("SuggestionMargins", "转速/最高转速(%)"), &MotorMargins::speedPercent, &LimitShares::speed},
    {QT_TRANSLATE_NOOP("SuggestionMargins", "回生功率Pr(W)"), &MotorMargins::Pr, nullptr},
}};

// A share above this is close enough to its limit to be pointed out.
constexpr double kNearShare = 0.9;

// The larger magnitude; not a number when either is, so that a broken torque shows as such.
double peakMagnitude(double a, double b)
{
    // std::fmax returns the other argument when one is NaN, so without this check a broken torque
    // would be hidden behind the good one.
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    return std::fmax(std::fabs(a), std::fabs(b));
}

} // namespace

// Example: JL 0.0025 and a rotorInertia of 2.5 (the table's 10^-4 kgm2 unit) give JM 0.00025 and a
// ratio of 10; Trms 1.5 on a rated 3 gives 50 %.
MotorMargins motorMargins(const SizingResult& result, const MotorRecord& motor)
{
    // The inertia ratio is the one the first screening tests, JM converted the same way.
    return {
        .inertiaRatio = result.JL / (motor.rotorInertia * 0.0001),
        .rmsPercent = (motor.Trms / motor.ratedTorque) * 100.0,
        .peakPercent = (peakMagnitude(motor.TA, motor.TD) / motor.maxTorque) * 100.0,
        .speedPercent = (result.NV / motor.maxSpeed) * 100.0,
        .Pr = motor.Pr,
    };
}

LimitShares strokeShares(const SizingResult& result, const MotorRecord& motor, const MarginPolicy& policy)
{
    const MotorMargins margins = motorMargins(result, motor);
    // The inertia ratio is taken from motorMargins, so the tone of that column judges the very
    // figure the cell shows.
    return limitShares({motor.Trms, peakMagnitude(motor.TA, motor.TD), result.NV, margins.inertiaRatio}, motor,
                       policy);
}

CellTone shareTone(double share)
{
    // Tested first, so a share past the limit is Over rather than Near; a share of 0.95 within it
    // is Near, exactly 0.9 is Plain.
    if (!withinLimit(share))
        return CellTone::Over;
    return share > kNearShare ? CellTone::Near : CellTone::Plain;
}

TableContent suggestionTableWithMargins(const MotorList& suggested, const SizingResult& result,
                                        const std::vector<std::optional<MachineShares>>& machines,
                                        const std::vector<std::optional<BrakingResistor>>& resistors,
                                        const MarginPolicy& policy)
{
    TableContent table = suggestionTable(suggested);
    // Taken before anything is appended; each row's tones start with this many plain entries for
    // the plain cells.
    const std::size_t plainColumns = table.columns.size();
    for (const MarginColumn& column : kMarginColumns)
        table.columns.push_back({translate("SuggestionMargins", column.title), kMarginColumnWidth});
    addMachineColumns(table, kMarginColumnWidth);
    // Found by subtraction so the empty fill always matches however many columns addMachineColumns
    // added; it must be worked out before the resistor columns are appended.
    const std::size_t machineColumns = table.columns.size() - plainColumns - kMarginColumns.size();
    addResistorColumns(table, kMarginColumnWidth);
    table.tones.reserve(suggested.size());
    for (std::size_t i = 0; i < suggested.size(); ++i) {
        const MotorMargins margins = motorMargins(result, suggested[i]);
        const LimitShares shares = strokeShares(result, suggested[i], policy);
        std::vector<CellTone>& tones = table.tones.emplace_back(plainColumns, CellTone::Plain);
        for (const MarginColumn& column : kMarginColumns) {
            // Relies on suggestionTable giving one row per suggested motor in list order, so row i
            // is motor i.
            table.rows[i].push_back(formatNumber(margins.*column.value));
            tones.push_back(column.share != nullptr ? shareTone(shares.*column.share) : CellTone::Plain);
        }
        // A machines list shorter than the suggestions, or a motor without shares, gets empty
        // cells and plain tones so the later columns stay aligned.
        if (i < machines.size() && machines[i]) {
            addMachineCells(table.rows[i], tones, *machines[i], formatNumber);
        } else {
            table.rows[i].insert(table.rows[i].end(), machineColumns, std::string());
            tones.insert(tones.end(), machineColumns, CellTone::Plain);
        }
        // No tones are pushed for the resistor cells; TableContent::tone reads cells past a row's
        // tones as plain.
        addResistorCells(table.rows[i], i < resistors.size() ? resistors[i] : std::nullopt, formatNumber);
    }
    return table;
}

} // namespace servosel
