/*
 * Turns the motor catalogue and the density list into table content for display. The catalogue's
 * columns are declared once, each as a title, a width and a member pointer. motorTable reads
 * records through them, and catalogueColumnTitle maps a field back through the same list. An
 * origin column appears only when some motor came from the user.
 */
#include "presentation/CatalogueView.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/MotorColumns.h"

#include <algorithm>
#include <array>

namespace servosel {

namespace {

// Each entry points at either a text member or a number member of MotorRecord, with the other left
// null; catalogueColumnTitle matches fields by these pointers.
constexpr std::array<MotorColumn, 18> kCatalogueColumns{{
    {QT_TRANSLATE_NOOP("CatalogueView", "驱动器型号"), 120, &MotorRecord::driveModel},
    {QT_TRANSLATE_NOOP("CatalogueView", "电机型号"), 100, &MotorRecord::motorModel},
    {QT_TRANSLATE_NOOP("CatalogueView", "电机功率(kw)"), 80, nullptr, &MotorRecord::power},
    {QT_TRANSLATE_NOOP("CatalogueView", "额定扭矩(N.m)"), 80, nullptr, &MotorRecord::ratedTorque},
    {QT_TRANSLATE_NOOP("CatalogueView", "最大扭矩(N.m)"), 80, nullptr, &MotorRecord::maxTorque},
    {QT_TRANSLATE_NOOP("CatalogueView", "额定转速(rpm)"), 80, nullptr, &MotorRecord::ratedSpeed},
    {QT_TRANSLATE_NOOP("CatalogueView", "最高转速(rpm)"), 80, nullptr, &MotorRecord::maxSpeed},
    {QT_TRANSLATE_NOOP("CatalogueView", "转子转动惯量(10^-4kg.m^2)"), 80, nullptr, &MotorRecord::rotorInertia},
    {QT_TRANSLATE_NOOP("CatalogueView", "EC电容储存能量(J)"), 80, nullptr, &MotorRecord::capacitorEnergy},
    {QT_TRANSLATE_NOOP("CatalogueView", "电机法兰(mm)"), 80, nullptr, &MotorRecord::flange},
    {"Trms", 80, nullptr, &MotorRecord::Trms},
    {"TA", 80, nullptr, &MotorRecord::TA},
    {"TD", 80, nullptr, &MotorRecord::TD},
    {"Pr", 80, nullptr, &MotorRecord::Pr},
    {"EA", 80, nullptr, &MotorRecord::EA},
    {"ED", 80, nullptr, &MotorRecord::ED},
    {"EE", 80, nullptr, &MotorRecord::EE},
    {"ER", 80, nullptr, &MotorRecord::ER},
}};

constexpr const char* kOriginTitle = QT_TRANSLATE_NOOP("CatalogueView", "来源");
constexpr int kOriginWidth = 60;
constexpr const char* kShippedOrigin = QT_TRANSLATE_NOOP("CatalogueView", "标准");
constexpr const char* kUserOrigin = QT_TRANSLATE_NOOP("CatalogueView", "用户");

} // namespace

TableContent catalogueTable(const MotorList& catalogue)
{
    // Indexing rows by catalogue position below relies on motorTable giving one row per record, in
    // list order.
    TableContent table = motorTable("CatalogueView", kCatalogueColumns, catalogue);
    // The shipped catalogue alone is shown as it always was; the user's motors bring the column
    // that tells the two apart.
    const bool anyUserMotor = std::ranges::any_of(
        catalogue, [](const MotorRecord& motor) { return motor.origin == MotorOrigin::User; });
    if (!anyUserMotor)
        return table;
    // Adding one title here and one cell to every row below keeps each row as long as the column
    // list.
    table.columns.push_back({translate("CatalogueView", kOriginTitle), kOriginWidth});
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const char* origin = catalogue[i].origin == MotorOrigin::User ? kUserOrigin : kShippedOrigin;
        table.rows[i].push_back(translate("CatalogueView", origin));
    }
    return table;
}

std::string_view catalogueColumnTitle(const MotorField& field)
{
    for (const MotorColumn& column : kCatalogueColumns) {
        // A null pointer in the field is skipped, so it cannot match a column that lacks that kind
        // of pointer; the title returned is the untranslated one, and a field shown in no column
        // falls back to its key.
        if ((field.text && column.text == field.text) || (field.number && column.number == field.number))
            return column.title;
    }
    return field.key;
}

TableContent densityTable(const DensityList& densities)
{
    // The density view's columns carry no titles.
    TableContent table{{{"", 80}, {"", 150}, {"", 150}}, {}};
    // Only the material name is translated; the density goes through formatNumber and the note is
    // shown as stored.
    for (const DensityRecord& record : densities)
        table.rows.push_back(
            {translate(kDatabaseTextContext, record.material.c_str()), formatNumber(record.density), record.note});
    return table;
}

} // namespace servosel
