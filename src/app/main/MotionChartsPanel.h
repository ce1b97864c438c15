#pragma once

#include "data/MotorCatalogue.h"
#include "policy/MarginPolicy.h"
#include "sizing/CalculationRun.h"

#include <QWidget>

#include <optional>

class QChartView;

namespace servosel {

// The motion charts that take the lower list's place: the motion curves and the torque-speed
// chart (the envelope on its drive at the policy's supply, the stroke's operating points) of one
// motor over a run's result. The charts are built when first shown, so that they
// cost the window's start nothing.
class MotionChartsPanel : public QWidget {
    Q_OBJECT
public:
    // `spacing` is the gap between the two charts.
    MotionChartsPanel(int spacing, QWidget* parent = nullptr);

    // The charts of `motor` over `result` computed from `inputs` on the mechanism of `kind`,
    // under `policy`; blank without a motor.
    void showMotor(const std::optional<MotorRecord>& motor, MechanismKind kind, const SizingResult& result,
                   const SizingInputs& inputs, const MarginPolicy& policy);

private:
    void buildChartViews();

    QChartView* motionChartView = nullptr;
    QChartView* torqueSpeedChartView = nullptr;
};

} // namespace servosel
