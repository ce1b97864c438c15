/*
 * Shows a motor's motion curves and torque-speed chart side by side over a run's result. The
 * constructor only sets up an empty horizontal layout; the first call to showMotor creates both
 * chart views and adds them with equal stretch. Without a motor both views get blank charts; with
 * one, each view gets a chart described from its curves and titled with the motor's model, the
 * torque-speed one drawn under the given policy.
 */
#include "app/main/MotionChartsPanel.h"

#include "app/common/RunCharts.h"
#include "presentation/ChartDescription.h"
#include "presentation/CycleMachineCurves.h"
#include "presentation/MotionCurves.h"

#include <QBoxLayout>
#include <QChartView>

namespace servosel {

namespace {

// Each view starts on a blank chart with antialiasing on, so a view shown before any motor draws
// cleanly.
QChartView* chartView(QWidget* parent, const char* objectName)
{
    auto* view = new QChartView(blankChart(), parent);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

MotionChartsPanel::MotionChartsPanel(int spacing, QWidget* parent) : QWidget(parent)
{
    auto* charts = new QHBoxLayout(this);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(spacing);
}

void MotionChartsPanel::buildChartViews()
{
    motionChartView = chartView(this, "motionChartView");
    torqueSpeedChartView = chartView(this, "torqueSpeedChartView");
    // The constructor installed a QHBoxLayout on this widget, so the cast holds as long as that
    // layout stays.
    auto* charts = static_cast<QBoxLayout*>(layout());
    charts->addWidget(motionChartView, 1);
    charts->addWidget(torqueSpeedChartView, 1);
}

void MotionChartsPanel::showMotor(const std::optional<MotorRecord>& motor, MechanismKind kind,
                                  const SizingResult& result, const SizingInputs& inputs, const MarginPolicy& policy)
{
    // Views are made here on first use rather than in the constructor.
    if (motionChartView == nullptr)
        buildChartViews();
    if (!motor) {
        showChart(*motionChartView, blankChart());
        showChart(*torqueSpeedChartView, blankChart());
        return;
    }
    showDescribedChart(*motionChartView, motionChartDescription(motionCurves(result, inputs, *motor), motor->motorModel));
    showDescribedChart(*torqueSpeedChartView,
                       torqueSpeedChartDescription(strokeTorqueSpeedCurves(kind, inputs, result, *motor, policy),
                                                   motor->motorModel));
}

} // namespace servosel
