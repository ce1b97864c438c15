#include "appcore/ChartMotorChoice.h"

#include "presentation/CalculationReport.h"

#include <algorithm>

namespace servosel {

int firstStageOfReportRow(MechanismKind kind, const RunState& run, int row)
{
    if (!isMechanism(kind))
        return -1;
    const SizingResult& result = run.results[static_cast<std::size_t>(kindNumber(kind) - 1)];
    // Only a run that completed screens motors, so only its report has candidate lines to point at.
    const CalculationReport report = buildCalculationReport(kind, result, run.firstStageList, run.suggestedList, true);
    // The candidate lines are the only ones a report without candidates lacks, so where the two
    // reports part is the first candidate line, whatever the wording around it.
    const CalculationReport bare = buildCalculationReport(kind, result, {}, run.suggestedList, true);
    const auto parted = std::mismatch(bare.lines.begin(), bare.lines.end(), report.lines.begin());
    const auto first = static_cast<int>(parted.second - report.lines.begin());
    const int count = static_cast<int>(run.firstStageList.size());
    return row >= first && row < first + count ? row - first : -1;
}

int firstStageOfCatalogueRow(const RunState& run, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= run.runCatalogue.size())
        return -1;
    // A first-stage motor's record and its catalogue record hold the same values once the run
    // has written the computed ones back; a record that did not pass keeps the stored ones.
    const MotorRecord& record = run.runCatalogue[static_cast<std::size_t>(row)];
    const auto found = std::find(run.firstStageList.begin(), run.firstStageList.end(), record);
    return found == run.firstStageList.end() ? -1 : static_cast<int>(found - run.firstStageList.begin());
}

} // namespace servosel
