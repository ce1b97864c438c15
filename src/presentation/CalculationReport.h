#pragma once

#include "data/MotorCatalogue.h"
#include "sizing/SizingTypes.h"

#include <string>
#include <vector>

namespace servosel {

// The calculation process report: the header is the title of the list's single column
// (888 pixels wide), each line one row.
struct CalculationReport {
    std::string header;
    std::vector<std::string> lines;

    bool operator==(const CalculationReport&) const = default;
};

inline constexpr int kReportColumnWidth = 888;

// Empty report for None. A run that did not complete stopped on a negative constant-speed time:
// its report ends where it stopped, with the lines up to tE and then the message saying why.
CalculationReport buildCalculationReport(MechanismKind kind, const SizingResult& result, const MotorList& firstStage,
                                         const MotorList& suggested, bool completed);

} // namespace servosel
