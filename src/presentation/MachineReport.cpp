/*
 * Writes the step-by-step calculation lines behind one motor's verdict. A heading comes first,
 * then the worst envelope point and the continuous-torque check. The drive-current and thermal
 * checks follow only when the shares carry them. Each line is a formula ending in its computed
 * value; shares go through shareLine, which flags any that exceed their limit.
 */
#include "presentation/MachineReport.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"

#include <cmath>
#include <string_view>

namespace servosel {

namespace {

std::string formula(std::string_view prefix, double value, std::string_view unit)
{
    // Joins prefix, formatted value and unit with no separators; callers put the spaces and the
    // "=" in the prefix.
    return std::string(prefix) + formatNumber(value) + std::string(unit);
}

// A share as a percentage of its limit; one without room (infinite) as ∞, and a share beyond
// its limit said to be so.
std::string shareLine(std::string_view prefix, double share)
{
    std::string line(prefix);
    // Example: a share of 1.2 is written as formatNumber(120) followed by %, and then gets the
    // over-limit note.
    line += std::isinf(share) ? std::string("∞") : formatNumber(share * 100) + "%";
    // !(share <= 1.0) also flags infinite and NaN shares as beyond the limit.
    if (!(share <= 1.0))
        line += translate("MachineReport", "（超出限值）");
    return line;
}

void writeWorstPoint(std::vector<std::string>& out, const MachineShares& shares, const MachinePolicy& policy)
{
    const EnvelopePoint& worst = shares.envelope.worst;
    out.push_back(fillIn(translate("MachineReport", "  最不利工作点：t = %1(sec)，N = %2(rpm)，T = %3(N.m)，%4"),
                         {formatNumber(worst.time), formatNumber(worst.speed), formatNumber(worst.torque),
                          worst.driving ? translate("MachineReport", "驱动") : translate("MachineReport", "制动")}));
    if (worst.voltage) {
        const VoltageFacts& facts = *worst.voltage;
        out.push_back(formula("  U = √2 * " + translate("MachineReport", "电源") + " = ", busVoltage(policy.supply),
                              "(V)"));
        out.push_back(formula("  V = 0.95 * U / √6 = ", facts.phaseVoltage, "(V)"));
        out.push_back(formula("  E = Ke * |N| / 1000 / √3 = ", facts.emf, "(V)"));
        out.push_back(formula(worst.driving ? "  I_v: V^2 = ( E + R/2 * I )^2 + ( ωe * L/2 * I )^2 → I = "
                                            : "  I_v: V^2 = ( E - R/2 * I )^2 + ( ωe * L/2 * I )^2 → I = ",
                              facts.current, "(A)"));
        out.push_back(formula("  T_int = min( Tmax, Kt * min( Imax, I_v ) ) = ", worst.intermittentTorque, "(N.m)"));
    } else {
        // Without voltage facts, the limit line depends on the basis: the Points basis gets the
        // curve text, any other the rated-maximum text. The source text is translated on the next
        // line.
        const char* basis = shares.basis == EnvelopeBasis::Points
                                ? QT_TRANSLATE_NOOP("MachineReport", "  T_int = 厂家曲线按电源电压折算 = ")
                                : QT_TRANSLATE_NOOP("MachineReport", "  T_int = Tmax（N ≤ Nmax）= ");
        out.push_back(formula(translate("MachineReport", basis), worst.intermittentTorque, "(N.m)"));
    }
    // The policy's peak percent is written into the formula, so the line shows the factor actually
    // applied.
    out.push_back(shareLine(fillIn("  envelope = |T| / ( %1% * T_int ) = ",
                                   {formatNumber(policy.peakPercent)}),
                            shares.envelope.share));
}

void writeContinuous(std::vector<std::string>& out, const ContinuousShare& continuous, const MachinePolicy& policy)
{
    out.push_back(formula(translate("MachineReport", "  Nmean = ∫|N| dt / 循环时间 = "), continuous.meanSpeed, "(rpm)"));
    out.push_back(formula(translate("MachineReport", "  Tc = 连续扭矩(Nmean) = "), continuous.continuousTorque, "(N.m)"));
    out.push_back(shareLine(fillIn("  continuous = Trms / ( %1% * %2 * Tc ) = ",
                                   {formatNumber(policy.rmsPercent), formatNumber(policy.ratedDerating)}),
                            continuous.share));
}

void writeCurrent(std::vector<std::string>& out, const DriveCurrentShare& current)
{
    out.push_back(formula("  Ipeak = Tpeak / Kt = ", current.peakCurrent, "(A)"));
    out.push_back(formula("  Irms = Trms / Kt = ", current.rmsCurrent, "(A)"));
    out.push_back(shareLine("  driveCurrent = Ipeak / Imax = ", current.peakShare));
    out.push_back(shareLine("  driveRms = Irms / Ir = ", current.rmsShare));
    // The worst overload integral is set against the drive's budget over its maximum-current time.
    out.push_back(formula("  max ∫( I^2 - Ir^2 ) dt = ", current.worstOverload, "(A^2*sec)"));
    out.push_back(formula("  ( Imax^2 - Ir^2 ) * tmax = ", current.overloadBudget, "(A^2*sec)"));
    out.push_back(shareLine("  driveOverload = max ∫( I^2 - Ir^2 ) dt / ( ( Imax^2 - Ir^2 ) * tmax ) = ",
                            current.overloadShare));
}

void writeThermal(std::vector<std::string>& out, const ThermalShare& thermal, const MotorElectrical& constants,
                  const MachinePolicy& policy)
{
    out.push_back(translate("MachineReport", "  P = 3 * R/2 * I^2，dθ/dt = ( P * Rth - θ ) / τ，Rth：额定扭矩时温升为额定温升"));
    out.push_back(formula(translate("MachineReport", "  θ0 = F / ( 1 - e^(-循环时间/τ) ) = "), thermal.startRise, "(K)"));
    out.push_back(formula("  θmax = ", thermal.peakRise, "(K)"));
    // The peak temperature and the cycle in which it settles are joined on one line.
    out.push_back(formula(translate("MachineReport", "  绕组最高温度 = 环境温度 + θmax = "), thermal.peakTemperature, "(°C)") +
                  fillIn(translate("MachineReport", "，自冷态起第 %1 个循环达到稳态（差 1 K 以内）"),
                         {std::to_string(thermal.cyclesToSteady)}));
    // The room for the rise is the insulation limit less the thermal margin and the ambient
    // temperature.
    out.push_back(shareLine(fillIn("  thermal = θmax / ( %1 - %2 - %3 ) = ",
                                   {formatNumber(constants.insulationLimit), formatNumber(policy.thermalMargin),
                                    formatNumber(policy.ambientC)}),
                            thermal.share));
}

} // namespace

std::vector<std::string> machineReportLines(const MachineShares& shares, const MotorRecord& motor,
                                            const MachinePolicy& policy)
{
    std::vector<std::string> out;
    out.push_back(fillIn(translate("MachineReport", "电机 %1 与驱动器 %2（电源 %3 V）"),
                         {motor.motorModel, motor.driveModel, formatNumber(policy.supply)}));
    // Ratings-based verdicts get this note first, because the envelope lines below then rest on
    // rated values alone.
    if (shares.basis == EnvelopeBasis::Ratings)
        out.push_back(translate("MachineReport", "  按额定值判定（无曲线数据）"));
    writeWorstPoint(out, shares, policy);
    writeContinuous(out, shares.continuous, policy);
    if (shares.current)
        writeCurrent(out, *shares.current);
    // The thermal lines need the motor's electrical constants as well, since the insulation limit
    // comes from them.
    if (shares.thermal && motor.electrical)
        writeThermal(out, *shares.thermal, *motor.electrical, policy);
    return out;
}

} // namespace servosel
