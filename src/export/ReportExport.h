#pragma once

#include "data/FileError.h"
#include "data/Result.h"
#include "presentation/RunReport.h"

#include <string>

namespace servosel {

enum class ExportFormat { Pdf, Html, Csv };

// Writes the report of a run to `path`, whole or not at all: the mechanism picture (read
// from `mechanismPicturePath`, left out when unreadable), the parameter table as entered,
// the results table, the calculation report, the suggestions with their margins and the two
// charts, and with a duty cycle its section with its chart; CSV holds the results and the
// suggestions, and the cycle's segments and verdicts. The report is drawn in memory and written
// with writeFileAtomically. Needs a QGuiApplication for PDF and HTML.
// The bytes of that file, for a caller that puts them elsewhere (standard output).
std::string reportFileBytes(const RunReportData& data, ExportFormat format, const std::string& mechanismPicturePath);

Result<void, FileError> exportReport(const RunReportData& data, ExportFormat format, const std::string& path,
                                     const std::string& mechanismPicturePath);

} // namespace servosel
