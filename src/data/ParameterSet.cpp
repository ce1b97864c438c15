#include "ParameterSet.h"

#include "NumberText.h"
#include "SettingsDatabase.h"

#include <array>

namespace servosel {

namespace {

using enum UnitFamily;

constexpr std::array<std::string_view, 4> kSpeedUnits{"m/min", "m/sec", "cm/min", "cm/sec"};
constexpr std::array<std::string_view, 2> kLengthUnits{"mm", "cm"};
constexpr std::array<std::string_view, 1> kForceUnits{"N"};
constexpr std::array<std::string_view, 2> kTimeUnits{"min", "sec"};
constexpr std::array<std::string_view, 2> kMassUnits{"kg", "g"};
constexpr std::array<std::string_view, 2> kInertiaUnits{"kg*m^2", "kg*cm^2"};
// A row without a unit shows a single blank.
constexpr std::array<std::string_view, 1> kPlainUnits{" "};
constexpr std::array<std::string_view, 1> kAngleUnits{"°"};

// Rows shared by every kind or by several of them.
constexpr RowSpec kReductionRatio{"JR减速倍数", "", Plain};
constexpr RowSpec kTravelSpeed{"工作台移动速度", "", Speed};
constexpr RowSpec kStrokeLength{"单一行程移动距离", "", Length};
constexpr RowSpec kExternalForce{"外力", "", Force};
constexpr RowSpec kFriction{"滑轨摩擦系数", "μ", Plain};
constexpr RowSpec kEfficiency{"由电机至导螺的传动效率", "η", Plain};
constexpr RowSpec kAccelerationTime{"电机加速时间", "", Time};
constexpr RowSpec kDecelerationTime{"电机减速时间", "", Time};
constexpr RowSpec kStopTime{"停止时间", "", Time};
constexpr RowSpec kLoadMass{"工作台上负载质量", "", Mass};
constexpr RowSpec kDrumDiameter{"滚筒直径", "", Length};
constexpr RowSpec kRollerInertia{"滚轮惯量", "", Inertia};
// The reducer-inertia row keeps the database's name "JR", by which the calculator finds it.
constexpr RowSpec kReducerInertia{"减速机惯量", "", Inertia};
constexpr RowSpec kCouplingInertia{"联轴接器惯量", "", Inertia};
constexpr RowSpec kShaftInertia{"联轴器衔接轴惯量", "", Inertia};

constexpr std::array<RowSpec, 18> kBallScrewRows{{
    kReductionRatio,
    kTravelSpeed,
    kStrokeLength,
    kExternalForce,
    {"比重", "ρ", Density},
    kFriction,
    kEfficiency,
    kAccelerationTime,
    kDecelerationTime,
    kStopTime,
    kLoadMass,
    {"移动工作台质量", "", Mass},
    {"导螺节距", "", Length},
    {"导螺长度", "", Length},
    {"导螺外径", "", Length},
    kReducerInertia,
    kCouplingInertia,
    kShaftInertia,
}};

constexpr std::array<RowSpec, 17> kRackPinionRows{{
    kReductionRatio,
    kTravelSpeed,
    kStrokeLength,
    kExternalForce,
    {"比重", "ρ", Density},
    kFriction,
    kEfficiency,
    kAccelerationTime,
    kDecelerationTime,
    kStopTime,
    kLoadMass,
    {"移动工作台质量", "", Mass},
    {"齿条长度", "", Length},
    {"齿条直径", "", Length},
    kReducerInertia,
    kCouplingInertia,
    kShaftInertia,
}};

constexpr std::array<RowSpec, 16> kRollerRows{{
    kReductionRatio,
    kTravelSpeed,
    kStrokeLength,
    kExternalForce,
    {"滚轮挤压工件造成的反力", "", Force},
    kFriction,
    kEfficiency,
    kAccelerationTime,
    kDecelerationTime,
    kStopTime,
    kDrumDiameter,
    {"轴承直径", "", Length},
    kRollerInertia,
    kReducerInertia,
    kCouplingInertia,
    kShaftInertia,
}};

constexpr std::array<RowSpec, 17> kConveyorRows{{
    kReductionRatio,
    kTravelSpeed,
    kStrokeLength,
    {"传动端滚轮上升的角度", "θ", Angle},
    kFriction,
    kEfficiency,
    kAccelerationTime,
    kDecelerationTime,
    kStopTime,
    kLoadMass,
    {"铝带质量", "", Mass},
    kDrumDiameter,
    kRollerInertia,
    kReducerInertia,
    kCouplingInertia,
    kShaftInertia,
    {"滚筒数量", "", Plain},
}};

} // namespace

std::span<const std::string_view> unitChoices(UnitFamily family)
{
    switch (family) {
    case Speed: return kSpeedUnits;
    case Length: return kLengthUnits;
    case Force: return kForceUnits;
    case Time: return kTimeUnits;
    case Mass: return kMassUnits;
    case Inertia: return kInertiaUnits;
    case Plain: return kPlainUnits;
    case Angle: return kAngleUnits;
    case Density: return {};
    }
    return {};
}

std::span<const RowSpec> kindRows(MechanismKind kind)
{
    switch (kind) {
    case MechanismKind::BallScrew: return kBallScrewRows;
    case MechanismKind::RackPinion: return kRackPinionRows;
    case MechanismKind::Roller: return kRollerRows;
    case MechanismKind::Conveyor: return kConveyorRows;
    case MechanismKind::None: break;
    }
    return {};
}

int kindRowCount(MechanismKind kind)
{
    return static_cast<int>(kindRows(kind).size());
}

namespace {

int firstRowWhere(MechanismKind kind, auto&& matches)
{
    const auto rows = kindRows(kind);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (matches(rows[i]))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int reducerInertiaRow(MechanismKind kind)
{
    return firstRowWhere(kind, [](const RowSpec& row) { return row.description == kReducerInertia.description; });
}

int densityRow(MechanismKind kind)
{
    return firstRowWhere(kind, [](const RowSpec& row) { return row.family == Density; });
}

int angleRow(MechanismKind kind)
{
    return firstRowWhere(kind, [](const RowSpec& row) { return row.family == Angle; });
}

void applyRowTexts(ParameterSet& set, MechanismKind kind)
{
    const auto rows = kindRows(kind);
    for (std::size_t i = 0; i < set.size() && i < rows.size(); ++i) {
        set[i].description = rows[i].description;
        if (!rows[i].fixedName.empty())
            set[i].name = rows[i].fixedName;
    }
}

int loadParameterSet(const std::string& databasePath, MechanismKind kind, ParameterSet& set)
{
    const int result = queryTable(databasePath, kindTable(kind), [&set](const RowCells& cells) {
        set.push_back(ParamRow{
            .name = cells.text(0),
            .value = readNumber(cells.raw(1)),
            .unit = cutToBytes(cells.text(2), kMaxUnitBytes),
            .description = cells.text(3),
        });
    });
    if (result == 0)
        applyRowTexts(set, kind);
    return result;
}

} // namespace servosel
