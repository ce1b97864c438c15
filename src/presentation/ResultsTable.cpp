/*
 * Lays out the results table of a sizing run for each mechanism kind. Each ResultRow names a
 * symbol, a pointer to the SizingResult member holding its value, a unit and an untranslated
 * description, and the four kind arrays pick and order these rows. resultsTableFrame and
 * resultsTable both walk the kind's array through rowsOf. The first fills only the symbols; the
 * second also reads each value through its member pointer and translates the description.
 */
#include "presentation/ResultsTable.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "sizing/ComputeQuantities.h"

#include <array>
#include <span>
#include <string_view>

namespace servosel {

namespace {

struct ResultRow {
    std::string_view symbol;
    // A pointer to a double member of SizingResult, read as result.*field; the same pointer tells
    // computedBeforeStop which value the row shows.
    double SizingResult::*field;
    std::string_view unit;
    const char* description;
};

constexpr ResultRow kDS{"ΔS", &SizingResult::dS, "(m/rev)", QT_TRANSLATE_NOOP("ResultsTable", "电机旋转一圈导螺前进距离")};
constexpr ResultRow kDP{"ΔP", &SizingResult::dP, "(m/pulse)", QT_TRANSLATE_NOOP("ResultsTable", "精度")};
constexpr ResultRow kNV{"NV", &SizingResult::NV, "(rpm)", QT_TRANSLATE_NOOP("ResultsTable", "电机转速")};
constexpr ResultRow kTE{"tE", &SizingResult::tE, "(sec)", QT_TRANSLATE_NOOP("ResultsTable", "电机定转速时间")};
constexpr ResultRow kTR{"tR", &SizingResult::tR, "(sec)", QT_TRANSLATE_NOOP("ResultsTable", "整定时间")};
constexpr ResultRow kTM{"tM", &SizingResult::tM, "(sec)", QT_TRANSLATE_NOOP("ResultsTable", "定位所需时间")};
constexpr ResultRow kTP{"tP", &SizingResult::tP, "(sec)", QT_TRANSLATE_NOOP("ResultsTable", "单一行程所需时间")};
constexpr ResultRow kJF{"JF", &SizingResult::JF, "(kg*m^2)", QT_TRANSLATE_NOOP("ResultsTable", "工作台移动等效于电机惯量")};
constexpr ResultRow kJB{"JB", &SizingResult::JB, "(kg*m^2)", QT_TRANSLATE_NOOP("ResultsTable", "导螺惯量")};
constexpr ResultRow kJG{"JG", &SizingResult::JG, "(kg*m^2)", QT_TRANSLATE_NOOP("ResultsTable", "齿轮惯量")};
constexpr ResultRow kJL{"JL", &SizingResult::JL, "(kg*m^2)", QT_TRANSLATE_NOOP("ResultsTable", "负载端总惯量")};
constexpr ResultRow kTL{"TL", &SizingResult::TL, "(N.m)", QT_TRANSLATE_NOOP("ResultsTable", "摩擦力与外力等效于电机力矩")};
constexpr ResultRow kTRO{"TRO", &SizingResult::TRO, "(N.m)", QT_TRANSLATE_NOOP("ResultsTable", "电机运转滚轮所需扭矩")};
// The roller and the conveyor describe their friction torque with two different texts.
constexpr ResultRow kRollerTF{"TF", &SizingResult::TF, "(N.m)", QT_TRANSLATE_NOOP("ResultsTable", "摩擦力等效电机力矩")};
// Reads the same member as the roller's TF row.
constexpr ResultRow kConveyorTF{"TF", &SizingResult::TF, "(N.m)", QT_TRANSLATE_NOOP("ResultsTable", "摩擦力等效于力矩")};
constexpr ResultRow kTW{"TW", &SizingResult::TW, "(N.m)", QT_TRANSLATE_NOOP("ResultsTable", "重力等效力矩")};

// The order of each array is the order of the table's rows. The rack and pinion shows JG after JL
// and the ball screw shows JB before it. Only the conveyor has TW, which gives it twelve rows
// against eleven for the others.
constexpr std::array kBallScrewRows{kDS, kDP, kNV, kTE, kTR, kTM, kTP, kJF, kJB, kJL, kTL};
constexpr std::array kRackPinionRows{kDS, kDP, kNV, kTE, kTR, kTM, kTP, kJF, kJL, kJG, kTL};
constexpr std::array kRollerRows{kDS, kDP, kNV, kTE, kTR, kTM, kTP, kJL, kTRO, kTL, kRollerTF};
constexpr std::array kConveyorRows{kDS, kDP, kNV, kTE, kTR, kTM, kTP, kJF, kJL, kTL, kConveyorTF, kTW};

std::span<const ResultRow> rowsOf(MechanismKind kind)
{
    switch (kind) {
    case MechanismKind::BallScrew:
        return kBallScrewRows;
    case MechanismKind::RackPinion:
        return kRackPinionRows;
    case MechanismKind::Roller:
        return kRollerRows;
    case MechanismKind::Conveyor:
        return kConveyorRows;
    case MechanismKind::None:
        break;
    }
    // MechanismKind::None, or any value the switch does not list, yields an empty span, so both
    // tables get columns but no rows.
    return {};
}

std::vector<ColumnSpec> resultColumns()
{
    return {{"", 120}, {"Value", 120}, {"Unit", 120}, {"Description", 250}};
}

} // namespace

TableContent resultsTableFrame(MechanismKind kind)
{
    TableContent table{resultColumns(), {}};
    for (const ResultRow& row : rowsOf(kind))
        table.rows.push_back({std::string(row.symbol), "", "", ""});
    return table;
}

TableContent resultsTable(MechanismKind kind, const SizingResult& result, bool completed)
{
    TableContent table{resultColumns(), {}};
    for (const ResultRow& row : rowsOf(kind)) {
        // A completed run shows every value. After a stopped run, a value shows only if
        // computedBeforeStop reports its field as set before the stop. Unit and description are
        // filled either way.
        const bool computed = completed || computedBeforeStop(row.field);
        table.rows.push_back({std::string(row.symbol), computed ? formatNumber(result.*row.field) : std::string(),
                              std::string(row.unit), translate("ResultsTable", row.description)});
    }
    return table;
}

} // namespace servosel
