/*
 * Builds the candidates the optimiser ranks: every catalogue motor on direct drive, then with each
 * reducer it fits. The cycle is planned once from the table's own inputs and once per reducer,
 * with that reducer's ratio, inertia and efficiency swapped in; evaluateMotors then judges the
 * motors of each plan under the policy. Reducer candidates also carry the shares of the reducer's
 * own limits, and these are folded into the candidate's margin. Candidates are gathered per motor,
 * so the result lists each motor's trains together.
 */
#include "optimiser/DriveTrains.h"

#include "cycle/CyclePlan.h"
#include "cycle/StrokeCycle.h"
#include "sizing/ComputeQuantities.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace servosel {

namespace {

// The catalogue gives inertias in 10^-4 kg·m².
constexpr double kKgM2PerCatalogueUnit = 1e-4;

// A limit of 0 or less leaves no room, as the policy's own shares have it.
double shareOf(double value, double limit)
{
    // Example: 12 against a limit of 10 gives 1.2, beyond the limit; a limit of 0 gives infinity.
    return limit > 0 ? value / limit : std::numeric_limits<double>::infinity();
}

ReducerShares reducerShares(const MotorVerdict& verdict, const ReducerRecord& reducer)
{
    // Output torque is the motor's torque times ratio times efficiency: Trms 2 N·m through ratio
    // 10 at 0.9 is 18 N·m against the rated torque. The speed share takes the motor's speed as it
    // is, since the limit is on the input side.
    const double outputFactor = reducer.ratio * reducer.efficiency;
    return {
        .rms = shareOf(verdict.Trms * outputFactor, reducer.ratedTorque),
        .peak = shareOf(verdict.peakTorque * outputFactor, reducer.emergencyTorque),
        .speed = shareOf(verdict.maxSpeed, reducer.maxInputSpeed),
    };
}

// Failures are pushed in the order Rms, Peak, Speed, which is the order failureNames reports them
// in after the motor's checks.
std::vector<ReducerCheck> reducerFailures(const ReducerShares& shares)
{
    std::vector<ReducerCheck> failures;
    if (!withinLimit(shares.rms))
        failures.push_back(ReducerCheck::Rms);
    if (!withinLimit(shares.peak))
        failures.push_back(ReducerCheck::Peak);
    if (!withinLimit(shares.speed))
        failures.push_back(ReducerCheck::Speed);
    return failures;
}

// The larger of two shares; not a number when either is not one, so that it never passes.
double worse(double a, double b)
{
    // a != a holds only for NaN; without this, std::max could drop a NaN share depending on
    // argument order.
    if (a != a || b != b)
        return std::numeric_limits<double>::quiet_NaN();
    return std::max(a, b);
}

DriveTrainCandidate candidateOf(MotorVerdict verdict, std::size_t motorIndex, const MotorRecord& motor,
                                double ratio)
{
    DriveTrainCandidate candidate;
    // The verdict is taken by value so its index can be set; for reducer trains it is the index
    // into the whole catalogue, not into the fitting sublist.
    verdict.catalogueIndex = motorIndex;
    candidate.ratio = ratio;
    candidate.motorPower = motor.power;
    // The motor's own margin, which reducer trains widen later.
    candidate.margin = verdict.margin;
    candidate.verdict = std::move(verdict);
    return candidate;
}

} // namespace

std::string_view reducerCheckName(ReducerCheck check)
{
    switch (check) {
    case ReducerCheck::Rms:
        return "reducerRms";
    case ReducerCheck::Peak:
        return "reducerPeak";
    case ReducerCheck::Speed:
        return "reducerSpeed";
    }
    return {};
}

std::vector<std::string_view> failureNames(const DriveTrainCandidate& candidate)
{
    std::vector<std::string_view> names;
    for (const CycleCheck check : candidate.verdict.failures)
        names.push_back(cycleCheckName(check));
    for (const ReducerCheck check : candidate.reducerFailures)
        names.push_back(reducerCheckName(check));
    return names;
}

SizingInputs withReducer(const SizingInputs& table, const ReducerRecord& reducer)
{
    SizingInputs inputs = table;
    // Example: ratio 5 gives invRN 0.2; a catalogue inertia of 3 becomes 3e-4 kg·m².
    inputs.invRN = 1 / reducer.ratio;
    inputs.JR = reducer.inputInertia * kKgM2PerCatalogueUnit;
    // Efficiencies multiply: a table η of 0.95 with a reducer at 0.9 gives 0.855.
    inputs.eta = table.eta * reducer.efficiency;
    return inputs;
}

DutyCycle tableStrokeCycle(MechanismKind kind, const SizingInputs& table)
{
    // A run that stops on a negative constant-speed time still gives the times the stroke needs.
    SizingResult run;
    computeQuantities(kind, table, run);
    return strokeCycle(table, run);
}

CycleResult<std::vector<DriveTrainCandidate>> driveTrainCandidates(MechanismKind kind, const SizingInputs& table,
                                                                   const DutyCycle& cycle, const MotorList& catalogue,
                                                                   const ReducerList& reducers,
                                                                   const MarginPolicy& policy)
{
    // A plan refused on direct drive ends the call before any motor is judged.
    auto direct = planCycle(kind, table, cycle);
    if (!direct)
        return Failure(std::move(direct).error());
    std::vector<std::vector<DriveTrainCandidate>> perMotor(catalogue.size());
    auto directVerdicts = evaluateMotors(*direct, catalogue, policy);
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        perMotor[i].push_back(candidateOf(std::move(directVerdicts[i]), i, catalogue[i], 1 / table.invRN));

    MotorList fitting;
    std::vector<std::size_t> fittingIndices;
    for (std::size_t r = 0; r < reducers.size(); ++r) {
        const ReducerRecord& reducer = reducers[r];
        // Both lists are reused across reducers; fittingIndices maps each position in fitting back
        // to the catalogue.
        fitting.clear();
        fittingIndices.clear();
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            if (reducerFits(reducer, catalogue[i])) {
                fitting.push_back(catalogue[i]);
                fittingIndices.push_back(i);
            }
        }
        // No plan is made for a reducer no motor fits.
        if (fitting.empty())
            continue;
        auto plan = planCycle(kind, withReducer(table, reducer), cycle);
        // A refusal for any reducer fails the whole call, dropping the candidates already built.
        if (!plan)
            return Failure(std::move(plan).error());
        auto verdicts = evaluateMotors(*plan, fitting, policy);
        for (std::size_t k = 0; k < fitting.size(); ++k) {
            const std::size_t motorIndex = fittingIndices[k];
            auto candidate = candidateOf(std::move(verdicts[k]), motorIndex, catalogue[motorIndex], reducer.ratio);
            const ReducerShares shares = reducerShares(candidate.verdict, reducer);
            candidate.reducerIndex = r;
            candidate.reducerShares = shares;
            candidate.reducerFailures = reducerFailures(shares);
            // The margin becomes the largest of the motor's and the three reducer shares, or NaN
            // if any of them is NaN.
            candidate.margin = worse(candidate.margin, worse(shares.rms, worse(shares.peak, shares.speed)));
            perMotor[motorIndex].push_back(std::move(candidate));
        }
    }

    std::vector<DriveTrainCandidate> candidates;
    // Concatenating the per-motor lists gives catalogue order, direct drive first within each
    // motor.
    for (auto& motorCandidates : perMotor)
        std::move(motorCandidates.begin(), motorCandidates.end(), std::back_inserter(candidates));
    return candidates;
}

} // namespace servosel
