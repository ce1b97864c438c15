// The window's files: the report of a run ("导出") and the parameter set of a kind with the
// session's duty cycle ("保存", "打开", "最近的项目"). Nothing is written unless the user asks; a
// failure leaves everything as it was.
#include "app/main/MainWindow.h"

#include "app/main/RecentProjectsButton.h"
#include "appcore/FileTargets.h"
#include "app/main/KindButton.h"
#include "app/main/PolicySettings.h"
#include "cycle/CycleFile.h"
#include "cycle/ProjectCycle.h"
#include "data/ProjectFile.h"
#include "data/SettingsDatabase.h"
#include "i18n/Translate.h"
#include "policy/PolicyFile.h"
#include "presentation/CycleErrorText.h"
#include "presentation/CycleSection.h"
#include "export/ReportExport.h"
#include "presentation/FileErrorText.h"
#include "presentation/PolicyErrorText.h"
#include "presentation/ProjectFileText.h"

#include <array>

namespace servosel {

namespace {

// The report's types, by the position of their filter.
std::array<FileFilter, 3> reportFilters()
{
    return {{
        {MainWindow::tr("PDF 文件 (*.pdf)").toStdString(), "pdf"},
        {MainWindow::tr("HTML 网页 (*.html)").toStdString(), "html"},
        {MainWindow::tr("CSV 表格 (*.csv)").toStdString(), "csv"},
    }};
}
constexpr std::array<ExportFormat, 3> kReportFormats{ExportFormat::Pdf, ExportFormat::Html, ExportFormat::Csv};

std::array<FileFilter, 1> projectFilters() { return {{{MainWindow::tr("参数文件 (*.json)").toStdString(), "json"}}}; }

} // namespace

RunReportData MainWindow::reportData() const
{
    const DriveList drives = catalogues.drives();
    RunReportData data = runReportData(selectedKind(), runParameters, runOutcome, run, drives, policy);
    if (const std::optional<MotorRecord> motor = chartMotor())
        data.chartMotor = *motor;
    if (!cycleSession.cycle.segments.empty()) {
        data.cycle = cycleSection(selectedKind(), runParameters, cycleSession.cycle, catalogues.cycleMotors(), drives, policy,
                                  cycleSession.pickedMotor);
    }
    return data;
}

void MainWindow::exportRun()
{
    if (!resultsValid) {
        messages.showMessage(translate("FileTargets", std::string(kNothingToExportMessage).c_str()));
        return;
    }
    const auto filters = reportFilters();
    const std::optional<ChosenFile> chosen = fileChooser->saveFile(
        tr("导出计算报告").toStdString(), tr("%1-计算报告.pdf").arg(QString::fromStdString(kindCaption)).toStdString(),
        filters);
    if (!chosen)
        return;
    const FileTarget target = fileTarget(*chosen, filters);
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
    project.policy = policyToJson(policy);
    if (!cycleSession.cycle.segments.empty()) {
        // A file must open again: a cycle the reader would refuse is not written.
        if (const auto problem = cycleProblem(cycleSession.cycle, selectedKind())) {
            messages.showMessage(tr("无法保存项目文件：工作循环有误（%1）")
                                     .arg(QString::fromStdString(cycleErrorText(inProject(*problem))))
                                     .toStdString());
            return;
        }
        project.cycle = cycleToJson(cycleSession.cycle);
    }
    const auto filters = projectFilters();
    const std::optional<ChosenFile> chosen = fileChooser->saveFile(
        tr("保存参数").toStdString(), tr("%1-参数.json").arg(QString::fromStdString(kindCaption)).toStdString(), filters);
    if (!chosen)
        return;
    const std::string path = fileTarget(*chosen, filters).path;
    const auto saved = saveProjectFile(path, project);
    if (!saved) {
        messages.showMessage(projectSaveErrorText(path, saved.error()));
        return;
    }
    recentButton->note(path);
}

void MainWindow::openProject()
{
    if (const std::optional<std::string> path = fileChooser->openFile(tr("打开参数").toStdString(), projectFilters()))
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
            messages.showMessage(tr("项目文件中的工作循环有误：").toStdString() + cycleErrorText(read.error()));
            return false;
        }
        cycle = std::move(*read);
    }
    // A project saved before it kept a policy is judged by the one the user has set.
    MarginPolicy openedPolicy = storedPolicy();
    if (opened->policy) {
        auto read = projectPolicy(*opened->policy);
        if (!read) {
            messages.showMessage(tr("项目文件中的裕量设置有误：").toStdString() + policyErrorText(read.error()));
            return false;
        }
        openedPolicy = *read;
    }
    kindButtons[static_cast<std::size_t>(kindNumber(kind) - 1)]->markChecked();
    showKind(kind);
    paramSet = std::move(opened->parameters);
    loadedKind = kind;
    fillParameterTable(paramSet);
    cycleSession.cycle = std::move(cycle);
    policy = openedPolicy;
    showPolicy();
    recentButton->note(path);
    return true;
}

} // namespace servosel
