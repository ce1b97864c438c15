/*
 * Lists the suggested motor–drive pairs as a seven-column table by handing a fixed column list to
 * motorTable under the "SuggestionTable" translation context.
 */
#include "presentation/SuggestionTable.h"

#include "presentation/MotorColumns.h"

#include <array>

namespace servosel {

namespace {

// Each entry gives a title and a width in pixels; the first two name their member in the third
// slot, the rest leave it null and name theirs in the fourth. Array order is column order.
constexpr std::array<MotorColumn, 7> kSuggestionColumns{{
    {QT_TRANSLATE_NOOP("SuggestionTable", "驱动器型号"), 100, &MotorRecord::driveModel},
    {QT_TRANSLATE_NOOP("SuggestionTable", "电机型号"), 80, &MotorRecord::motorModel},
    {QT_TRANSLATE_NOOP("SuggestionTable", "电机功率(kw)"), 100, nullptr, &MotorRecord::power},
    {QT_TRANSLATE_NOOP("SuggestionTable", "转子转动惯量(10^-4kgm2)"), 100, nullptr, &MotorRecord::rotorInertia},
    {QT_TRANSLATE_NOOP("SuggestionTable", "额定扭矩(N.m)"), 100, nullptr, &MotorRecord::ratedTorque},
    {QT_TRANSLATE_NOOP("SuggestionTable", "EC电容储存能量(J)"), 100, nullptr, &MotorRecord::capacitorEnergy},
    {QT_TRANSLATE_NOOP("SuggestionTable", "电机法兰尺寸(mm)"), 100, nullptr, &MotorRecord::flange},
}};

} // namespace

TableContent suggestionTable(const MotorList& suggested)
{
    return motorTable("SuggestionTable", kSuggestionColumns, suggested);
}

} // namespace servosel
