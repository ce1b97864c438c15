/*
 * Turns motor and density lists into plain TableContent for list controls. One constant table of
 * eighteen column entries drives the work. Each entry gives a title, a width and a pointer to
 * either a text or a number member of MotorRecord. motorTable uses it to build the catalogue rows,
 * and catalogueColumnTitle uses it to map a field back to the title its column shows.
 * catalogueTable adds an origin column only when a user motor is present. densityTable builds its
 * three untitled columns by hand.
 */
#include "views/CatalogueView.h"

#include "data/NumberText.h"
#include "views/MotorColumns.h"

#include <algorithm>
#include <array>

namespace servosel {

namespace {

// Each entry has a text member pointer or, with the text slot null, a number member pointer.
// catalogueColumnTitle matches fields by these pointers, so a field must share its pointer with an
// entry here to get its column title instead of its key.
constexpr std::array<MotorColumn, 18> kCatalogueColumns{{
    {"驱动器型号", 120, &MotorRecord::driveModel},
    {"电机型号", 100, &MotorRecord::motorModel},
    {"电机功率(kw)", 80, nullptr, &MotorRecord::power},
    {"额定扭矩(N.m)", 80, nullptr, &MotorRecord::ratedTorque},
    {"最大扭矩(N.m)", 80, nullptr, &MotorRecord::maxTorque},
    {"额定转速(rpm)", 80, nullptr, &MotorRecord::ratedSpeed},
    {"最高转速(rpm)", 80, nullptr, &MotorRecord::maxSpeed},
    {"转子转动惯量(10^-4kg.m^2)", 80, nullptr, &MotorRecord::rotorInertia},
    {"EC电容储存能量(J)", 80, nullptr, &MotorRecord::capacitorEnergy},
    {"电机法兰(mm)", 80, nullptr, &MotorRecord::flange},
    {"Trms", 80, nullptr, &MotorRecord::Trms},
    {"TA", 80, nullptr, &MotorRecord::TA},
    {"TD", 80, nullptr, &MotorRecord::TD},
    {"Pr", 80, nullptr, &MotorRecord::Pr},
    {"EA", 80, nullptr, &MotorRecord::EA},
    {"ED", 80, nullptr, &MotorRecord::ED},
    {"EE", 80, nullptr, &MotorRecord::EE},
    {"ER", 80, nullptr, &MotorRecord::ER},
}};

constexpr std::string_view kOriginTitle = "来源";
constexpr int kOriginWidth = 60;
constexpr std::string_view kShippedOrigin = "标准";
constexpr std::string_view kUserOrigin = "用户";

} // namespace

TableContent catalogueTable(const MotorList& catalogue)
{
    TableContent table = motorTable(kCatalogueColumns, catalogue);
    // The shipped catalogue alone is shown as it always was; the user's motors bring the column
    // that tells the two apart.
    const bool anyUserMotor = std::ranges::any_of(
        catalogue, [](const MotorRecord& motor) { return motor.origin == MotorOrigin::User; });
    if (!anyUserMotor)
        return table;
    table.columns.push_back({std::string(kOriginTitle), kOriginWidth});
    // Rows are indexed by catalogue position, which holds only while motorTable produces one row
    // per record in list order.
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        table.rows[i].emplace_back(catalogue[i].origin == MotorOrigin::User ? kUserOrigin : kShippedOrigin);
    return table;
}

std::string_view catalogueColumnTitle(const MotorField& field)
{
    for (const MotorColumn& column : kCatalogueColumns) {
        // Each pointer is tested for null before comparing. A field that lacks a text pointer
        // therefore cannot match a number column, whose text slot is also null.
        if ((field.text && column.text == field.text) || (field.number && column.number == field.number))
            return column.title;
    }
    // A field with no catalogue column falls back to its key.
    return field.key;
}

TableContent densityTable(const DensityList& densities)
{
    // The density view's columns carry no titles.
    TableContent table{{{"", 80}, {"", 150}, {"", 150}}, {}};
    for (const DensityRecord& record : densities)
        table.rows.push_back({record.material, formatNumber(record.density), record.note});
    return table;
}

} // namespace servosel
