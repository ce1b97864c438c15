// The window's files: the report of a run ("导出") and the parameter set of a kind with the
// session's duty cycle ("保存", "打开"). Nothing is written unless the user asks; a failure
// leaves everything as it was.
#include "CServoSelDlg.h"

#include "CycleFile.h"
#include "CycleSection.h"
#include "FileTargets.h"
#include "KindButton.h"
#include "ProjectCycle.h"
#include "ProjectFile.h"
#include "ReportExport.h"
#include "SettingsDatabase.h"

#include <array>

namespace servosel {

namespace {

// The report's types, by the position of their filter.
const std::array<FileFilter, 3> kReportFilters{{
    {"PDF 文件 (*.pdf)", "pdf"},
    {"HTML 网页 (*.html)", "html"},
    {"CSV 表格 (*.csv)", "csv"},
}};
constexpr std::array<ExportFormat, 3> kReportFormats{ExportFormat::Pdf, ExportFormat::Html, ExportFormat::Csv};

const std::array<FileFilter, 1> kProjectFilters{{{"参数文件 (*.json)", "json"}}};

} // namespace

RunReportData CServoSelDlg::reportData() const
{
    RunReportData data = runReportData(selectedKind(), runParameters, runOutcome, run);
    if (const std::optional<MotorRecord> motor = chartMotor())
        data.chartMotor = *motor;
    if (!cycleSession.cycle.segments.empty()) {
        data.cycle = cycleSection(selectedKind(), runParameters, cycleSession.cycle, cycleCatalogue(),
                                  cycleSession.pickedMotor);
    }
    return data;
}

void CServoSelDlg::exportRun()
{
    if (!resultsValid) {
        messages.showMessage(kNothingToExportMessage);
        return;
    }
    const std::optional<ChosenFile> chosen =
        fileChooser->saveFile("导出计算报告", kindCaption + "-计算报告.pdf", kReportFilters);
    if (!chosen)
        return;
    const FileTarget target = fileTarget(*chosen, kReportFilters);
    std::string error;
    const std::string picture = locateDataFile(kindPicture(selectedKind()), executableDir);
    if (!exportReport(reportData(), kReportFormats[target.filter], target.path, picture, error))
        messages.showMessage(error);
}

void CServoSelDlg::saveProject()
{
    // What an open editor holds belongs to the set, as when the catalogue is shown.
    commitPendingEdits(true);
    Project project{selectedKind(), paramSet};
    if (!cycleSession.cycle.segments.empty()) {
        // A file must open again: a cycle the reader would refuse is not written.
        if (const auto problem = cycleProblem(cycleSession.cycle, selectedKind())) {
            messages.showMessage("无法保存项目文件：工作循环有误（" + cycleErrorText(inProject(*problem)) + "）");
            return;
        }
        project.cycle = cycleToJson(cycleSession.cycle);
    }
    const std::optional<ChosenFile> chosen =
        fileChooser->saveFile("保存参数", kindCaption + "-参数.json", kProjectFilters);
    if (!chosen)
        return;
    std::string error;
    if (!saveProjectFile(fileTarget(*chosen, kProjectFilters).path, project, error))
        messages.showMessage(error);
}

void CServoSelDlg::openProject()
{
    const std::optional<std::string> path = fileChooser->openFile("打开参数", kProjectFilters);
    if (!path)
        return;
    ProjectReadResult opened = openProjectFile(*path);
    if (!opened.project) {
        messages.showMessage(opened.error);
        return;
    }
    const MechanismKind kind = opened.project->kind;
    // The cycle is read before anything changes, so that a file it spoils changes nothing.
    DutyCycle cycle;
    if (opened.project->cycle) {
        auto read = projectCycle(*opened.project->cycle, kind);
        if (!read) {
            messages.showMessage("项目文件中的工作循环有误：" + cycleErrorText(read.error));
            return;
        }
        cycle = std::move(*read.value);
    }
    kindButtons[static_cast<std::size_t>(kindNumber(kind) - 1)]->markChecked();
    showKind(kind);
    paramSet = std::move(opened.project->parameters);
    loadedKind = kind;
    fillParameterTable(paramSet);
    cycleSession.cycle = std::move(cycle);
    followInCycleWindow();
}

} // namespace servosel
