// The motor-and-drive checks written out, on a 750 W class motor worked by hand: Kt 0.8 N·m/A,
// Ke 48.4 V per 1000 rpm, R 2 Ω and L 8 mH line to line, 4 pole pairs, 2.4 N·m rated and
// 9.5 N·m peak up to 5000 rpm, τ 10 min, 100 K at rated torque, class F; its drive gives 3 A
// rated and 10 A for 3 s. Policy: 220 V, 80 % of T_int and of the continuous torque, no
// derating, 40 °C, 10 K margin.

#include "presentation/MachineReport.h"

#include "data/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace servosel {
namespace {

MotorRecord workedMotor()
{
    MotorRecord motor;
    motor.driveModel = "D1";
    motor.motorModel = "M1";
    motor.ratedTorque = 2.4;
    motor.maxTorque = 9.5;
    motor.ratedSpeed = 3000;
    motor.maxSpeed = 5000;
    motor.electrical = MotorElectrical{0.8, 48.4, 2.0, 8.0, 4, 10.0, 100.0, 155.0};
    return motor;
}

const DriveCurrent kDrive{3.0, 10.0, 3.0};
const MachinePolicy kPolicy{220, 80, 80, 1.0, 40, 10};

// 0 → 3500 rpm in 0.1 s at 6 N·m, 0.4 s at 3500 rpm and 2 N·m, back to rest in 0.1 s at −4 N·m
// (braking), 0.4 s at rest.
const std::vector<OperatingPiece> kOneMove{straightPiece(0.1, 6, 6, 0, 3500), straightPiece(0.4, 2, 2, 3500, 3500),
                                           straightPiece(0.1, -4, -4, 3500, 0), straightPiece(0.4, 0, 0, 0, 0)};

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The worst point is the end of the run-up, 6 N·m at 3500 rpm: U = √2·220 = 311.127 V,
// V = 0.95·U/√6 = 120.666 V, E = 48.4·3.5/√3 = 97.8031 V, and (R² + X²)·I² + 2·E·R·I + E² − V² = 0
// with R = 1 Ω, X = 2π·3500/60·4·0.004 = 5.86431 Ω gives I_v = 9.43377 A, T_int = 0.8·I_v =
// 7.54701 N·m (under the drive's 8), and 6/(0.8·7.54701) = 99.377 %. Braking at 3500 rpm leaves
// 8 N·m: 4/6.4 is less. Trms = √(3.6 + 1.6 + 1.6) = 2.60768 N·m at a mean 1750 rpm, where 2.4 N·m
// hold: 2.60768/(0.8·2.4) = 135.817 %. Currents: 6/0.8 = 7.5 A of 10 (75 %), 2.60768/0.8 =
// 3.2596 A of 3 (108.653 %), the run-up's (7.5² − 3²)·0.1 = 4.725 A²s of (10² − 3²)·3 = 273 A²s
// (1.73077 %). The winding's mean forcing is 100 K·(6²·0.1 + 2²·0.4 + 4²·0.1)/2.4² = 118.056 K;
// over a 1 s cycle against τ = 600 s it ripples by less than 0.1 K about it.
TEST(MachineReport, WritesTheWorstPointTheCurrentsAndTheWindingWithTheirShares)
{
    const MotorRecord motor = workedMotor();
    const MachineShares shares = machineShares(motorMachineOf(motor), kDrive, kPolicy, kOneMove);
    const std::vector<std::string> lines = machineReportLines(shares, motor, kPolicy);

    for (const std::string line : {
             "电机 M1 与驱动器 D1（电源 220 V）",
             "  最不利工作点：t = 0.1(sec)，N = 3500(rpm)，T = 6(N.m)，驱动",
             "  U = √2 * 电源 = 311.127(V)",
             "  V = 0.95 * U / √6 = 120.666(V)",
             "  E = Ke * |N| / 1000 / √3 = 97.8031(V)",
             "  I_v: V^2 = ( E + R/2 * I )^2 + ( ωe * L/2 * I )^2 → I = 9.43377(A)",
             "  T_int = min( Tmax, Kt * min( Imax, I_v ) ) = 7.54701(N.m)",
             "  envelope = |T| / ( 80% * T_int ) = 99.377%",
             "  Nmean = ∫|N| dt / 循环时间 = 1750(rpm)",
             "  Tc = 连续扭矩(Nmean) = 2.4(N.m)",
             "  continuous = Trms / ( 80% * 1 * Tc ) = 135.817%（超出限值）",
             "  Ipeak = Tpeak / Kt = 7.5(A)",
             "  Irms = Trms / Kt = 3.2596(A)",
             "  driveCurrent = Ipeak / Imax = 75%",
             "  driveRms = Irms / Ir = 108.653%（超出限值）",
             "  max ∫( I^2 - Ir^2 ) dt = 4.725(A^2*sec)",
             "  ( Imax^2 - Ir^2 ) * tmax = 273(A^2*sec)",
             "  driveOverload = max ∫( I^2 - Ir^2 ) dt / ( ( Imax^2 - Ir^2 ) * tmax ) = 1.73077%",
         })
        EXPECT_TRUE(hasLine(lines, line)) << line;
    EXPECT_FALSE(hasLine(lines, "  按额定值判定（无曲线数据）"));

    const auto valueOf = [&lines](const std::string& prefix) {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        EXPECT_NE(found, lines.end()) << prefix;
        return found == lines.end() ? 0.0 : readNumber(found->substr(prefix.size()));
    };
    EXPECT_NEAR(valueOf("  θmax = "), 118.056, 0.1);
    EXPECT_NEAR(valueOf("  θ0 = F / ( 1 - e^(-循环时间/τ) ) = "), 118.056, 0.1);
    EXPECT_NEAR(valueOf("  绕组最高温度 = 环境温度 + θmax = "), 158.056, 0.1);
    // θmax over 155 − 10 − 40 = 105 K.
    EXPECT_NEAR(valueOf("  thermal = θmax / ( 155 - 10 - 40 ) = "), 112.434, 0.1);
}

// Without constants the motor is judged on its rectangle: 9.5 N·m up to 5000 rpm, 6/(0.8·9.5)
// = 78.9474 %; no current, no winding.
TEST(MachineReport, AMotorWithoutDataIsSaidToBeJudgedOnItsRatings)
{
    MotorRecord motor = workedMotor();
    motor.electrical.reset();
    const MachineShares shares = machineShares(motorMachineOf(motor), kDrive, kPolicy, kOneMove);
    const std::vector<std::string> lines = machineReportLines(shares, motor, kPolicy);
    EXPECT_TRUE(hasLine(lines, "  按额定值判定（无曲线数据）"));
    EXPECT_TRUE(hasLine(lines, "  T_int = Tmax（N ≤ Nmax）= 9.5(N.m)"));
    EXPECT_TRUE(hasLine(lines, "  envelope = |T| / ( 80% * T_int ) = 78.9474%"));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Irms"), std::string::npos) << line;
        EXPECT_EQ(line.find("θmax"), std::string::npos) << line;
    }
}

} // namespace
} // namespace servosel
