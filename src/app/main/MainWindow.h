#pragma once

#include "app/main/CompanionWindows.h"
#include "app/main/ProjectFiles.h"
#include "sizing/CalculationRun.h"
#include "appcore/CycleEditing.h"
#include "appcore/FileChooser.h"
#include "appcore/MotorCatalogues.h"
#include "appcore/ParameterEditing.h"
#include "data/ParameterSet.h"
#include "i18n/Language.h"
#include "policy/MarginPolicy.h"
#include "presentation/RunReport.h"
#include "presentation/UserMessages.h"

#include <QByteArray>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QStackedWidget;

namespace servosel {

class CellEditors;
class KindButton;
class MotionChartsPanel;
class TableContentView;
class WindowPlacement;

// What a window hands on to the window that replaces it in another language: the design as
// "保存" would keep it, whether it was calculated, and where the window was.
struct WindowSession {
    ProjectDesign design;
    bool calculated = false;
    QByteArray geometry;
};

// The main window: the four mechanism kinds, the editable parameter table with the catalogue
// and density views above, the results, report, suggestions and motion curves below, and the
// calculation. It owns every datum of the session and hands the rest to its parts: the files of a
// design and of a run's report (ProjectFiles), the windows it opens (CompanionWindows), its place
// on the desktop (WindowPlacement), the language menu (LanguageButton), the recent projects and
// the motion charts.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `databasePath` is the settings database; pictures are found with locateDataFile below
    // `executableDir`. Every message goes to `messages`.
    MainWindow(std::string databasePath, std::string executableDir, UserMessages& messages,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Selects a kind and resets everything to its defaults.
    void showKind(MechanismKind kind);
    // Brings the parameter table back into the upper list.
    void showParameterTable();
    // The two picture frames: the mechanism's, and the result's beside the count.
    enum class PictureFrame { Mechanism, Result };
    // Shows a picture file in a frame; a file that cannot be read leaves the frame empty.
    void showPicture(const std::string& path, PictureFrame frame);
    // The "计算" button.
    void runCalculation();
    // The "导出", "保存" and "打开" buttons.
    void exportRun();
    void saveProject();
    void openProject();
    // Opens a project file as "打开" does once the file is chosen; false, with the message shown,
    // when the file is refused.
    bool loadProject(const std::string& path);
    // An entry of "最近的项目": opened, or dropped with a message when the file is gone.
    void openRecentProject(const std::string& path);
    // Where the window keeps what outlives the session: its geometry, restored now and stored
    // when it closes, and the recent project files, read now and stored on each change. Without
    // it the window remembers nothing.
    void rememberIn(QSettings& settings);
    // The recent project files, the latest first.
    const std::vector<std::string>& recentProjects() const;
    // The "工作循环" button: the duty-cycle window over the table's set, which stays open beside
    // this one and follows each new calculation.
    void openDutyCycle();
    // The "优化" button: the optimiser's window over the table's set and the session's cycle,
    // which stays open beside this one and follows each new calculation.
    void openOptimiser();
    // Writes a change into the table's set as if the user had typed it (the optimiser's chosen
    // train), shows the table and runs "计算".
    void applyToParameterSet(const std::function<void(MechanismKind, ParameterSet&)>& change);
    // The "裕量设置" button: the margin policy's dialog, window-modal; "确定" applies and stores it.
    void editMarginPolicy();
    // The policy the suggestions' margins and the duty cycle's verdicts are judged by, as if set
    // in the dialog: kept with the user's settings and shown at once.
    void setMarginPolicy(const MarginPolicy& policy);
    const MarginPolicy& marginPolicy() const { return policy; }
    // The "我的电机" button: the editor of the user's own motors, which stays open beside this
    // window; every run uses the motors as the editor leaves them.
    void openUserCatalogue();
    // The user's own motors, which follow the shipped ones in every run and list; none (and the
    // button disabled) until a file is given.
    void setUserCataloguePath(std::string path);
    const std::string& userCatalogue() const { return catalogues.userCataloguePath(); }
    // Replaces the file dialogs of those buttons; the window's own dialogs until then.
    void setFileChooser(FileChooser& chooser) { files.setFileChooser(chooser); }
    // A click on the upper list; row -1 is a click below the last row.
    void onParameterTableClick(int row, int column);
    // Commits an open editor straight into the set; a rejected value text brings the message
    // only when `reportInvalid` is set.
    void commitPendingEdits(bool reportInvalid);

    // What the window holds, for those who drive it.
    const ParameterSet& parameterSet() const { return paramSet; }
    MechanismKind loadedMechanism() const { return loadedKind; }
    // Whether the last kind shown could read its set from the settings database.
    bool parameterSetReadable() const { return setReadable; }
    bool hasResults() const { return resultsValid; }
    // The in-place editors the window keeps track of, null when closed.
    const QLineEdit* trackedValueEdit() const;
    const QComboBox* trackedCellCombo() const;
    const RunState& lastRun() const { return run; }
    // The motor of the motion charts: the one the user picked, else the first suggestion, else
    // the first first-stage motor; none without a valid run that kept a motor.
    std::optional<MotorRecord> chartMotor() const;
    // The duty cycle of the session: kept while the duty-cycle window is closed, saved with the
    // project, filed in the report; empty again when a kind is chosen.
    const CycleSession& dutyCycle() const { return cycleSession; }

    // The session, for a window in another language to take on; open editors are committed.
    WindowSession session();
    // Takes on a session as it was left: its kind, table, cycle, policy and place, calculated
    // again when it was.
    void resumeSession(const WindowSession& session);

signals:
    // The user chose another language in the "语言" menu; the window stays as it is, and whoever
    // opened it puts a window in that language in its place.
    void languageChosen(servosel::Language language);
    // The window closed; whoever opened it decides what follows.
    void closed();

public slots:
    // The inertia calculator's result: written into the JR cell and the set's JR row.
    void replaceJr(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Builds the controls, connects each to what it does, and sets the order of the keys.
    void buildControls();
    // Ctrl+S, Ctrl+O and Ctrl+E for "保存", "打开" and "导出".
    void addFileShortcuts(QPushButton* save, QPushButton* open, QPushButton* exportButton);

    MechanismKind selectedKind() const { return shownKind; }
    // A design saved, opened or handed on from another window: its kind shown with its table,
    // cycle and policy.
    void takeOnDesign(ProjectDesign design);
    JudgedDesign judgedDesign() const { return {selectedKind(), paramSet, cycleSession.cycle, policy}; }

    // The parameter table and its editors.
    void fillParameterTable(MechanismKind kind);
    void fillParameterTable(const ParameterSet& set);
    void startValueEdit(int row, int column);
    void startComboEdit(int row, int column, const EditorChoice& choice);
    // F2: opens the editor of the current cell of the focused list, or ends an open edit.
    void onEditKey();
    void readBackTable();

    // The tab buttons.
    void showCatalogue();
    void showDensityTable();
    void showResultsTable();
    void fillResultsTable();
    void showReport();
    void showSuggestions();
    void showMotionCurves();
    void showLowerList();

    // Picking the chart motor: a suggestion row, a candidate line of the report, a catalogue row.
    void onLowerListClick(int row);
    void onCatalogueClick(int row);
    void chooseChartMotor(const MotorRecord& motor);
    void refreshCharts();

    // Shows the margins anew under the policy in force.
    void showPolicy();

    const SizingResult& resultOfSelectedKind() const;
    // The last run as a filed report shows it.
    RunReportData reportData() const;

    std::string databasePath;
    std::string executableDir;
    UserMessages& messages;
    MotorCatalogues catalogues;
    // runCatalogue, firstStageList, suggestedList and the four SizingResult records.
    RunState run;
    ParameterSet paramSet;
    MechanismKind loadedKind = MechanismKind::None;
    bool setReadable = false;
    TableContentView* upperList = nullptr;
    TableContentView* lowerList = nullptr;
    // The kind whose button was chosen last; the window opens on the ball screw.
    MechanismKind shownKind = MechanismKind::None;
    bool resultsValid = false;
    // The rows of the table as last filled or read back.
    int rowCount = 0;
    // The parameter table's in-place editors.
    std::unique_ptr<CellEditors> editors;
    bool catalogueShown = false;
    bool densityShown = false;

    // What the lower area shows; the motion curves take the place of the list.
    enum class LowerView { Results, Report, Suggestions, Motion };
    LowerView lowerView = LowerView::Results;
    // The set the last run computed, as entered, and what the run gave besides the lists.
    ParameterSet runParameters;
    RunOutcome runOutcome;
    // The user's pick of the chart motor; none until one is picked after the last run.
    std::optional<MotorRecord> pickedChartMotor;
    CycleSession cycleSession;
    // The user's stored policy, or the one of the project opened last.
    MarginPolicy policy;
    ProjectFiles files;
    // The duty-cycle window edits cycleSession, so the windows go first.
    CompanionWindows windows;
    WindowPlacement* placement;

    std::array<KindButton*, kKindCount> kindButtons{};
    QLineEdit* captionEdit = nullptr;
    QLineEdit* countEdit = nullptr;
    QLabel* mechanismPicture = nullptr;
    QLabel* resultPicture = nullptr;
    QPushButton* userMotorsButton = nullptr;
    QStackedWidget* lowerArea = nullptr;
    MotionChartsPanel* motionPage = nullptr;
};

} // namespace servosel
