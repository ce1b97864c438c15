#pragma once

#include "appcore/CycleEditing.h"
#include "data/DriveCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "policy/MarginPolicy.h"
#include "presentation/CycleSection.h"
#include "presentation/EditedCycleSection.h"

#include <QDialog>

#include <string_view>
#include <vector>

class QChartView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTableView;

namespace servosel {

class CycleSegmentModel;
class TableContentView;

// The duty-cycle window: the segments of the session's cycle, edited in place, the axis they run
// on, every motor's verdict over the cycle (the passing ones first), the speed and torque of the
// motor picked among them, its torque over speed at the supply with the cycle's operating points
// and its winding's temperature from cold, the calculation written out, and a line of the
// cycle's figures. It edits the main window's session,
// so that the cycle outlives the window, and lays the cycle out on the parameter set the main
// window gives it, which the keys a segment leaves empty follow. A fault shows in its status
// line, never in a box.
class DutyCycleDialog : public QDialog {
    Q_OBJECT
public:
    explicit DutyCycleDialog(CycleSession& session, QWidget* parent = nullptr);
    ~DutyCycleDialog() override;

    // Lays the session's cycle out on `set` of `kind` against `catalogue` under `policy`, with
    // the braking resistors of `drives`, and shows everything anew, the segment list and the axis
    // as the session now holds them.
    void follow(MechanismKind kind, const ParameterSet& set, MotorList catalogue, DriveList drives,
                const MarginPolicy& policy);

    // What the window shows, for those who drive it.
    const CycleSection& shownSection() const { return section; }
    // The verdicts in the order of the verdict list.
    const std::vector<MotorVerdict>& listedVerdicts() const { return verdicts; }

private:
    void buildControls();
    void connectControls();

    // The buttons of the segment list.
    void addSegment(bool move, bool atCurrentRow);
    void removeSegment();
    void moveSegment(int offset);
    void updateSegmentButtons();
    int currentSegment() const;

    void showAxis();
    void commitAxisValue(QLineEdit& edit, std::string_view key);

    // Lays the cycle out again after any change and shows the verdicts, the chart and the figures;
    // after an edit of one segment only what it changed is worked again.
    void evaluate(std::optional<std::size_t> editedSegment = std::nullopt);
    void showVerdicts();
    // Draws the chart and the figures of the chart's motor now; an edit leaves them for the next
    // turn of the event loop, so that the verdicts show first and a burst of edits draws once.
    void showChartMotor();
    // Fills the chart tab in view, if what it shows is out of date: a long cycle's path, winding
    // and written-out calculation cost more than an edit may, and most edits look at one tab.
    void fillShownTab();
    void onVerdictRow(int row);
    void showStatus(const QString& text, bool fault);

    CycleSession& session;
    MechanismKind kind = MechanismKind::None;
    ParameterSet set;
    MotorList catalogue;
    DriveList drives;
    MarginPolicy policy;
    EditedCycleSection sectionWork;
    CycleSection section;
    std::vector<MotorVerdict> verdicts;
    // Set while the verdict list is filled, whose selection then is the window's own doing.
    bool fillingVerdicts = false;

    CycleSegmentModel* segments = nullptr;
    QTableView* segmentTable = nullptr;
    QPushButton* addMoveButton = nullptr;
    QPushButton* addDwellButton = nullptr;
    QPushButton* insertMoveButton = nullptr;
    QPushButton* insertDwellButton = nullptr;
    QPushButton* removeSegmentButton = nullptr;
    QPushButton* moveUpButton = nullptr;
    QPushButton* moveDownButton = nullptr;
    QLineEdit* angleEdit = nullptr;
    QLineEdit* counterweightEdit = nullptr;
    QCheckBox* brakeCheck = nullptr;
    QChartView* chartView = nullptr;
    QChartView* torqueSpeedView = nullptr;
    QChartView* windingView = nullptr;
    QPlainTextEdit* reportView = nullptr;
    QTabWidget* chartTabs = nullptr;
    // The tabs of chartTabs that still show an earlier cycle or motor, by their index.
    std::vector<bool> staleTabs;
    TableContentView* verdictList = nullptr;
    QLabel* summaryLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* closeButton = nullptr;
    QTimer* chartTimer = nullptr;
};

} // namespace servosel
