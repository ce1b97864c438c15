/*
 * Orders drive-train candidates: passing ones first, ranked by the chosen objective, then failing
 * ones by margin, with stable_sort keeping the candidates' incoming order among ties. bestPerMotor
 * then keeps the first candidate of each motor in that order. objectiveName and objectiveNamed map
 * objectives to their names and back.
 */
#include "optimiser/Ranking.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace servosel {

namespace {

// Orders numbers with anything that is not a number last, so that a broken figure never ranks
// a candidate ahead of a sound one.
bool before(double a, double b)
{
    // before(NaN, x) is false and before(x, NaN) true, so NaN sorts last and two NaNs count as
    // equal.
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

// Whether a ranks strictly ahead of b by the objective among feasible candidates.
bool aheadBy(OptimiserObjective objective, double inertiaTarget, const DriveTrainCandidate& a,
             const DriveTrainCandidate& b)
{
    switch (objective) {
    case OptimiserObjective::Power:
        // Lower catalogue power first; at equal power, the lower RMS share ranks ahead.
        if (a.motorPower != b.motorPower)
            return before(a.motorPower, b.motorPower);
        return before(a.verdict.shares.rms, b.verdict.shares.rms);
    case OptimiserObjective::Margin:
        return before(a.margin, b.margin);
    case OptimiserObjective::Inertia:
        // Nearest to the target first: with target 3, ratios 2.5 and 4 are 0.5 and 1 away, so 2.5
        // ranks ahead.
        return before(std::fabs(a.verdict.inertiaRatio - inertiaTarget),
                      std::fabs(b.verdict.inertiaRatio - inertiaTarget));
    }
    return false;
}

} // namespace

std::string_view objectiveName(OptimiserObjective objective)
{
    switch (objective) {
    case OptimiserObjective::Power:
        return "power";
    case OptimiserObjective::Margin:
        return "margin";
    case OptimiserObjective::Inertia:
        return "inertia";
    }
    return {};
}

std::optional<OptimiserObjective> objectiveNamed(std::string_view name)
{
    // A linear search over the three names; an unknown name gives nullopt.
    for (auto objective : {OptimiserObjective::Power, OptimiserObjective::Margin, OptimiserObjective::Inertia}) {
        if (objectiveName(objective) == name)
            return objective;
    }
    return std::nullopt;
}

std::vector<DriveTrainCandidate> rankCandidates(std::vector<DriveTrainCandidate> candidates,
                                                OptimiserObjective objective, double inertiaTarget)
{
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const DriveTrainCandidate& a, const DriveTrainCandidate& b) {
                         // When exactly one passes, returning a.passes() puts the passing one
                         // first.
                         if (a.passes() != b.passes())
                             return a.passes();
                         if (a.passes())
                             return aheadBy(objective, inertiaTarget, a, b);
                         // Among failing candidates, the smaller margin, nearer to passing, ranks
                         // ahead.
                         return before(a.margin, b.margin);
                     });
    return candidates;
}

std::vector<DriveTrainCandidate> bestPerMotor(const std::vector<DriveTrainCandidate>& ranked)
{
    std::vector<DriveTrainCandidate> best;
    std::set<std::size_t> seen;
    for (const DriveTrainCandidate& candidate : ranked) {
        // insert reports true only the first time a motor's index is seen; as the input is ranked,
        // that first candidate is the motor's best.
        if (seen.insert(candidate.verdict.catalogueIndex).second)
            best.push_back(candidate);
    }
    return best;
}

} // namespace servosel
