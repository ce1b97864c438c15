#pragma once

#include "presentation/CalculationReport.h"
#include "cycle/BrakingResistor.h"
#include "motordrive/MachineChecks.h"
#include "data/DriveCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "sizing/CalculationRun.h"
#include "sizing/SizingTypes.h"
#include "presentation/CycleSection.h"
#include "presentation/TableContent.h"

#include <string>

namespace servosel {

// Everything a filed report of one run shows.
struct RunReportData {
    MechanismKind kind = MechanismKind::None;
    ParameterSet parameters;
    SizingInputs inputs;
    SizingResult result;
    MotorList firstStage;
    MotorList suggested;
    // The braking resistor of each suggested motor over the stroke, in its order.
    std::vector<std::optional<MachineShares>> suggestedMachines; // over the single stroke
    std::vector<std::optional<BrakingResistor>> suggestedResistors;
    bool completed = true;
    RunStop stop; // why the run stopped when it did not complete
    std::string countText;
    // The motor of the charts; empty model when there is none.
    MotorRecord chartMotor;
    // The session's duty cycle on this run; none: the report has no duty-cycle section.
    std::optional<CycleSection> cycle;
    // The limits the suggestions' margins are marked against.
    MarginPolicy policy;
};

// The motor whose curves a run shows first: the first suggestion, else the first first-stage
// motor, else a record with an empty model.
MotorRecord defaultChartMotor(const MotorList& firstStage, const MotorList& suggested);

// The report of the last run of `kind`, as the window keeps it, with the default chart motor,
// the braking resistors of the drives in `drives` and the margins marked against `policy`.
RunReportData runReportData(MechanismKind kind, const ParameterSet& parameters, const RunOutcome& outcome,
                            const RunState& state, const DriveList& drives,
                            const MarginPolicy& policy);

// The tables and lines of the report, as the window shows them.
TableContent reportParameterTable(const RunReportData& data);
TableContent reportResultsTable(const RunReportData& data);
CalculationReport reportLines(const RunReportData& data);
TableContent reportSuggestions(const RunReportData& data); // with margins
// The duty cycle's segments and its verdicts, the passing motors first; empty tables without a
// cycle that could be laid out on the run.
TableContent reportCycleSegments(const RunReportData& data);
TableContent reportCycleVerdicts(const RunReportData& data);

// Pictures embedded in the HTML report, as PNG bytes; an empty one is left out.
struct ReportImages {
    std::string mechanismPng;
    std::string motionChartPng;
    std::string torqueSpeedChartPng;
    // None without a duty cycle; the winding's none either for a motor without thermal constants.
    std::string cycleChartPng = {};
    std::string cycleTorqueSpeedChartPng = {};
    std::string windingChartPng = {};
};

// The report's title as the user reads it, the heading of its page and of a filed copy.
std::string reportTitle();

// A self-contained HTML page (UTF-8, pictures as data URIs).
std::string reportHtml(const RunReportData& data, const ReportImages& images);

// The results table, a blank line, then the suggestions with margins; with a duty cycle, a blank
// line and its segments, a blank line and its verdicts (or its fault). RFC 4180 quoting, UTF-8.
std::string reportCsv(const RunReportData& data);

} // namespace servosel
