/*
 * Saves, opens and exports the window's files, reporting each failure through the user messages.
 * The file chooser is by default one built on the window and can be swapped with setFileChooser;
 * the recent-projects button is made here without a parent. save checks the cycle before asking
 * where to write, read checks every part before returning a design, readRecent checks that the
 * file exists first, and saveReport builds the report only once a target is chosen. A path enters
 * the recent list only after a successful write or read.
 */
#include "app/main/ProjectFiles.h"

#include "app/main/FileDialogChooser.h"
#include "app/main/PolicySettings.h"
#include "app/main/RecentProjectsButton.h"
#include "appcore/FileTargets.h"
#include "cycle/CycleFile.h"
#include "cycle/ProjectCycle.h"
#include "data/ProjectFile.h"
#include "export/ReportExport.h"
#include "policy/PolicyFile.h"
#include "presentation/CycleErrorText.h"
#include "presentation/FileErrorText.h"
#include "presentation/PolicyErrorText.h"
#include "presentation/ProjectFileText.h"

#include <array>
#include <filesystem>

namespace servosel {

namespace {

// The report's types, by the position of their filter.
std::array<FileFilter, 3> reportFilters()
{
    // The order must match kReportFormats: the chosen filter's index picks the format, so the
    // second filter (index 1) gives Html.
    return {{
        {ProjectFiles::tr("PDF 文件 (*.pdf)").toStdString(), "pdf"},
        {ProjectFiles::tr("HTML 网页 (*.html)").toStdString(), "html"},
        {ProjectFiles::tr("CSV 表格 (*.csv)").toStdString(), "csv"},
    }};
}
constexpr std::array<ExportFormat, 3> kReportFormats{ExportFormat::Pdf, ExportFormat::Html, ExportFormat::Csv};

std::array<FileFilter, 1> projectFilters() { return {{{ProjectFiles::tr("参数文件 (*.json)").toStdString(), "json"}}}; }

} // namespace

ProjectFiles::ProjectFiles(QWidget& window, UserMessages& messages)
    : messages(messages), ownChooser(std::make_unique<FileDialogChooser>(&window)), chooser(ownChooser.get()),
      recent(new RecentProjectsButton)
{
}

ProjectFiles::~ProjectFiles() = default;

void ProjectFiles::save(const ProjectDesign& design, const std::string& caption)
{
    // The policy is always written; the cycle only when it has segments.
    Project project{design.kind, design.parameters};
    project.policy = policyToJson(design.policy);
    const DutyCycle& cycle = design.cycle.cycle;
    if (!cycle.segments.empty()) {
        // A file must open again: a cycle the reader would refuse is not written.
        if (const auto problem = cycleProblem(cycle, design.kind)) {
            messages.showMessage(tr("无法保存项目文件：工作循环有误（%1）")
                                     .arg(QString::fromStdString(cycleErrorText(inProject(*problem))))
                                     .toStdString());
            return;
        }
        project.cycle = cycleToJson(cycle);
    }
    const auto filters = projectFilters();
    const std::optional<ChosenFile> chosen = chooser->saveFile(
        tr("保存参数").toStdString(), tr("%1-参数.json").arg(QString::fromStdString(caption)).toStdString(), filters);
    if (!chosen)
        return;
    const std::string path = fileTarget(*chosen, filters).path;
    const auto saved = saveProjectFile(path, project);
    if (!saved) {
        messages.showMessage(projectSaveErrorText(path, saved.error()));
        return;
    }
    // Noted only after the file is written, so a failed save leaves the list unchanged.
    recent->note(path);
}

std::optional<ProjectDesign> ProjectFiles::open()
{
    if (const std::optional<std::string> path = chooser->openFile(tr("打开参数").toStdString(), projectFilters()))
        return read(*path);
    return std::nullopt;
}

std::optional<ProjectDesign> ProjectFiles::read(const std::string& path)
{
    ProjectReadResult opened = openProjectFile(path);
    if (!opened) {
        messages.showMessage(projectErrorText(opened.error()));
        return std::nullopt;
    }
    // The cycle and policy start empty and are filled only after their part of the file reads
    // correctly.
    ProjectDesign design{opened->kind, std::move(opened->parameters), {}, {}};
    if (opened->cycle) {
        auto read = projectCycle(*opened->cycle, design.kind);
        if (!read) {
            messages.showMessage(tr("项目文件中的工作循环有误：").toStdString() + cycleErrorText(read.error()));
            return std::nullopt;
        }
        design.cycle.cycle = std::move(*read);
    }
    // A project saved before it kept a policy is judged by the one the user has set.
    design.policy = storedPolicy();
    if (opened->policy) {
        auto read = projectPolicy(*opened->policy);
        if (!read) {
            messages.showMessage(tr("项目文件中的裕量设置有误：").toStdString() + policyErrorText(read.error()));
            return std::nullopt;
        }
        design.policy = *read;
    }
    // Reached only when the kind, cycle and policy have all been accepted.
    recent->note(path);
    return design;
}

std::optional<ProjectDesign> ProjectFiles::readRecent(const std::string& path)
{
    // The error_code overload does not throw; when the check fails, exists returns false and the
    // entry is treated as gone.
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(path), error)) {
        recent->forget(path);
        messages.showMessage(recentProjectGoneText(path));
        return std::nullopt;
    }
    return read(path);
}

void ProjectFiles::saveReport(const std::string& caption, const std::string& picture,
                              const std::function<RunReportData()>& report)
{
    const auto filters = reportFilters();
    const std::optional<ChosenFile> chosen = chooser->saveFile(
        tr("导出计算报告").toStdString(), tr("%1-计算报告.pdf").arg(QString::fromStdString(caption)).toStdString(),
        filters);
    if (!chosen)
        return;
    const FileTarget target = fileTarget(*chosen, filters);
    // report() runs only here, after a target is chosen, so cancelling the dialog never builds a
    // report.
    const auto exported = exportReport(report(), kReportFormats[target.filter], target.path, picture);
    if (!exported)
        messages.showMessage(reportExportErrorText(target.path, exported.error()));
}

} // namespace servosel
