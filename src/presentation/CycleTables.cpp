/*
 * Builds the cycle window's tables of segments, motor verdicts and profile samples. Their numeric
 * columns come from fixed arrays that pair a title with a pointer to a double member.
 * addNumberColumns and addNumbers walk the same array, so titles and cells stay in the same order.
 * Each value goes through the caller's NumberFormat.
 */
#include "presentation/CycleTables.h"

#include "i18n/Translate.h"
#include "presentation/MachineColumns.h"
#include "presentation/ResistorColumns.h"
#include "presentation/SuggestionMargins.h"

#include <array>
#include <string_view>

namespace servosel {

namespace {

template <typename Record>
struct NumberColumn {
    const char* title;
    // A pointer to a double member, read in addNumbers as record.*field, so one array describes
    // both the header and the cells.
    double Record::*field;
};

// QT_TRANSLATE_NOOP only marks the titles for extraction; addColumn translates them in the
// "CycleTables" context.
constexpr std::array<NumberColumn<PlannedSegment>, 6> kSegmentNumbers{{
    {QT_TRANSLATE_NOOP("CycleTables", "开始(s)"), &PlannedSegment::start},
    {QT_TRANSLATE_NOOP("CycleTables", "时长(s)"), &PlannedSegment::duration},
    {QT_TRANSLATE_NOOP("CycleTables", "距离(mm)"), &PlannedSegment::distance},
    {QT_TRANSLATE_NOOP("CycleTables", "峰值转速(rpm)"), &PlannedSegment::peakSpeed},
    {QT_TRANSLATE_NOOP("CycleTables", "负载惯量(kg*m^2)"), &PlannedSegment::loadInertia},
    {QT_TRANSLATE_NOOP("CycleTables", "静扭矩(N.m)"), &PlannedSegment::staticTorque},
}};

constexpr std::array<NumberColumn<MotorVerdict>, 9> kVerdictNumbers{{
    {"Trms(N.m)", &MotorVerdict::Trms},
    {QT_TRANSLATE_NOOP("CycleTables", "峰值扭矩(N.m)"), &MotorVerdict::peakTorque},
    {QT_TRANSLATE_NOOP("CycleTables", "峰值扭矩转速(rpm)"), &MotorVerdict::peakTorqueSpeed},
    {QT_TRANSLATE_NOOP("CycleTables", "最高转速(rpm)"), &MotorVerdict::maxSpeed},
    {QT_TRANSLATE_NOOP("CycleTables", "惯量比"), &MotorVerdict::inertiaRatio},
    {QT_TRANSLATE_NOOP("CycleTables", "再生能量(J)"), &MotorVerdict::regenEnergy},
    {QT_TRANSLATE_NOOP("CycleTables", "制动电阻能量(J)"), &MotorVerdict::resistorEnergy},
    {QT_TRANSLATE_NOOP("CycleTables", "制动电阻功率(W)"), &MotorVerdict::regenPower},
    {QT_TRANSLATE_NOOP("CycleTables", "限值占比"), &MotorVerdict::margin},
}};

// The verdict table's "限值占比": the last of its numbers, after the two models.
constexpr std::size_t kMarginColumn = 2 + kVerdictNumbers.size() - 1;

constexpr std::array<NumberColumn<ProfileSample>, 3> kProfileNumbers{{
    {"t(s)", &ProfileSample::time},
    {QT_TRANSLATE_NOOP("CycleTables", "转速(rpm)"), &ProfileSample::speed},
    {QT_TRANSLATE_NOOP("CycleTables", "扭矩(N.m)"), &ProfileSample::torque},
}};

constexpr int kColumnWidth = 80;

void addColumn(TableContent& table, const char* title)
{
    // Every column gets the same fixed width.
    table.columns.push_back({translate("CycleTables", title), kColumnWidth});
}

template <typename Record, std::size_t N>
void addNumberColumns(TableContent& table, const std::array<NumberColumn<Record>, N>& columns)
{
    for (const auto& column : columns)
        addColumn(table, column.title);
}

template <typename Record, std::size_t N>
void addNumbers(TableRow& row, const Record& record, const std::array<NumberColumn<Record>, N>& columns,
                NumberFormat number)
{
    for (const auto& column : columns)
        row.push_back(number(record.*column.field));
}

// A failing verdict lists its failed checks by name, separated by commas with no spaces.
std::string verdictText(const MotorVerdict& verdict)
{
    if (verdict.passes())
        return translate("CycleTables", "通过");
    std::string text;
    for (const CycleCheck check : verdict.failures)
        text += (text.empty() ? "" : ",") + std::string(cycleCheckName(check));
    return text;
}

} // namespace

TableContent cycleSegmentTable(const CyclePlan& plan, NumberFormat number)
{
    TableContent table;
    addColumn(table, QT_TRANSLATE_NOOP("CycleTables", "段"));
    addColumn(table, QT_TRANSLATE_NOOP("CycleTables", "类型"));
    addNumberColumns(table, kSegmentNumbers);
    addColumn(table, QT_TRANSLATE_NOOP("CycleTables", "三角形"));
    table.rows.reserve(plan.segments.size());
    for (std::size_t i = 0; i < plan.segments.size(); ++i) {
        const PlannedSegment& segment = plan.segments[i];
        TableRow& row = table.rows.emplace_back();
        row.push_back(std::to_string(i + 1));
        row.push_back(segment.type == SegmentType::Move ? translate("CycleTables", "移动")
                                                        : translate("CycleTables", "停留"));
        addNumbers(row, segment, kSegmentNumbers, number);
        // An empty cell for a trapezoidal or dwell segment.
        row.push_back(segment.triangular ? translate("CycleTables", "是") : std::string());
    }
    return table;
}

TableContent cycleVerdictTable(const std::vector<MotorVerdict>& motors,
                               const std::vector<std::optional<BrakingResistor>>& resistors, NumberFormat number)
{
    TableContent table;
    addColumn(table, QT_TRANSLATE_NOOP("CycleTables", "驱动器型号"));
    addColumn(table, QT_TRANSLATE_NOOP("CycleTables", "电机型号"));
    addNumberColumns(table, kVerdictNumbers);
    addMachineColumns(table, kColumnWidth);
    addResistorColumns(table, kColumnWidth);
    addColumn(table, QT_TRANSLATE_NOOP("CycleTables", "结果"));
    table.rows.reserve(motors.size());
    for (const MotorVerdict& verdict : motors) {
        TableRow& row = table.rows.emplace_back();
        row.push_back(verdict.driveModel);
        row.push_back(verdict.motorModel);
        addNumbers(row, verdict, kVerdictNumbers, number);
        // One tone row per table row, starting with a Plain tone for each cell written so far,
        // which covers kMarginColumn.
        std::vector<CellTone>& tones = table.tones.emplace_back(row.size(), CellTone::Plain);
        // Only the margin cell among the numbers gets a tone, set by its share of the limit.
        tones[kMarginColumn] = shareTone(verdict.margin);
        addMachineCells(row, tones, verdict.machine, number);
        // The resistors are indexed by catalogue index and may be shorter or empty; an index
        // outside them gives cells for no resistor.
        const bool sized = verdict.catalogueIndex < resistors.size();
        addResistorCells(row, sized ? resistors[verdict.catalogueIndex] : std::nullopt, number);
        row.push_back(verdictText(verdict));
    }
    return table;
}

TableContent cycleProfileTable(const std::vector<ProfileSample>& profile, NumberFormat number)
{
    TableContent table;
    addNumberColumns(table, kProfileNumbers);
    table.rows.reserve(profile.size());
    for (const ProfileSample& sample : profile)
        addNumbers(table.rows.emplace_back(), sample, kProfileNumbers, number);
    return table;
}

} // namespace servosel
