/*
 * Builds the text of the sizing calculation report for one mechanism from a SizingResult. A static
 * table for each mechanism kind chooses which formula lines go into the travel, inertia and torque
 * sections. ReportWriter appends separators, section headings and formula lines, and each formula
 * line is a fixed prefix, the formatted field of the result and a unit. The time and speed
 * sections are shared by every kind. When the run did not complete, the report stops after the
 * second time line and ends with the negative-time text.
 */
#include "presentation/CalculationReport.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/RunTexts.h"

#include <array>
#include <span>
#include <string_view>

namespace servosel {

namespace {

// One printed formula: the literal text before the value, the SizingResult member whose value is
// printed, and the unit text appended directly after the number with no space added.
struct FormulaLine {
    std::string_view prefix;
    double SizingResult::*field;
    std::string_view unit;
};

// The formula lines that differ by mechanism. The header is kept as source text here and only goes
// through translate() when the report is returned.
struct ReportLayout {
    const char* header;
    std::span<const FormulaLine> travel;  // section 1
    std::span<const FormulaLine> inertia; // section 3
    std::span<const FormulaLine> torque;  // section 4
};

constexpr std::string_view kSeparator = "----------------------------------------------------------------------------";

constexpr std::array kBallScrewTravel{
    FormulaLine{"  ΔS = PB * 1/RN  = ", &SizingResult::dS, "(m/rev)"},
    FormulaLine{"  ΔP = ΔS / 10000 = ", &SizingResult::dP, "(m/pulse)"},
};
constexpr std::array kRackPinionTravel{
    FormulaLine{"  ΔS = π * DG * 1/RN= ", &SizingResult::dS, "(m/rev)"},
    FormulaLine{"  ΔP = ΔS / 10000 = ", &SizingResult::dP, "(m/pulse)"},
};
constexpr std::array kRollerTravel{
    FormulaLine{"  ΔS = π* DR * 1/RN  = ", &SizingResult::dS, "(m/rev)"},
    FormulaLine{"  ΔP = ΔS / 10000  = ", &SizingResult::dP, "(m/pulse)"},
};
constexpr std::array kConveyorTravel{
    FormulaLine{"  ΔS = π* DR * 1/RN  = ", &SizingResult::dS, " (m/rev)"},
    FormulaLine{"  ΔP = ΔS / 10000  = ", &SizingResult::dP, "(m/pulse)"},
};

// A run stops after tE when tE is negative: the first kTimeLinesBeforeStop lines are all it wrote.
constexpr std::size_t kTimeLinesBeforeStop = 2;
// Shared by every layout, in print order. kTimeLinesBeforeStop relies on tR and tE being the first
// two entries, so inserting a line before tE changes what an incomplete run prints.
constexpr std::array kTimeLines{
    FormulaLine{"  tR = 3.0 / KP = ", &SizingResult::tR, "(sec)"},
    FormulaLine{"  tE = S/V - (tA+tD)/2 = ", &SizingResult::tE, "(sec)"},
    FormulaLine{"  tM = tA + tE + tD + tR = ", &SizingResult::tM, "(sec)"},
    FormulaLine{"  tP = tM + tS = ", &SizingResult::tP, "(sec)"},
};

constexpr std::array kBallScrewInertia{
    FormulaLine{"  JB = π * LB * ρ * DB^4 / 32 = ", &SizingResult::JB, "(kg*m^2)"},
    FormulaLine{"  JF = ( ML + MT ) * (ΔS/2π)^2 = ", &SizingResult::JF, "(kg*m^2)"},
    FormulaLine{"  JL = JF + ( JS + JR + JC + JB * (1/RN)^2 ) = ", &SizingResult::JL, "(kg*m^2)"},
};
constexpr std::array kRackPinionInertia{
    FormulaLine{"  JG = π* LG * ρ* DG^4 / 32 = ", &SizingResult::JG, "(kg*m^2)"},
    FormulaLine{"  JF = ( ML + MT ) * (ΔS/2π)^2 = ", &SizingResult::JF, "(kg*m^2)"},
    FormulaLine{"  JL = JF + ( JS + JR + JC + JG * (1/RN)^2 ) = ", &SizingResult::JL, "(kg*m^2)"},
};
constexpr std::array kRollerInertia{
    FormulaLine{"  JL = ( JS + JR + JC + 2 * JRO * (1/RN)^2 ) = ", &SizingResult::JL, "(kg*m^2)"},
};
constexpr std::array kConveyorInertia{
    FormulaLine{"  JF = ( MB + ML ) * (ΔS/2π)^2  = ", &SizingResult::JF, "(kg*m^2)"},
    FormulaLine{"  JL = JF + ( JS + JR + JC + WRN * JRO * (1/RN)^2) = ", &SizingResult::JL, "(kg*m^2)"},
};

constexpr std::array kBallScrewTorque{
    FormulaLine{"  TL = ( F + μ * ( MT + ML ) * g ) * ΔS/2π * 1/η = ", &SizingResult::TL, "(N.m)"},
};
constexpr std::array kRackPinionTorque{
    FormulaLine{"  TL = ( F + μ* ( MT + ML ) * g ) * ΔS/2π* 1/η = ", &SizingResult::TL, "(N.m)"},
};
constexpr std::array kRollerTorque{
    FormulaLine{"  TRO = ( JRO * 8/(DR^2) * g + FP ) * DS/2 * μ = ", &SizingResult::TRO, "(N.m)"},
    FormulaLine{"  TL  = ( F * DR/2 + TRO ) * 1/RN * 1/η = ", &SizingResult::TL, "(N.m)"},
    FormulaLine{"  TF  = F * DR/2 * 1/RN * 1/η = ", &SizingResult::TF, "(N.m)"},
};
constexpr std::array kConveyorTorque{
    FormulaLine{"  TW = ( ML * g * sinθ ) * ΔS/2π* 1/η = ", &SizingResult::TW, "(N.m)"},
    FormulaLine{"  TF = μ* ( MB + ML ) * g * cosθ* ΔS/2π* 1/η = ", &SizingResult::TF, "(N.m)"},
    FormulaLine{"  TL = TW + TF = ", &SizingResult::TL, "(N.m)"},
};

constexpr std::array kSpeedLines{FormulaLine{"  NV = 60 * V / ΔS = ", &SizingResult::NV, "(rpm)"}};

// Indexed by kindNumber(kind) - 1, so the order here must follow the kind numbers: 1 gives the
// ball-screw layout and 4 the conveyor's. QT_TRANSLATE_NOOP only marks the headers for translation
// extraction and leaves them as source text.
constexpr std::array kLayouts{
    ReportLayout{QT_TRANSLATE_NOOP("CalculationReport",
                                   "------------滚动导螺 传动装置\tCalculation Result of Ball Screw------------"),
                 kBallScrewTravel, kBallScrewInertia, kBallScrewTorque},
    ReportLayout{QT_TRANSLATE_NOOP("CalculationReport",
                                   "------------齿条传动装置\tCalculation Result of Rack and Pinion------------"),
                 kRackPinionTravel, kRackPinionInertia, kRackPinionTorque},
    ReportLayout{QT_TRANSLATE_NOOP("CalculationReport", "------------滚筒装置\tCalculation Result of Roller------------"),
                 kRollerTravel, kRollerInertia, kRollerTorque},
    ReportLayout{QT_TRANSLATE_NOOP("CalculationReport", "------------传送带运输装置\tCalculation Conveytor------------"),
                 kConveyorTravel, kConveyorInertia, kConveyorTorque},
};

// For example, prefix "  tR = 3.0 / KP = ", then the result's tR formatted by formatNumber, then
// "(sec)".
std::string formulaText(const FormulaLine& line, const SizingResult& result)
{
    return std::string(line.prefix) + formatNumber(result.*line.field) + std::string(line.unit);
}

// Collects report lines in order. It holds the result by reference, so it must not outlive the
// SizingResult it was built with.
class ReportWriter {
public:
    explicit ReportWriter(const SizingResult& result) : result_(result) {}

    void text(std::string line) { lines_.push_back(std::move(line)); }
    void separator() { text(std::string(kSeparator)); }
    void formulas(std::span<const FormulaLine> formulaLines)
    {
        for (const FormulaLine& line : formulaLines)
            text(formulaText(line, result_));
    }
    // Moves the lines out and leaves the writer empty, so it is called once, when the report is
    // returned.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    const SizingResult& result_;
    std::vector<std::string> lines_;
};

} // namespace

CalculationReport buildCalculationReport(MechanismKind kind, const SizingResult& result, const MotorList& firstStage,
                                         const MotorList& suggested, bool completed)
{
    // A kind that is not a mechanism yields an empty report, before kindNumber is used to index
    // the four layouts.
    if (!isMechanism(kind))
        return {};
    const ReportLayout& layout = kLayouts[kindNumber(kind) - 1];

    ReportWriter out(result);
    out.separator();
    out.separator();
    out.text(translate("CalculationReport", "1. 电机旋转一圈导螺  前进距离"));
    out.formulas(layout.travel);
    out.separator();
    out.text(translate("CalculationReport", "2. 加减速度时间计算"));
    // An incomplete run prints only tR and tE, then the negative-time notice. It returns with the
    // header but none of sections 3 to 9.
    if (!completed) {
        out.formulas(std::span(kTimeLines).first(kTimeLinesBeforeStop));
        out.text(negativeTimeText());
        return {translate("CalculationReport", layout.header), out.take()};
    }
    out.formulas(kTimeLines);
    out.separator();
    out.text(translate("CalculationReport", "3. 负载端相对於电机端的转动惯量计算"));
    out.formulas(layout.inertia);
    out.separator();
    out.text(translate("CalculationReport", "4. 外力与摩擦力换算成电机端等效力矩"));
    out.formulas(layout.torque);
    out.separator();
    out.text(translate("CalculationReport", "5. 电机最高转速判断"));
    out.formulas(kSpeedLines);
    out.separator();
    out.text(translate("CalculationReport", "6. 挑选电机"));
    out.text(translate("CalculationReport", "   第一阶段筛选符合"));
    out.text("\t   Ttyp > TL");
    out.text(translate("CalculationReport", "\t   JM > JL/m  (m=15:负载惯量比)"));
    // Motors are numbered from 1 in firstStage's order, and the next line gives their count.
    for (std::size_t i = 0; i < firstStage.size(); ++i)
        out.text("  (V)" + std::to_string(i + 1) + " : " + firstStage[i].motorModel);
    out.text(translate("CalculationReport", "第一阶段筛选出组数:") + std::to_string(firstStage.size()));
    out.separator();
    out.text(translate("CalculationReport", "7. 电机加减速度最大扭矩计算"));
    out.separator();
    out.text(translate("CalculationReport", "8. 单一行程扭力均方根值"));
    out.separator();
    out.text(translate("CalculationReport", "9. 伺服回生能量计算"));
    out.separator();
    out.separator();
    // Sections 7 to 9 carry only their headings. The closing line states how many motors were
    // suggested, taken from the size of suggested alone.
    out.text(suggestionCountText(suggested.size()));

    return {translate("CalculationReport", layout.header), out.take()};
}

} // namespace servosel
