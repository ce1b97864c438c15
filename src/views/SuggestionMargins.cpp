/*
 * Computes how close each suggested motor runs to its limits. It appends those figures, then the
 * braking-resistor cells, to the plain suggestion table. motorMargins derives the ratios from the
 * sizing result and the motor record. suggestionTableWithMargins writes them through a title and
 * member-pointer array, so header and cells follow one order.
 */
#include "views/SuggestionMargins.h"

#include "data/NumberText.h"
#include "views/ResistorColumns.h"
#include "views/SuggestionTable.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace servosel {

namespace {

constexpr int kMarginColumnWidth = 100;

struct MarginColumn {
    std::string_view title;
    double MotorMargins::*value;
};

constexpr std::array<MarginColumn, 5> kMarginColumns{{
    {"惯量比JL/JM", &MotorMargins::inertiaRatio},
    {"有效扭矩/额定(%)", &MotorMargins::rmsPercent},
    {"峰值扭矩/最大(%)", &MotorMargins::peakPercent},
    {"转速/最高转速(%)", &MotorMargins::speedPercent},
    {"回生功率Pr(W)", &MotorMargins::Pr},
}};

// The larger magnitude; not a number when either is, so that a broken torque shows as such.
double peakMagnitude(double a, double b)
{
    // fmax would return the other argument when one is NaN, which would hide a broken torque
    // value.
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    return std::fmax(std::fabs(a), std::fabs(b));
}

} // namespace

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

TableContent suggestionTableWithMargins(const MotorList& suggested, const SizingResult& result,
                                        const std::vector<std::optional<BrakingResistor>>& resistors)
{
    TableContent table = suggestionTable(suggested);
    for (const MarginColumn& column : kMarginColumns)
        table.columns.push_back({std::string(column.title), kMarginColumnWidth});
    addResistorColumns(table, kMarginColumnWidth);
    for (std::size_t i = 0; i < suggested.size(); ++i) {
        const MotorMargins margins = motorMargins(result, suggested[i]);
        for (const MarginColumn& column : kMarginColumns)
            table.rows[i].push_back(formatNumber(margins.*column.value));
        // When resistors is shorter than the list, the missing entries become nullopt, which fills
        // the five resistor cells with blanks.
        addResistorCells(table.rows[i], i < resistors.size() ? resistors[i] : std::nullopt, formatNumber);
    }
    return table;
}

} // namespace servosel
