// Cycle files as a user or another program might write them. Input: one byte choosing the
// mechanism, then the file's text. The reader must refuse with a message or take the file; a
// file it takes must write and read back to the same cycle, lay out on a sensible table and run
// through every motor and the profile.

#include "presentation/CycleErrorText.h"
#include "cycle/CycleEvaluation.h"
#include "cycle/CycleFile.h"
#include "cycle/CycleProfile.h"
#include "FuzzChecks.h"

#include <cstdint>
#include <string_view>

namespace {

using namespace servosel;
using servosel::fuzz::require;

// The table's rows a cycle falls back on, all of them usable: a 10 mm pitch, 30 kg, 30 m/min,
// 0.1 s ramps. The other kinds read the diameters and inertias they need.
SizingInputs sensibleTable()
{
    SizingInputs in;
    in.invRN = 1;
    in.V = 0.5;
    in.tA = 0.1;
    in.tD = 0.1;
    in.F = 10;
    in.mu = 0.1;
    in.eta = 0.9;
    in.ML = 20;
    in.MT = 10;
    in.PB = 0.01;
    in.DG = 0.03;
    in.DR = 0.1;
    in.DS = 0.03;
    in.JRO = 0.002;
    in.theta = 5;
    in.MB = 5;
    in.WRN = 2;
    return in;
}

MotorList twoMotors()
{
    MotorList catalogue(2);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        MotorRecord& motor = catalogue[i];
        motor.ratedTorque = 1.27 * static_cast<double>(i + 1);
        motor.maxTorque = 3 * motor.ratedTorque;
        motor.maxSpeed = 5000;
        motor.rotorInertia = 0.3 * static_cast<double>(i + 1);
        motor.capacitorEnergy = 9;
    }
    return catalogue;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const MechanismKind kind = kindFromNumber(data[0] % kKindCount + 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto read = cycleFromJson(text, kind);
    if (!read) {
        require(!cycleErrorText(read.error()).empty(), "a refusal without a message");
        return 0;
    }
    const std::string written = cycleToJson(*read);
    require(fuzz::isUtf8(written), "the writer wrote bytes that are not UTF-8");
    const auto again = cycleFromJson(written, kind);
    require(again.has_value(), "the reader refuses what the writer wrote");
    require(*again == *read, "the written cycle reads back to another");

    const auto evaluated = evaluateCycle(kind, sensibleTable(), *read, twoMotors(), {});
    require(evaluated.has_value(), "the planner refuses a cycle the reader took, on a sensible table");
    const CycleEvaluation& evaluation = *evaluated;
    require(evaluation.plan.segments.size() == read->segments.size(), "the plan lost segments");
    require(evaluation.motors.size() == 2, "a motor without a verdict");
    (void)cycleProfile(evaluation.plan, twoMotors().front());
    return 0;
}
