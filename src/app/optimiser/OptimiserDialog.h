#pragma once

#include "cycle/DutyCycle.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "data/ReducerCatalogue.h"
#include "data/Result.h"
#include "data/SettingsDatabase.h"
#include "data/SizingInputs.h"
#include "optimiser/DriveTrains.h"
#include "optimiser/Ranking.h"
#include "optimiser/RatioScan.h"
#include "policy/MarginPolicy.h"

#include <QDialog>

#include <optional>
#include <vector>

class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace servosel {

class TableContentView;

// The optimiser's window: every motor with direct drive and with each reducer that fits it,
// judged over the session's duty cycle (the table's single stroke when there is none) and ranked
// by the objective the user picks; and one motor's scan of ratios with the ratio to order. It
// works on what the main window gives it and hands a chosen train back through its signals; the
// main window writes it into its table and calculates. A fault shows in its status line.
class OptimiserDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptimiserDialog(QWidget* parent = nullptr);

    // Judges every train anew on `set` of `kind` over `cycle` (the table's stroke when it has no
    // segment) against `catalogue` and `reducers` under `policy`, and shows the ranking. A reducer
    // table that could not be read leaves the ranking empty and says why; the scan still works.
    void follow(MechanismKind kind, const ParameterSet& set, MotorList catalogue,
                Result<ReducerList, DatabaseError> reducers, const MarginPolicy& policy, const DutyCycle& cycle);

    // What the window shows, for those who drive it.
    const std::vector<DriveTrainCandidate>& listedCandidates() const { return listed; }
    const ReducerList& reducerList() const { return reducers; }
    const std::optional<RatioScan>& shownScan() const { return scan; }

signals:
    // "计算": the window wants the main window's current table, cycle and policy (follow).
    void refreshRequested();
    // "应用" on a row with a reducer: its ratio and inertia belong in the table.
    void reducerChosen(const servosel::ReducerRecord& reducer);
    // "应用减速比": the scan's best ratio belongs in the table's RN.
    void ratioChosen(double ratio);

private:
    void buildControls();
    void connectControls();

    // Ranks the judged trains by the chosen objective and lists them, all or each motor's best.
    void showRanking();
    void onObjectiveChanged();
    void onCandidateRow(int row);
    void applySelectedTrain();
    void fillScanMotors();
    void runScan();
    void showScan(const std::string& motorModel);
    void clearScan();
    void showStatus(const QString& text, bool fault);

    MechanismKind kind = MechanismKind::None;
    SizingInputs inputs;
    DutyCycle cycle;
    MotorList catalogue;
    ReducerList reducers;
    MarginPolicy policy;
    std::vector<DriveTrainCandidate> judged;
    std::vector<DriveTrainCandidate> listed;
    std::optional<RatioScan> scan;
    // What is wrong with the inputs of the ranking, shown again with each ranking; empty when none.
    QString rankingFault;

    QComboBox* objectiveCombo = nullptr;
    QLineEdit* inertiaTargetEdit = nullptr;
    QCheckBox* bestPerMotorCheck = nullptr;
    QPushButton* computeButton = nullptr;
    TableContentView* candidateList = nullptr;
    QPushButton* applyButton = nullptr;
    QComboBox* scanMotorCombo = nullptr;
    QLineEdit* ratioFromEdit = nullptr;
    QLineEdit* ratioToEdit = nullptr;
    QPushButton* scanButton = nullptr;
    QPushButton* applyRatioButton = nullptr;
    QChartView* scanChartView = nullptr;
    QLabel* scanLabel = nullptr;
    QLabel* sourceLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* closeButton = nullptr;
};

} // namespace servosel
