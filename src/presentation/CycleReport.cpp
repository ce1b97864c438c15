/*
 * Writes out a duty cycle's calculation as text lines, each giving a formula and its value. The
 * lines come in numbered sections split by dashed separators: the mechanism, then each segment,
 * then the motor's torques and its machine checks. CycleReportWriter only collects lines in order;
 * the write functions are called in that order and the lines are taken out once, at the end.
 */
#include "presentation/CycleReport.h"

#include "cycle/CycleKeys.h"
#include "cycle/CycleMath.h"
#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/MachineReport.h"

#include <cmath>
#include <string_view>

namespace servosel {

namespace {

// QT_TRANSLATE_NOOP only marks the header for translation tools; it is translated when the report
// is returned.
constexpr const char* kHeader = QT_TRANSLATE_NOOP("CycleReport", "------------工作循环\tDuty Cycle------------");
constexpr std::string_view kSeparator = "----------------------------------------------------------------------------";

// The prefix, the formatted value and the unit are joined with nothing in between, so prefixes end
// in "= " and units start with "(".
std::string formula(std::string_view prefix, double value, std::string_view unit)
{
    return std::string(prefix) + formatNumber(value) + std::string(unit);
}

class CycleReportWriter {
public:
    void text(std::string line) { lines_.push_back(std::move(line)); }
    void separator() { text(std::string(kSeparator)); }
    void formula(std::string_view prefix, double value, std::string_view unit)
    {
        text(servosel::formula(prefix, value, unit));
    }
    // Moves the lines out, so the writer is used up after this call.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

void writeMechanism(CycleReportWriter& out, MechanismKind kind, const CyclePlan& plan)
{
    out.text(translate("CycleReport", "1. 机构（参数表的计算）"));
    out.formula("  r = ΔS / 2π = ", plan.radius, "(m/rad)");
    out.formula("  JL = ", plan.mechanismInertia, "(kg*m^2)");
    // The mechanism's own torque is printed only for kinds that are not linear axes.
    if (!isLinearAxis(kind))
        out.formula("  TL = ", plan.mechanismTorque, "(N.m)");
    out.formula(translate("CycleReport", "  循环时间 = Σ 各段时间 = "), plan.cycleTime, "(sec)");
}

// For kinds that are not linear axes, J and Ts are the mechanism's values; for a linear axis they
// are built from the segment's forces.
void writeMoveLoad(CycleReportWriter& out, MechanismKind kind, const PlannedSegment& move)
{
    if (!isLinearAxis(kind)) {
        out.formula("  J = JL = ", move.loadInertia, "(kg*m^2)");
        out.formula("  Ts = TL = ", move.staticTorque, "(N.m)");
        return;
    }
    const AxisForces& forces = move.forces;
    out.formula(translate("CycleReport", "  M = ML + MT + 载荷 = "), forces.mass, "(kg)");
    out.formula(translate("CycleReport", "  J = JL + ( 载荷 + 配重 ) * r^2 = "), move.loadInertia, "(kg*m^2)");
    out.formula(translate("CycleReport", "  G = ( M - 配重 ) * g * sin(倾角) = "), forces.gravity, "(N)");
    out.formula(translate("CycleReport", "  Ff = μ * M * g * cos(倾角) = "), forces.friction, "(N)");
    out.formula(translate("CycleReport", "  F负载 = G + s * ( Ff + F ) = "), forces.load, "(N)");
    // A load that drives the motor gets the formula that multiplies by η instead of dividing.
    if (move.loadDrivesMotor)
        out.text(formula(translate("CycleReport", "  Ts = F负载 * r * η = "), move.staticTorque, "(N.m)") +
                 translate("CycleReport", "（负载驱动电机）"));
    else
        out.formula(translate("CycleReport", "  Ts = F负载 * r / η = "), move.staticTorque, "(N.m)");
}

void writeMoveProfile(CycleReportWriter& out, const CyclePlan& plan, const PlannedSegment& move)
{
    // peakSpeed is in rpm and carries the direction sign; the division turns it into rad/s and
    // fabs drops the sign, since the direction is shown as s.
    const double motorSpeed = std::fabs(move.peakSpeed) / kRpmPerRadPerSecond;
    // A triangular profile never reaches V: its peak is derived from the motor speed times the
    // radius, and its shortened ramp times are printed.
    if (move.triangular) {
        out.text(formula("  vp = √( 2 * d * V / ( tA + tD ) ) = ", motorSpeed * plan.radius, "(m/s)") +
                 translate("CycleReport", "（行程过短，速度曲线为三角形）"));
        out.formula("  tA' = tA * vp / V = ", move.accel.duration, "(sec)");
        out.formula("  tD' = tD * vp / V = ", move.decel.duration, "(sec)");
    } else {
        out.formula("  vp = V = ", move.speedLimit, "(m/s)");
        out.formula("  tE = d / V - ( tA + tD ) / 2 = ", move.cruiseTime, "(sec)");
    }
    out.formula("  ωp = vp / r = ", motorSpeed, "(rad/s)");
    out.formula("  N = ωp * 30/π = ", std::fabs(move.peakSpeed), "(rpm)");
    // The triangular case divides by the shortened ramp times tA' and tD', so its formula text
    // differs.
    const std::string accel = move.triangular ? translate("CycleReport", "  αA = ωp / ( tA' * ( 1 - 平滑/2 ) ) = ")
                                              : translate("CycleReport", "  αA = ωp / ( tA * ( 1 - 平滑/2 ) ) = ");
    const std::string decel = move.triangular ? translate("CycleReport", "  αD = ωp / ( tD' * ( 1 - 平滑/2 ) ) = ")
                                              : translate("CycleReport", "  αD = ωp / ( tD * ( 1 - 平滑/2 ) ) = ");
    out.formula(accel, move.accel.peakAcceleration, "(rad/s^2)");
    out.formula(decel, move.decel.peakAcceleration, "(rad/s^2)");
}

void writeDwell(CycleReportWriter& out, MechanismKind kind, const PlannedSegment& dwell)
{
    // The first matching case wins: a braked dwell prints its torque alone, before the formulas
    // for linear axes and conveyors.
    if (dwell.braked)
        out.text(formula("  Th = ", dwell.staticTorque, "(N.m)") + translate("CycleReport", "（制动器保持负载）"));
    else if (isLinearAxis(kind))
        out.formula(translate("CycleReport", "  Th = ( ML + MT - 配重 ) * g * sin(倾角) * r = "), dwell.staticTorque,
                    "(N.m)");
    else if (kind == MechanismKind::Conveyor)
        out.formula("  Th = ML * g * sinθ * r = ", dwell.staticTorque, "(N.m)");
    else
        out.formula("  Th = ", dwell.staticTorque, "(N.m)");
}

void writeSegments(CycleReportWriter& out, MechanismKind kind, const CyclePlan& plan)
{
    out.text(translate("CycleReport", "2. 各段负载与速度曲线（s：运动方向，前进或向上为 +1）"));
    for (std::size_t i = 0; i < plan.segments.size(); ++i) {
        const PlannedSegment& segment = plan.segments[i];
        const std::string number = std::to_string(i + 1);
        if (segment.type == SegmentType::Dwell) {
            out.text(fillIn(translate("CycleReport", "  段%1：停留 %2(sec)"), {number, formatNumber(segment.duration)}));
            writeDwell(out, kind, segment);
            continue;
        }
        // s is taken from the sign of the segment's distance.
        out.text(fillIn(translate("CycleReport", "  段%1：移动 %2(mm)，s = %3，平滑 %4"),
                        {number, formatNumber(segment.distance), segment.distance > 0 ? "+1" : "-1",
                         formatNumber(segment.smoothing)}));
        writeMoveLoad(out, kind, segment);
        writeMoveProfile(out, plan, segment);
    }
}

void writeMotor(CycleReportWriter& out, const MotorVerdict& verdict, const MotorRecord& motor)
{
    out.text(fillIn(translate("CycleReport", "3. 电机 %1 在整个循环中的扭矩"), {motor.motorModel}));
    out.formula("  JM = ", rotorInertiaOf(motor), "(kg*m^2)");
    out.text("  T = ( J + JM ) * α + Ts");
    out.formula(translate("CycleReport", "  Trms = √( ∫T^2 dt / 循环时间 ) = "), verdict.Trms, "(N.m)");
    out.text(formula("  Tpeak = max|T| = ", verdict.peakTorque, "(N.m)") + translate("CycleReport", "，转速 ") +
             formatNumber(verdict.peakTorqueSpeed) + "(rpm)");
    out.formula("  Nmax = max|N| = ", verdict.maxSpeed, "(rpm)");
    // An empty unit, since the inertia ratio has no dimension.
    out.formula("  JL/JM = max(J) / JM = ", verdict.inertiaRatio, "");
    out.formula("  E = Σ ∫|T * ω| dt  (T * ω < 0) = ", verdict.regenEnergy, "(J)");
    out.formula("  ER = Σ max( 0, 0.9 * E - EC ) = ", verdict.resistorEnergy, "(J)");
    out.formula(translate("CycleReport", "  PR = ER / 循环时间 = "), verdict.regenPower, "(W)");
}

} // namespace

// Section 4 needs both the verdict and the motor record; if either is null, the report stops after
// the segments.
CalculationReport cycleCalculationReport(MechanismKind kind, const CyclePlan& plan, const MotorVerdict* verdict,
                                         const MotorRecord* motor, const MarginPolicy& policy)
{
    CycleReportWriter out;
    out.separator();
    writeMechanism(out, kind, plan);
    out.separator();
    writeSegments(out, kind, plan);
    if (verdict != nullptr && motor != nullptr) {
        out.separator();
        writeMotor(out, *verdict, *motor);
        out.separator();
        out.text(translate("CycleReport", "4. 电机与驱动器的检查（扭矩–转速范围、电流、绕组温度）"));
        // The margin policy is narrowed with machinePolicyOf into the form machineReportLines
        // takes, and its lines are moved in unchanged.
        for (std::string& line : machineReportLines(verdict->machine, *motor, machinePolicyOf(policy)))
            out.text(std::move(line));
    }
    out.separator();
    return {translate("CycleReport", kHeader), out.take()};
}

} // namespace servosel
