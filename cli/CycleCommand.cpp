/*
 * Runs the cycle command: a duty cycle from --cycle or the project file is evaluated on the
 * prepared mechanism against the catalogue motors. The verdicts, braking resistors and, for one
 * chosen motor, its speed and torque profile are written as text, CSV or JSON. cycleCommand fixes
 * the order: prepare the set, choose the cycle, load the catalogue, look up the motor, evaluate,
 * then build the profile and resistors from the evaluated plan. findMotor and verdictJson lie
 * outside the anonymous namespace and so have external linkage.
 */
#include "Commands.h"

#include "CliInput.h"
#include "CycleCommon.h"
#include "cycle/BrakingResistor.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/CycleProfile.h"
#include "data/NumberText.h"
#include "JsonValues.h"
#include "PrintableText.h"
#include "RunSetup.h"
#include "TextTable.h"
#include "i18n/Translate.h"
#include "presentation/CycleErrorText.h"
#include "presentation/CycleReport.h"
#include "presentation/CycleTables.h"

#include <algorithm>

namespace servosel::cli {

namespace {

using Resistors = std::vector<std::optional<BrakingResistor>>;

nlohmann::json segmentsJson(const CyclePlan& plan)
{
    auto segments = nlohmann::json::array();
    for (const PlannedSegment& segment : plan.segments) {
        segments.push_back({
            {"type", segment.type == SegmentType::Move ? "move" : "dwell"},
            {"start", jsonNumber(segment.start)},
            {"duration", jsonNumber(segment.duration)},
            {"distance", jsonNumber(segment.distance)},
            {"peakSpeed", jsonNumber(segment.peakSpeed)},
            {"triangular", segment.triangular},
            {"loadInertia", jsonNumber(segment.loadInertia)},
            {"staticTorque", jsonNumber(segment.staticTorque)},
        });
    }
    return segments;
}

// The resistors are those of the catalogue, by catalogue index.
nlohmann::json motorsJson(const std::vector<MotorVerdict>& verdicts, const Resistors& resistors)
{
    auto motors = nlohmann::json::array();
    for (const MotorVerdict& verdict : verdicts) {
        nlohmann::json motor = verdictJson(verdict);
        // Each verdict finds its resistor by catalogueIndex, not by its position among the
        // verdicts. An index past the list gives the JSON of an empty optional.
        motor["resistor"] =
            toJson(verdict.catalogueIndex < resistors.size() ? resistors[verdict.catalogueIndex] : std::nullopt);
        motors.push_back(std::move(motor));
    }
    return motors;
}

nlohmann::json profileJson(const std::vector<ProfileSample>& profile)
{
    auto times = nlohmann::json::array();
    auto speeds = nlohmann::json::array();
    auto torques = nlohmann::json::array();
    // The samples become three parallel arrays of equal length under t, speed and torque.
    for (const ProfileSample& sample : profile) {
        times.push_back(jsonNumber(sample.time));
        speeds.push_back(jsonNumber(sample.speed));
        torques.push_back(jsonNumber(sample.torque));
    }
    return {{"t", std::move(times)}, {"speed", std::move(speeds)}, {"torque", std::move(torques)}};
}

// The calculation written out, with the torques of the chosen motor.
CalculationReport cycleReport(MechanismKind kind, const CycleEvaluation& evaluation, const MotorRecord* motor,
                              const MarginPolicy& policy)
{
    const MotorVerdict* verdict = nullptr;
    if (motor != nullptr) {
        // The chosen record is matched on motor model and drive model together.
        const auto found = std::find_if(evaluation.motors.begin(), evaluation.motors.end(), [&](const MotorVerdict& v) {
            return v.motorModel == motor->motorModel && v.driveModel == motor->driveModel;
        });
        if (found != evaluation.motors.end())
            verdict = &*found;
    }
    // With no verdict for the motor, the motor is dropped too, so the report is never given a
    // motor without its verdict.
    return cycleCalculationReport(kind, evaluation.plan, verdict, verdict != nullptr ? motor : nullptr, policy);
}

void printCycleText(std::ostream& out, MechanismKind kind, const CycleEvaluation& evaluation,
                    const Resistors& resistors, const MotorRecord* motor, const std::vector<ProfileSample>& profile,
                    const MarginPolicy& policy)
{
    out << kindCaption(kind) << "\n\n";
    printTable(out, cycleSegmentTable(evaluation.plan, formatNumber));
    out << "\n" << translate("CycleCommand", "循环时间(s): ") << formatNumber(evaluation.plan.cycleTime) << "\n\n";
    printTable(out, cycleVerdictTable(evaluation.motors, resistors, formatNumber));
    // The motor line and profile table appear only with a chosen motor; without one, profile is
    // empty and unused.
    if (motor) {
        out << "\n" << translate("CycleCommand", "电机：") << printableText(motor->driveModel) << " / "
            << printableText(motor->motorModel) << "\n\n";
        printTable(out, cycleProfileTable(profile, formatNumber));
    }
    const CalculationReport report = cycleReport(kind, evaluation, motor, policy);
    out << '\n' << report.header << '\n';
    for (const std::string& line : report.lines)
        out << printableText(line) << '\n';
}

} // namespace

const MotorRecord& findMotor(const MotorList& catalogue, const std::string& model)
{
    // Matching is on the motor model only, so where several records share it, the first in
    // catalogue order is returned, with whatever drive it has.
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const MotorRecord& motor) { return motor.motorModel == model; });
    if (found == catalogue.end())
        throw UsageError(fillIn(translate("CliUsage", "未知的电机“%1”：请给出电机库中的电机型号"), {model}));
    return *found;
}

nlohmann::json verdictJson(const MotorVerdict& verdict)
{
    auto failures = nlohmann::json::array();
    // failures lists the failed checks by name, and shares keys each share by the same
    // cycleCheckName.
    for (const CycleCheck check : verdict.failures)
        failures.push_back(cycleCheckName(check));
    // Every check's share by its name, the machine checks' too where the motor's data allow them.
    auto shares = nlohmann::json::object();
    for (const auto& [check, share] : checkShares(verdict))
        shares[std::string(cycleCheckName(check))] = jsonNumber(share);
    nlohmann::json object = {
        {"driveModel", verdict.driveModel},
        {"motorModel", verdict.motorModel},
        {"Trms", jsonNumber(verdict.Trms)},
        {"peakTorque", jsonNumber(verdict.peakTorque)},
        {"peakTorqueSpeed", jsonNumber(verdict.peakTorqueSpeed)},
        {"maxSpeed", jsonNumber(verdict.maxSpeed)},
        {"inertiaRatio", jsonNumber(verdict.inertiaRatio)},
        {"regenEnergy", jsonNumber(verdict.regenEnergy)},
        {"resistorEnergy", jsonNumber(verdict.resistorEnergy)},
        {"regenPower", jsonNumber(verdict.regenPower)},
        {"shares", std::move(shares)},
        {"margin", jsonNumber(verdict.margin)},
        {"pass", verdict.passes()},
        {"failures", std::move(failures)},
    };
    // The machine fields are merged last, so update would overwrite any key of the same name set
    // above.
    object.update(machineJson(verdict.machine));
    return object;
}

void cycleCommand(const CommandContext& context, const CycleRequest& request)
{
    const PreparedSet prepared = prepareSet(context, request.run);
    const MechanismKind kind = prepared.kind;
    const std::optional<CycleInput> cycle = chooseCycle(request.cyclePath, request.run, prepared);
    if (!cycle)
        throw UsageError(
            translate("CliUsage", "请用 --cycle FILE 给出工作循环，或用 --params FILE 给出含工作循环的项目文件"));
    const MotorList catalogue = loadCatalogue(context);
    // The motor is looked up before the evaluation, so an unknown model is refused without running
    // it.
    const MotorRecord* motor = request.motorModel ? &findMotor(catalogue, *request.motorModel) : nullptr;
    const auto evaluated = evaluateCycle(kind, prepared.set, cycle->cycle, catalogue, prepared.policy);
    // A refused evaluation is thrown as the exception cycleRefusal builds from the cycle and its
    // error.
    if (!evaluated)
        throw cycleRefusal(*cycle, evaluated.error());
    const CycleEvaluation& evaluation = *evaluated;
    const auto profile = motor ? cycleProfile(evaluation.plan, *motor) : std::vector<ProfileSample>{};
    // Resistors are chosen per catalogue motor from the evaluated plan, using the drive table only
    // if the database has one.
    const Resistors resistors =
        brakingResistors(evaluation.plan, catalogue, loadDrivesIfAny(context), prepared.policy.resistorFactor);

    switch (context.format) {
    case OutputFormat::Text:
        printCycleText(context.out, kind, evaluation, resistors, motor, profile, prepared.policy);
        break;
    case OutputFormat::Csv:
        // Full precision, for a spreadsheet or a plot: the verdicts, or the one motor's profile.
        context.out << csvForScripts([&] {
            return motor ? cycleProfileTable(profile, formatRoundTrip)
                         : cycleVerdictTable(evaluation.motors, resistors, formatRoundTrip);
        });
        break;
    case OutputFormat::Json: {
        nlohmann::json document = {
            {"kind", kindNumber(kind)},
            {"policy", toJson(prepared.policy)},
            {"cycleTime", jsonNumber(evaluation.plan.cycleTime)},
            {"segments", segmentsJson(evaluation.plan)},
            {"motors", motorsJson(evaluation.motors, resistors)},
            {"report", toJson(cycleReport(kind, evaluation, motor, prepared.policy))},
        };
        // profile is added to the document only when a motor was given.
        if (motor)
            document["profile"] = profileJson(profile);
        writeJson(context.out, document);
        break;
    }
    }
}

} // namespace servosel::cli
