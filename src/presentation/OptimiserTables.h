#pragma once

#include "data/ReducerCatalogue.h"
#include "optimiser/DriveTrains.h"
#include "optimiser/RatioScan.h"
#include "presentation/NumberFormat.h"
#include "presentation/TableContent.h"

#include <string>
#include <vector>

namespace servosel {

// The reducer's model of a candidate, "直连" for direct drive.
std::string reducerText(const DriveTrainCandidate& candidate, const ReducerList& reducers);

// One row per candidate: models, reducer and ratio, the motor's figures and the reducer's
// shares ("-" with direct drive), the motor-and-drive columns (MachineColumns.h), the margin and the verdict ("通过" or the failed checks). Each
// figure of a limit is toned by its share of the limit (shareTone), a failed verdict Over.
TableContent optimiserCandidateTable(const std::vector<DriveTrainCandidate>& candidates,
                                     const ReducerList& reducers, NumberFormat number);

// One row per scanned ratio: the ratio, every share of the motor's limits and the margin.
TableContent ratioScanTable(const RatioScan& scan, NumberFormat number);

} // namespace servosel
