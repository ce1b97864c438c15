/*
 * Holds each mechanism kind's fixed parameter rows as constexpr arrays of MechanismRow and answers
 * questions about them by position. It reports which rows a kind has, where its reducer-inertia,
 * density or angle row lies, which name a row shows, and which values and unit texts each position
 * accepts. Every lookup goes through kindRows, so None yields no rows, -1 for positions, and
 * acceptance of any value or unit. Positions count from 0 in array order, which is also the order
 * of the kind's settings table, so reordering rows moves every position.
 */
#include "data/MechanismRows.h"

#include "data/SizingInputs.h"

#include <algorithm>
#include <array>

namespace servosel {

namespace {

using In = SizingInputs;
using enum UnitFamily;
using enum ShownName;
using enum Feed;

// Descriptions of the rows that several kinds share.
constexpr std::string_view kReductionRatio = "JR减速倍数";
constexpr std::string_view kTravelSpeed = "工作台移动速度";
constexpr std::string_view kStrokeLength = "单一行程移动距离";
constexpr std::string_view kExternalForce = "外力";
constexpr std::string_view kDensity = "比重";
constexpr std::string_view kFriction = "滑轨摩擦系数";
constexpr std::string_view kEfficiency = "由电机至导螺的传动效率";
constexpr std::string_view kAccelerationTime = "电机加速时间";
constexpr std::string_view kDecelerationTime = "电机减速时间";
constexpr std::string_view kStopTime = "停止时间";
constexpr std::string_view kLoadMass = "工作台上负载质量";
constexpr std::string_view kTableMass = "移动工作台质量";
constexpr std::string_view kDrumDiameter = "滚筒直径";
constexpr std::string_view kRollerInertia = "滚轮惯量";
constexpr std::string_view kReducerInertia = "减速机惯量";
constexpr std::string_view kCouplingInertia = "联轴接器惯量";
constexpr std::string_view kShaftInertia = "联轴器衔接轴惯量";

// A transmission gives out at most what it takes in; one that gives nothing moves nothing.
constexpr ValueRange kEfficiencyRange{0.0, false, 1.0, true};
// An incline steeper than vertical, up or down, is another incline turned round.
constexpr ValueRange kInclineRange{-90.0, true, 90.0, true};

// Each row: symbol, shown name, default value and unit, unit family, the values it can take in
// any of its units (every factor to SI is positive, and η and θ are not converted), the input it
// feeds and how, description. The ramps are > 0 because the acceleration torque divides by them;
// a stroke, a speed, a lead or a diameter of 0 moves nothing; the external force may help the
// motion as well as resist it.
constexpr MechanismRow kBallScrewRows[]{
    {"RN",  Stored, 1,     " ",       Plain,   kPositive,        &In::invRN, Reciprocal, kReductionRatio},
    {"V",   Stored, 36,    "m/min",   Speed,   kPositive,        &In::V,     Value,      kTravelSpeed},
    {"S",   Stored, 300,   "mm",      Length,  kPositive,        &In::S,     Value,      kStrokeLength},
    {"F",   Stored, 20,    "N",       Force,   kAnyFinite,       &In::F,     Value,      kExternalForce},
    {"ρ",   Symbol, 7870,  "kg/m^3",  Density, kPositive,        &In::rho,   Value,      kDensity},
    {"μ",   Symbol, 0.1,   " ",       Plain,   kNonNegative,     &In::mu,    Value,      kFriction},
    {"η",   Symbol, 0.9,   " ",       Plain,   kEfficiencyRange, &In::eta,   Value,      kEfficiency},
    {"tA",  Stored, 0.1,   "sec",     Time,    kPositive,        &In::tA,    Value,      kAccelerationTime},
    {"tD",  Stored, 0.1,   "sec",     Time,    kPositive,        &In::tD,    Value,      kDecelerationTime},
    {"tS",  Stored, 0.3,   "sec",     Time,    kNonNegative,     &In::tS,    Value,      kStopTime},
    {"ML",  Stored, 20,    "kg",      Mass,    kNonNegative,     &In::ML,    Value,      kLoadMass},
    {"MT",  Stored, 10,    "kg",      Mass,    kNonNegative,     &In::MT,    Value,      kTableMass},
    {"PB",  Stored, 10,    "mm",      Length,  kPositive,        &In::PB,    Value,      "导螺节距"},
    {"LB",  Stored, 800,   "mm",      Length,  kNonNegative,     &In::LB,    Value,      "导螺长度"},
    {"DB",  Stored, 20,    "mm",      Length,  kPositive,        &In::DB,    Value,      "导螺外径"},
    {"JR",  Stored, 0,     "kg*cm^2", Inertia, kNonNegative,     &In::JR,    Value,      kReducerInertia},
    {"JC",  Stored, 0.1,   "kg*cm^2", Inertia, kNonNegative,     &In::JC,    Value,      kCouplingInertia},
    {"JS",  Stored, 0,     "kg*cm^2", Inertia, kNonNegative,     &In::JS,    Value,      kShaftInertia},
};

// These rows match the ball screw's up to MT; after that, LG and DG stand where PB, LB and DB
// were. That gives 17 rows with JR at position 14. The default RN of 5 feeds invRN as 1/5 = 0.2.
constexpr MechanismRow kRackPinionRows[]{
    {"RN",  Stored, 5,     " ",       Plain,   kPositive,        &In::invRN, Reciprocal, kReductionRatio},
    {"V",   Stored, 30,    "m/min",   Speed,   kPositive,        &In::V,     Value,      kTravelSpeed},
    {"S",   Stored, 500,   "mm",      Length,  kPositive,        &In::S,     Value,      kStrokeLength},
    {"F",   Stored, 20,    "N",       Force,   kAnyFinite,       &In::F,     Value,      kExternalForce},
    {"ρ",   Symbol, 7870,  "kg/m^3",  Density, kPositive,        &In::rho,   Value,      kDensity},
    {"μ",   Symbol, 0.1,   " ",       Plain,   kNonNegative,     &In::mu,    Value,      kFriction},
    {"η",   Symbol, 0.9,   " ",       Plain,   kEfficiencyRange, &In::eta,   Value,      kEfficiency},
    {"tA",  Stored, 0.1,   "sec",     Time,    kPositive,        &In::tA,    Value,      kAccelerationTime},
    {"tD",  Stored, 0.1,   "sec",     Time,    kPositive,        &In::tD,    Value,      kDecelerationTime},
    {"tS",  Stored, 0.3,   "sec",     Time,    kNonNegative,     &In::tS,    Value,      kStopTime},
    {"ML",  Stored, 20,    "kg",      Mass,    kNonNegative,     &In::ML,    Value,      kLoadMass},
    {"MT",  Stored, 10,    "kg",      Mass,    kNonNegative,     &In::MT,    Value,      kTableMass},
    {"LG",  Stored, 500,   "mm",      Length,  kNonNegative,     &In::LG,    Value,      "齿条长度"},
    {"DG",  Stored, 30,    "mm",      Length,  kPositive,        &In::DG,    Value,      "齿条直径"},
    {"JR",  Stored, 0,     "kg*cm^2", Inertia, kNonNegative,     &In::JR,    Value,      kReducerInertia},
    {"JC",  Stored, 0.1,   "kg*cm^2", Inertia, kNonNegative,     &In::JC,    Value,      kCouplingInertia},
    {"JS",  Stored, 0,     "kg*cm^2", Inertia, kNonNegative,     &In::JS,    Value,      kShaftInertia},
};

// The roller has no density or mass rows, so densityRow gives -1 for it. FP takes position 4,
// where the first two kinds put ρ, giving 16 rows with JR at 13.
constexpr MechanismRow kRollerRows[]{
    {"RN",  Stored, 5,     " ",       Plain,   kPositive,        &In::invRN, Reciprocal, kReductionRatio},
    {"V",   Stored, 30,    "m/min",   Speed,   kPositive,        &In::V,     Value,      kTravelSpeed},
    {"S",   Stored, 1000,  "mm",      Length,  kPositive,        &In::S,     Value,      kStrokeLength},
    {"F",   Stored, 50,    "N",       Force,   kAnyFinite,       &In::F,     Value,      kExternalForce},
    {"FP",  Stored, 200,   "N",       Force,   kNonNegative,     &In::FP,    Value,      "滚轮挤压工件造成的反力"},
    {"μ",   Symbol, 0.1,   " ",       Plain,   kNonNegative,     &In::mu,    Value,      kFriction},
    {"η",   Symbol, 0.9,   " ",       Plain,   kEfficiencyRange, &In::eta,   Value,      kEfficiency},
    {"tA",  Stored, 0.2,   "sec",     Time,    kPositive,        &In::tA,    Value,      kAccelerationTime},
    {"tD",  Stored, 0.2,   "sec",     Time,    kPositive,        &In::tD,    Value,      kDecelerationTime},
    {"tS",  Stored, 0.5,   "sec",     Time,    kNonNegative,     &In::tS,    Value,      kStopTime},
    {"DR",  Stored, 100,   "mm",      Length,  kPositive,        &In::DR,    Value,      kDrumDiameter},
    {"DS",  Stored, 30,    "mm",      Length,  kNonNegative,     &In::DS,    Value,      "轴承直径"},
    {"JRO", Stored, 20,    "kg*cm^2", Inertia, kNonNegative,     &In::JRO,   Value,      kRollerInertia},
    {"JR",  Stored, 0,     "kg*cm^2", Inertia, kNonNegative,     &In::JR,    Value,      kReducerInertia},
    {"JC",  Stored, 0.1,   "kg*cm^2", Inertia, kNonNegative,     &In::JC,    Value,      kCouplingInertia},
    {"JS",  Stored, 0,     "kg*cm^2", Inertia, kNonNegative,     &In::JS,    Value,      kShaftInertia},
};

// The angle is in degrees, the only unit its drop-down offers; the settings store it as "deg".
constexpr MechanismRow kConveyorRows[]{
    {"RN",  Stored, 10,    " ",       Plain,   kPositive,        &In::invRN, Reciprocal, kReductionRatio},
    {"V",   Stored, 20,    "m/min",   Speed,   kPositive,        &In::V,     Value,      kTravelSpeed},
    {"S",   Stored, 2000,  "mm",      Length,  kPositive,        &In::S,     Value,      kStrokeLength},
    {"θ",   Symbol, 5,     "deg",     Angle,   kInclineRange,    &In::theta, Value,      "传动端滚轮上升的角度"},
    {"μ",   Symbol, 0.1,   " ",       Plain,   kNonNegative,     &In::mu,    Value,      kFriction},
    {"η",   Symbol, 0.85,  " ",       Plain,   kEfficiencyRange, &In::eta,   Value,      kEfficiency},
    {"tA",  Stored, 0.3,   "sec",     Time,    kPositive,        &In::tA,    Value,      kAccelerationTime},
    {"tD",  Stored, 0.3,   "sec",     Time,    kPositive,        &In::tD,    Value,      kDecelerationTime},
    {"tS",  Stored, 1,     "sec",     Time,    kNonNegative,     &In::tS,    Value,      kStopTime},
    {"ML",  Stored, 50,    "kg",      Mass,    kNonNegative,     &In::ML,    Value,      kLoadMass},
    {"MB",  Stored, 5,     "kg",      Mass,    kNonNegative,     &In::MB,    Value,      "铝带质量"},
    {"DR",  Stored, 80,    "mm",      Length,  kPositive,        &In::DR,    Value,      kDrumDiameter},
    {"JRO", Stored, 10,    "kg*cm^2", Inertia, kNonNegative,     &In::JRO,   Value,      kRollerInertia},
    {"JR",  Stored, 0.5,   "kg*cm^2", Inertia, kNonNegative,     &In::JR,    Value,      kReducerInertia},
    {"JC",  Stored, 0.1,   "kg*cm^2", Inertia, kNonNegative,     &In::JC,    Value,      kCouplingInertia},
    {"JS",  Stored, 0,     "kg*cm^2", Inertia, kNonNegative,     &In::JS,    Value,      kShaftInertia},
    {"WRN", Stored, 2,     " ",       Plain,   kNonNegative,     &In::WRN,   Value,      "滚筒数量"},
};

// Indexed by kindNumber(kind) - 1.
constexpr std::array<std::span<const MechanismRow>, kKindCount> kKindRows{
    kBallScrewRows, kRackPinionRows, kRollerRows, kConveyorRows};

// Returns the 0-based index of the first matching row, or -1 when none matches; the empty span for
// None also gives -1. Only the first match counts, so a second row of the same field or family
// would never be found.
int firstRowWhere(MechanismKind kind, auto&& matches)
{
    const auto rows = kindRows(kind);
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

} // namespace

std::span<const MechanismRow> kindRows(MechanismKind kind)
{
    if (!isMechanism(kind))
        return {};
    // The isMechanism check above keeps None from indexing with -1. The span views an array of
    // static storage, so it stays valid for the whole run.
    return kKindRows[static_cast<std::size_t>(kindNumber(kind) - 1)];
}

int kindRowCount(MechanismKind kind)
{
    return static_cast<int>(kindRows(kind).size());
}

int reducerInertiaRow(MechanismKind kind)
{
    // Matched by the field pointer rather than the symbol, so it finds whichever row feeds
    // SizingInputs::JR.
    return firstRowWhere(kind, [](const MechanismRow& row) { return row.field == &In::JR; });
}

int densityRow(MechanismKind kind)
{
    // Matched by unit family. Only the ρ rows of the ball screw and the rack and pinion have
    // Density, so the roller and the conveyor give -1.
    return firstRowWhere(kind, [](const MechanismRow& row) { return row.family == Density; });
}

int angleRow(MechanismKind kind)
{
    // Only the conveyor's θ row has the Angle family, at position 3.
    return firstRowWhere(kind, [](const MechanismRow& row) { return row.family == Angle; });
}

std::string_view fixedName(const MechanismRow& row)
{
    // The Symbol rows are ρ, μ, η and θ; for them the Greek symbol replaces whatever name the
    // stored set gives the row.
    return row.shownName == Symbol ? row.symbol : std::string_view();
}

std::vector<std::string_view> acceptedUnits(const MechanismRow& row)
{
    // Starts from the drop-down's choices. The default unit is appended at the end only when
    // offersUnit reports that the family does not offer it, so the conveyor's θ row accepts its
    // drop-down units plus "deg".
    const auto offered = unitChoices(row.family);
    std::vector<std::string_view> units(offered.begin(), offered.end());
    if (!offersUnit(row.family, row.defaultUnit))
        units.push_back(row.defaultUnit);
    return units;
}

bool rowTakesValue(MechanismKind kind, std::size_t position, double value)
{
    const auto rows = kindRows(kind);
    // Positions past the table, and every position for None, accept any value. Otherwise the row's
    // range decides on the number as given, with no unit conversion.
    return position >= rows.size() || rows[position].range.contains(value);
}

bool rowTakesUnit(MechanismKind kind, std::size_t position, std::string_view unit)
{
    const auto rows = kindRows(kind);
    // Mirrors rowTakesValue: out-of-table positions, and every position for None, take any text.
    if (position >= rows.size())
        return true;
    const auto units = acceptedUnits(rows[position]);
    // The comparison is on exact text, so case and spacing must match a listed unit; the plain
    // rows' default unit is a single space.
    return std::find(units.begin(), units.end(), unit) != units.end();
}

} // namespace servosel
