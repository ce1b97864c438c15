// The window's files: the report of a run ("导出") and the parameter set of a kind with the
// session's duty cycle ("保存", "打开", "最近的项目"). Nothing is written unless the user asks; a
// failure leaves everything as it was.
#include "app/MainWindow.h"

#include "app/FileTargets.h"
#include "app/KindButton.h"
#include "cycle/CycleFile.h"
#include "cycle/ProjectCycle.h"
#include "data/ProjectFile.h"
#include "data/SettingsDatabase.h"
#include "views/CycleErrorText.h"
#include "views/CycleSection.h"
#include "views/export/ReportExport.h"
#include "views/FileErrorText.h"
#include "views/ProjectFileText.h"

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

RunReportData MainWindow::reportData() const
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

void MainWindow::exportRun()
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
    const std::string picture = locateDataFile(kindPicture(selectedKind()), executableDir);
    const auto exported = exportReport(reportData(), kReportFormats[target.filter], target.path, picture);
    if (!exported)
        messages.showMessage(reportExportErrorText(target.path, exported.error()));
}

void MainWindow::saveProject()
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
    const std::string path = fileTarget(*chosen, kProjectFilters).path;
    const auto saved = saveProjectFile(path, project);
    if (!saved) {
        messages.showMessage(projectSaveErrorText(path, saved.error()));
        return;
    }
    noteRecentProject(path);
}

void MainWindow::openProject()
{
    if (const std::optional<std::string> path = fileChooser->openFile("打开参数", kProjectFilters))
        loadProject(*path);
}

bool MainWindow::loadProject(const std::string& path)
{
    ProjectReadResult opened = openProjectFile(path);
    if (!opened) {
        messages.showMessage(projectErrorText(opened.error()));
        return false;
    }
    const MechanismKind kind = opened->kind;
    // The cycle is read before anything changes, so that a file it spoils changes nothing.
    DutyCycle cycle;
    if (opened->cycle) {
        auto read = projectCycle(*opened->cycle, kind);
        if (!read) {
            messages.showMessage("项目文件中的工作循环有误：" + cycleErrorText(read.error()));
            return false;
        }
        cycle = std::move(*read);
    }
    kindButtons[static_cast<std::size_t>(kindNumber(kind) - 1)]->markChecked();
    showKind(kind);
    paramSet = std::move(opened->parameters);
    loadedKind = kind;
    fillParameterTable(paramSet);
    cycleSession.cycle = std::move(cycle);
    followInCycleWindow();
    noteRecentProject(path);
    return true;
}

} // namespace servosel
