#pragma once

#include "appcore/CycleEditing.h"
#include "appcore/FileChooser.h"
#include "appcore/MotorCatalogues.h"
#include "data/ParameterSet.h"
#include "data/ReducerCatalogue.h"
#include "policy/MarginPolicy.h"
#include "presentation/UserMessages.h"

#include <QObject>

#include <memory>
#include <string>

class QWidget;

namespace servosel {

class DutyCycleDialog;
class OptimiserDialog;
class UserCatalogueDialog;

// What the windows beside the main window judge: the table's kind and set, the session's duty
// cycle and the margin policy.
struct JudgedDesign {
    MechanismKind kind;
    const ParameterSet& parameters;
    const DutyCycle& cycle;
    const MarginPolicy& policy;
};

// The windows the main window opens. Beside it, each built when first opened and left open while
// the user works on: the duty cycle ("工作循环"), the optimiser ("优化") and the user's own motors
// ("我的电机"). Over it: the margin policy ("裕量设置", window-modal) and the inertia calculator
// ("惯量计算", modal). The windows beside it follow the design they are told of.
class CompanionWindows : public QObject {
    Q_OBJECT
public:
    // The windows are children of `owner` and read the motors of `catalogues` as they now are.
    CompanionWindows(QWidget& owner, const MotorCatalogues& catalogues, std::string databasePath,
                     std::string executableDir, UserMessages& messages);
    ~CompanionWindows() override;

    // "工作循环": the window over `session`, which it edits, shown on `design`.
    void openDutyCycle(CycleSession& session, const JudgedDesign& design);
    // "优化": the window shown, judging `design`.
    void openOptimiser(const JudgedDesign& design);
    // A new design: the duty-cycle window takes it up once built, shown or not, and the optimiser
    // while shown.
    void follow(const JudgedDesign& design);
    // A new calculation: only the windows shown take it up; a hidden duty-cycle window does when
    // it is opened again.
    void followShown(const JudgedDesign& design);
    // The optimiser alone, while shown.
    void followInOptimiser(const JudgedDesign& design);

    // "我的电机": the editor of the user's own motors, which asks for files through `chooser`;
    // nothing without a user's file.
    void openUserCatalogue(FileChooser& chooser);
    // The user's file changed: an editor of the previous one goes.
    void forgetUserCatalogue();

    // "裕量设置", starting from `policy`; "确定" gives policyChosen.
    void editMarginPolicy(const MarginPolicy& policy);
    // "惯量计算"; its "替换JR值" gives jrCalculated before the calculator goes on.
    void openInertiaCalculator();

signals:
    // The optimiser's buttons: judge again, or write a train into the table.
    void optimiserRefreshRequested();
    void reducerChosen(const servosel::ReducerRecord& reducer);
    void ratioChosen(double ratio);
    // The user's motors changed in their editor.
    void userCatalogueChanged();
    void policyChosen(const servosel::MarginPolicy& policy);
    void jrCalculated(double value);

private:
    void followInCycleWindow(const JudgedDesign& design);

    QWidget& owner;
    const MotorCatalogues& catalogues;
    std::string databasePath;
    std::string executableDir;
    UserMessages& messages;
    std::unique_ptr<DutyCycleDialog> cycleWindow;
    std::unique_ptr<UserCatalogueDialog> userCatalogueWindow;
    std::unique_ptr<OptimiserDialog> optimiserWindow;
};

} // namespace servosel
