#pragma once

#include "appcore/CycleEditing.h"
#include "appcore/FileChooser.h"
#include "data/ParameterSet.h"
#include "policy/MarginPolicy.h"
#include "presentation/RunReport.h"
#include "presentation/UserMessages.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace servosel {

class RecentProjectsButton;

// A design as the window holds it and a project file keeps it: the kind, the table's set, the
// session's duty cycle and the margin policy.
struct ProjectDesign {
    MechanismKind kind = MechanismKind::None;
    ParameterSet parameters;
    CycleSession cycle;
    MarginPolicy policy;
};

// The window's files: the design as a project ("保存", "打开", "最近的项目") and the report of a
// run ("导出"), each asked for through the file chooser and written or read whole. Nothing is
// written unless the user asks; a refused file changes nothing and is told through the messages.
// A project saved or opened goes first among the recent ones.
class ProjectFiles {
    Q_DECLARE_TR_FUNCTIONS(ProjectFiles)
public:
    // Asks through the platform's file dialogs over `window` until another chooser is given.
    ProjectFiles(QWidget& window, UserMessages& messages);
    ~ProjectFiles();

    void setFileChooser(FileChooser& given) { chooser = &given; }
    FileChooser& fileChooser() const { return *chooser; }
    // "最近的项目", for the window to place and to keep in its settings.
    RecentProjectsButton& recentButton() const { return *recent; }

    // "保存": asks where, proposing a name after `caption`, and writes the design.
    void save(const ProjectDesign& design, const std::string& caption);
    // "打开": asks which file and reads it; none when the user cancels or the file is refused.
    std::optional<ProjectDesign> open();
    // Reads a project file as "打开" does once the file is chosen.
    std::optional<ProjectDesign> read(const std::string& path);
    // An entry of "最近的项目": read, or dropped with a message when the file is gone.
    std::optional<ProjectDesign> readRecent(const std::string& path);
    // "导出": asks where and in which type, proposing a name after `caption`, and files the report
    // that `report` gives, with the mechanism's picture.
    void saveReport(const std::string& caption, const std::string& picture,
                    const std::function<RunReportData()>& report);

private:
    UserMessages& messages;
    std::unique_ptr<FileChooser> ownChooser;
    FileChooser* chooser;
    // Owned by the window once placed in it.
    RecentProjectsButton* recent;
};

} // namespace servosel
