/*
 * Checks motors that a user enters: each value of motorFields against its rule, each machine
 * constant and curve against the machine-value rules, the maximum ratings against the rated ones,
 * and each drive/motor pair against those already taken. Faults are gathered record by record into
 * one list rather than stopping at the first, so every refused value can be reported.
 */
#include "catalogue/MotorChecks.h"

#include "data/MachineFields.h"
#include "data/MotorFields.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace servosel {

namespace {

// Finds a member's place in motorFields() by comparing member pointers; a member that is not
// listed gives 0.
std::size_t fieldIndex(double MotorRecord::*member)
{
    const auto fields = motorFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].number == member)
            return i;
    }
    return 0;
}

bool isControlCharacter(std::string_view text, std::size_t pos)
{
    const auto byte = static_cast<unsigned char>(text[pos]);
    // Bytes below 0x20 are the C0 controls, and 0x7F is DEL.
    if (byte < 0x20 || byte == 0x7F)
        return true;
    // U+0080..U+009F, the C1 controls, are C2 80..C2 9F in UTF-8.
    return byte == 0xC2 && pos + 1 < text.size() && static_cast<unsigned char>(text[pos + 1]) <= 0x9F &&
           static_cast<unsigned char>(text[pos + 1]) >= 0x80;
}

std::optional<MotorCheck> modelFault(std::string_view model)
{
    if (model.empty())
        return MotorCheck::EmptyModel;
    // Length is counted in characters, not bytes: "铜A" is four bytes but two characters.
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < model.size(); ++pos) {
        // A control character is reported before the length, so a long model that holds one is
        // refused for the character.
        if (isControlCharacter(model, pos))
            return MotorCheck::ModelControlCharacter;
        // Every byte but a UTF-8 continuation byte starts a character.
        if ((static_cast<unsigned char>(model[pos]) & 0xC0) != 0x80)
            ++characters;
    }
    if (characters > kMaxModelCharacters)
        return MotorCheck::ModelTooLong;
    return std::nullopt;
}

std::optional<MotorCheck> valueFault(const MotorRecord& motor, const MotorField& field)
{
    // A text field is judged as a model text.
    if (field.text)
        return modelFault(motor.*field.text);
    const double value = motor.*field.number;
    if (!std::isfinite(value))
        return MotorCheck::NotFinite;
    // No rating of a motor is 1e-310 of its unit; such a number is damage, not a small motor.
    if (std::fpclassify(value) == FP_SUBNORMAL)
        return MotorCheck::Subnormal;
    // The finiteness and subnormal checks come first, so a NaN rating reports NotFinite rather
    // than a sign fault.
    if (field.rule == MotorValueRule::Positive && value <= 0.0)
        return MotorCheck::NotPositive;
    if (field.rule == MotorValueRule::NonNegative && value < 0.0)
        return MotorCheck::Negative;
    return std::nullopt;
}

MotorCheck motorCheck(MachineValueFault fault)
{
    switch (fault) {
    case MachineValueFault::NotFinite: return MotorCheck::NotFinite;
    case MachineValueFault::NotPositive: return MotorCheck::NotPositive;
    case MachineValueFault::Negative: return MotorCheck::Negative;
    case MachineValueFault::NotWholeCount: return MotorCheck::NotWholeCount;
    case MachineValueFault::SpeedNotRising: return MotorCheck::SpeedNotRising;
    case MachineValueFault::NoPoints: return MotorCheck::NoPoints;
    }
    // Reached only for a value outside the listed enumerators.
    return MotorCheck::NotFinite;
}

std::optional<MachineValueFault> machineValueFault(const MotorRecord& motor, const MachineField& field)
{
    switch (field.kind) {
    case MachineFieldKind::Constant:
        // A motor without constants, or without a curve, has nothing here to check; these values
        // are optional.
        return motor.electrical ? constantFault(field.rule, constantValue(*motor.electrical, field)) : std::nullopt;
    case MachineFieldKind::CurvePoints:
        return motor.*field.curve ? curvePointsFault((motor.*field.curve)->points) : std::nullopt;
    case MachineFieldKind::CurveVoltage:
        return motor.*field.curve ? curveVoltageFault((motor.*field.curve)->voltage) : std::nullopt;
    }
    return std::nullopt;
}

using ModelPair = std::pair<std::string, std::string>;

} // namespace

std::string trimmedBlanks(std::string_view text)
{
    // Only spaces and tabs are trimmed: "  A1 \t" gives "A1", and an all-blank text gives an empty
    // string.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<MotorFault> checkMotors(const MotorList& candidates, const MotorList& taken)
{
    // Seeded with the pairs of `taken`; each candidate's pair is added as it is checked, so a
    // later candidate that repeats it is refused.
    std::set<ModelPair> pairs;
    for (const MotorRecord& motor : taken)
        pairs.emplace(motor.driveModel, motor.motorModel);

    std::vector<MotorFault> faults;
    const auto fields = motorFields();
    for (std::size_t record = 0; record < candidates.size(); ++record) {
        const MotorRecord& motor = candidates[record];
        // Only the motorFields entries that failed, which the rating comparison below must skip.
        std::set<std::size_t> faultyFields;
        for (std::size_t field = 0; field < fields.size(); ++field) {
            if (const auto check = valueFault(motor, fields[field])) {
                faults.push_back({record, field, *check});
                faultyFields.insert(field);
            }
        }
        for (const MachineField& field : machineFields()) {
            // Machine faults take their index from motorValueIndex, in the list that follows
            // motorFields.
            if (const auto fault = machineValueFault(motor, field))
                faults.push_back({record, motorValueIndex(field), motorCheck(*fault)});
        }
        // A maximum is compared only with a rated value that is itself sound.
        const auto compare = [&](double MotorRecord::*rated, double MotorRecord::*maximum, MotorCheck check) {
            const std::size_t ratedField = fieldIndex(rated);
            const std::size_t maximumField = fieldIndex(maximum);
            // A maximum torque of 2 Nm against a rated 3 Nm gives MaxTorqueBelowRated on the
            // maximum's field.
            if (!faultyFields.contains(ratedField) && !faultyFields.contains(maximumField) &&
                motor.*maximum < motor.*rated)
                faults.push_back({record, maximumField, check});
        };
        compare(&MotorRecord::ratedTorque, &MotorRecord::maxTorque, MotorCheck::MaxTorqueBelowRated);
        compare(&MotorRecord::ratedSpeed, &MotorRecord::maxSpeed, MotorCheck::MaxSpeedBelowRated);
        // An empty model already has its own fault and is not paired, so two motors without a
        // model are not also reported as a taken pair.
        if (!motor.driveModel.empty() && !motor.motorModel.empty() &&
            !pairs.emplace(motor.driveModel, motor.motorModel).second)
            faults.push_back({record, kMotorModelField, MotorCheck::PairTaken});
    }
    return faults;
}

} // namespace servosel
