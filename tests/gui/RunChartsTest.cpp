// The motion-curve view of the lower area, the motor it shows and how the user picks it, and
// the margins the suggested options gain.
#include "MainWindowDriver.h"

#include "DefaultsReport.h"

#include "data/NumberText.h"
#include "presentation/ChartDescription.h"
#include "presentation/CycleMachineCurves.h"
#include "export/ChartPainting.h"
#include "presentation/MotionCurves.h"
#include "presentation/ResultsTable.h"
#include "presentation/SuggestionMargins.h"
#include "presentation/SuggestionTable.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QXYSeries>

#include <algorithm>

namespace servosel {

// gtest finds this overload through the namespace of CurvePoint and uses it to print points in
// failure messages, writing x and y with formatRoundTrip.
void PrintTo(const CurvePoint& point, std::ostream* out)
{
    *out << "(" << formatRoundTrip(point.x) << ", " << formatRoundTrip(point.y) << ")";
}

namespace test {
namespace {

// Returns the first series whose objectName matches. It returns null if no series has that name,
// and also if the first match is not an XY series, because then qobject_cast fails.
const QXYSeries* seriesNamed(const QChart& chart, const char* objectName)
{
    for (const QAbstractSeries* series : chart.series())
        if (series->objectName() == QLatin1String(objectName))
            return qobject_cast<const QXYSeries*>(series);
    return nullptr;
}

// Turns a named series into CurvePoints so it can be compared with the presentation code's curves.
// A missing series is recorded as a non-fatal failure and yields an empty vector, so the caller's
// EXPECT still runs.
std::vector<CurvePoint> pointsOf(const QChart& chart, const char* objectName)
{
    const QXYSeries* series = seriesNamed(chart, objectName);
    if (series == nullptr) {
        ADD_FAILURE() << "no series " << objectName;
        return {};
    }
    std::vector<CurvePoint> points;
    for (const QPointF& point : series->points())
        points.push_back({point.x(), point.y()});
    return points;
}

// Each operating point is a series of its own, named by its symbol, which also begins its label.
// The phases are named along the top.
QStringList phaseLabelsOf(const QChart& chart)
{
    // The bottom axis is a category axis too, so only the alignment check tells the top phase axis
    // apart. If there is no such axis, the result is an empty list.
    for (QAbstractAxis* axis : chart.axes(Qt::Horizontal))
        if (auto* phases = qobject_cast<QCategoryAxis*>(axis); phases != nullptr && axis->alignment() == Qt::AlignTop)
            return phases->categoriesLabels();
    return {};
}

// Returns the first axis at this alignment, cast to QCategoryAxis. It returns null when there is
// none or when that axis is of another type; expectAxisShows reports that through its ASSERT_NE.
QCategoryAxis* axisAt(const QChart& chart, Qt::Alignment alignment)
{
    for (QAbstractAxis* axis : chart.axes())
        if (axis->alignment() == alignment)
            return qobject_cast<QCategoryAxis*>(axis);
    return nullptr;
}

// A value axis shows the description's ticks with its labels, in its colours.
void expectAxisShows(QCategoryAxis* shown, const ChartAxis& axis, const ChartDescription& chart)
{
    SCOPED_TRACE(axis.title);
    // A fatal assertion here returns from this helper only, so the calling expectChartShows goes
    // on to its other checks.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleText().toStdString(), axis.title);
    // The limits are compared exactly, with no tolerance, because the view must take them
    // unchanged from the description.
    EXPECT_EQ(shown->min(), axis.low);
    EXPECT_EQ(shown->max(), axis.high);
    QStringList labels;
    for (const AxisTick& tick : axis.ticks)
        labels.push_back(QString::fromStdString(tick.label));
    EXPECT_EQ(shown->categoriesLabels(), labels);
    // Each category of a QCategoryAxis ends at its endValue, so this checks where each label sits
    // and not only its text. For example, a tick labelled "10" with value 10 must end at 10.
    for (const AxisTick& tick : axis.ticks)
        EXPECT_EQ(shown->endValue(QString::fromStdString(tick.label)), tick.value) << tick.label;
    EXPECT_EQ(shown->linePenColor(), qColour(axis.lineColour));
    EXPECT_EQ(shown->labelsColor(), qColour(axis.labelColour));
    // The axis description has only line and label colours. The title and grid colours come from
    // the chart as a whole.
    EXPECT_EQ(shown->titleBrush().color(), qColour(chart.textColour));
    EXPECT_EQ(shown->isGridLineVisible(), axis.gridLines);
    EXPECT_EQ(shown->gridLineColor(), qColour(chart.gridColour));
}

// The chart view shows exactly the description a filed report paints: texts, ticks, points,
// pens and colours.
void expectChartShows(const QChart& chart, const ChartDescription& description)
{
    SCOPED_TRACE(description.title);
    EXPECT_EQ(chart.title().toStdString(), description.title);
    EXPECT_EQ(chart.titleBrush().color(), qColour(description.textColour));
    // The bottom and left axes must always be there. A right axis must be there exactly when the
    // description has rightAxis.
    expectAxisShows(axisAt(chart, Qt::AlignBottom), description.x, description);
    expectAxisShows(axisAt(chart, Qt::AlignLeft), description.y, description);
    if (description.rightAxis)
        expectAxisShows(axisAt(chart, Qt::AlignRight), *description.rightAxis, description);
    else
        EXPECT_EQ(axisAt(chart, Qt::AlignRight), nullptr);

    // Each line is matched to a series whose objectName is the line's id; the loop keeps the last
    // such match. If none is found, ASSERT_NE leaves the whole function and skips the marker
    // checks.
    for (const ChartLine& line : description.lines) {
        SCOPED_TRACE(line.id);
        QLineSeries* series = nullptr;
        for (QAbstractSeries* candidate : chart.series())
            if (candidate->objectName() == QString::fromStdString(line.id))
                series = qobject_cast<QLineSeries*>(candidate);
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(series->name().toStdString(), line.legend);
        EXPECT_EQ(series->pen(), linePen(line));
        EXPECT_EQ(pointsOf(chart, line.id.c_str()), line.points);
        const QList<QAbstractAxis*> axes = series->attachedAxes();
        // Each line series must be attached to exactly two axes. The second one attached must be
        // the right axis for a line drawn on it, and the left axis otherwise.
        ASSERT_EQ(axes.size(), 2);
        EXPECT_EQ(axes[1]->alignment(), line.onRightAxis ? Qt::AlignRight : Qt::AlignLeft);
    }

    // The markers are all the scatter series in chart order, compared position by position with
    // description.markers. So the view must add them in the description's order.
    std::vector<const QScatterSeries*> markers;
    for (const QAbstractSeries* series : chart.series())
        if (const auto* scatter = qobject_cast<const QScatterSeries*>(series))
            markers.push_back(scatter);
    ASSERT_EQ(markers.size(), description.markers.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const ChartMarker& marker = description.markers[i];
        SCOPED_TRACE(marker.name);
        EXPECT_EQ(markers[i]->name().toStdString(), marker.name);
        EXPECT_EQ(markers[i]->pointLabelsFormat().toStdString(), marker.label);
        EXPECT_EQ(markers[i]->color(), qColour(marker.fill));
        EXPECT_EQ(markers[i]->borderColor(), qColour(marker.outline));
        // A marker's point labels are drawn in its outline colour, not its fill colour.
        EXPECT_EQ(markers[i]->pointLabelsColor(), qColour(marker.outline));
        EXPECT_EQ(markers[i]->markerSize(), marker.size);
    }
}

// Returns the first row whose cell in `column` equals `text` exactly, or -1 when no row matches.
int rowOf(const TableContentView& list, int column, const QString& text)
{
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.cellText(row, column) == text)
            return row;
    return -1;
}

class RunChartsTest : public MainWindowTest {
protected:
    // The reference for the GUI: the same kind calculated headlessly from the parameter set
    // storedSet gives for it.
    HeadlessRun expectedRun(MechanismKind kind) const
    {
        return headlessRunWithInputs(databasePath, kind, storedSet(databasePath, kind));
    }

    // The two charts show exactly the data of `motor` in the run.
    void expectChartsOf(const MotorRecord& motor, MechanismKind kind, const HeadlessRun& expected) const
    {
        SCOPED_TRACE(motor.motorModel);
        ASSERT_EQ(lowerPage()->objectName(), "motionPage");
        // Results are indexed by kind number minus one, so kind number 1 is results[0].
        const SizingResult& result = expected.state.results[kindNumber(kind) - 1];
        const MotionCurves curves = motionCurves(result, expected.outcome.inputs, motor);
        const QChart& motion = chart("motionChartView");
        EXPECT_TRUE(motion.title().contains(QString::fromStdString(motor.motorModel)));
        EXPECT_EQ(pointsOf(motion, "speedSeries"), curves.speed);
        EXPECT_EQ(pointsOf(motion, "torqueSeries"), curves.torque);
        // Only the level of the rated and peak torque lines is checked here: every point's y must
        // equal the curve's value.
        for (const CurvePoint& point : pointsOf(motion, "ratedTorqueLine"))
            EXPECT_EQ(point.y, curves.ratedTorque);
        for (const CurvePoint& point : pointsOf(motion, "maxTorqueLine"))
            EXPECT_EQ(point.y, curves.maxTorque);
        QStringList phases;
        // A phase whose end is not after its start gets no label on the top axis, so it is left
        // out of the expected list.
        for (const PhaseSpan& phase : curves.phases)
            if (phase.end > phase.start)
                phases.push_back(QString::fromStdString(phase.label));
        EXPECT_EQ(phaseLabelsOf(motion), phases);
        expectChartShows(motion, motionChartDescription(curves, motor.motorModel));

        // The envelope at the default policy's 220 V and the stroke laid out as a cycle.
        const TorqueSpeedCurves envelope =
            strokeTorqueSpeedCurves(kind, expected.outcome.inputs, result, motor, MarginPolicy{});
        // Stops here if the envelope has no path, before the torque-speed chart is compared.
        ASSERT_FALSE(envelope.path.empty());
        const QChart& torqueSpeed = chart("torqueSpeedChartView");
        EXPECT_TRUE(torqueSpeed.title().contains(QStringLiteral("220 V")));
        expectChartShows(torqueSpeed, torqueSpeedChartDescription(envelope, motor.motorModel));
    }

    // "Blank" means the motion page is showing and neither chart has any series. Titles and axes
    // are not checked.
    void expectBlankCharts() const
    {
        ASSERT_EQ(lowerPage()->objectName(), "motionPage");
        EXPECT_TRUE(chart("motionChartView").series().isEmpty());
        EXPECT_TRUE(chart("torqueSpeedChartView").series().isEmpty());
    }
};

TEST_F(RunChartsTest, TheMotionTabShowsTheChartsOfAValidRunOnly)
{
    // Before any calculation, the motion tab shows blank charts.
    press("motionTabButton");
    expectBlankCharts();

    press("calculateButton");
    // A calculation switches the lower area back to the results list, so the motion tab has to be
    // pressed again.
    EXPECT_EQ(lowerPage(), &lowerList()) << "a run shows its results table";
    press("motionTabButton");
    const HeadlessRun expected = expectedRun(MechanismKind::BallScrew);
    ASSERT_FALSE(expected.state.suggestedList.empty());
    EXPECT_EQ(dialog->chartMotor(), expected.state.suggestedList.front()) << "the first suggestion by default";
    expectChartsOf(expected.state.suggestedList.front(), MechanismKind::BallScrew, expected);

    press("reportTabButton");
    EXPECT_EQ(lowerPage(), &lowerList());
    // The report is shown in the same lower list, here with a single column.
    EXPECT_EQ(lowerList().columnCount(), 1);
    press("motionTabButton");
    // Clicking a kind, even the current one, discards the run. The lower area returns to the
    // kind's results frame, chartMotor clears, and the charts are blank again.
    clickKind(MechanismKind::BallScrew);
    EXPECT_EQ(lowerPage(), &lowerList());
    EXPECT_EQ(contentOf(lowerList()), resultsTableFrame(MechanismKind::BallScrew));
    EXPECT_EQ(dialog->chartMotor(), std::nullopt);
    press("motionTabButton");
    expectBlankCharts();
}

TEST_F(RunChartsTest, EachKindsChartsShowItsFirstSuggestionElseItsFirstSurvivor)
{
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        SCOPED_TRACE(kindNumber(kind));
        clickKind(kind);
        press("calculateButton");
        press("motionTabButton");
        const HeadlessRun expected = expectedRun(kind);
        const MotorList& suggested = expected.state.suggestedList;
        const MotorList& firstStage = expected.state.firstStageList;
        // If no motor survives the first stage, there is no chart motor and the charts stay blank.
        if (firstStage.empty()) {
            EXPECT_EQ(dialog->chartMotor(), std::nullopt);
            expectBlankCharts();
            continue;
        }
        // The default chart motor is the first suggestion, or the first survivor when there are no
        // suggestions.
        const MotorRecord& motor = suggested.empty() ? firstStage.front() : suggested.front();
        EXPECT_EQ(dialog->chartMotor(), motor);
        expectChartsOf(motor, kind, expected);
    }
}

TEST_F(RunChartsTest, WithoutSuggestionsTheFirstSurvivorIsShownAndWithoutSurvivorsNothing)
{
    typeIntoValueCell(7, "0.0001"); // an acceleration no motor's peak torque reaches
    press("calculateButton");
    // The reference uses the window's edited parameterSet, because row 7 no longer holds its
    // stored value.
    const HeadlessRun expected =
        headlessRunWithInputs(databasePath, MechanismKind::BallScrew, dialog->parameterSet());
    ASSERT_TRUE(expected.state.suggestedList.empty());
    ASSERT_FALSE(expected.state.firstStageList.empty());
    press("motionTabButton");
    EXPECT_EQ(dialog->chartMotor(), expected.state.firstStageList.front());
    expectChartsOf(expected.state.firstStageList.front(), MechanismKind::BallScrew, expected);

    typeIntoValueCell(14, "200"); // a screw so thick that no rotor carries its inertia
    press("calculateButton");
    // After the second edit, no motor survives the first stage, so the motion tab has nothing to
    // show.
    ASSERT_TRUE(dialog->lastRun().firstStageList.empty());
    press("motionTabButton");
    expectBlankCharts();
}

TEST_F(RunChartsTest, ASuggestionRowAReportLineOrACatalogueRowPicksTheChartMotor)
{
    press("calculateButton");
    const HeadlessRun expected = expectedRun(MechanismKind::BallScrew);
    const MotorList& suggested = expected.state.suggestedList;
    const MotorList& firstStage = expected.state.firstStageList;
    // The picks below use suggested[1], firstStage[1] and the last survivor, so at least two
    // suggestions and three survivors are needed.
    ASSERT_GE(suggested.size(), 2u);
    ASSERT_GE(firstStage.size(), 3u);

    press("suggestionsTabButton");
    // In the suggestions list, row i picks suggested[i].
    clickLowerRow(1);
    EXPECT_EQ(dialog->chartMotor(), suggested[1]);
    press("motionTabButton");
    expectChartsOf(suggested[1], MechanismKind::BallScrew, expected);

    press("reportTabButton");
    const std::size_t last = firstStage.size() - 1;
    // Each candidate's report line is two spaces, "(V)", its 1-based number, " : " and the model.
    // For last = 4 that is "  (V)5 : " followed by the model.
    const int candidateRow = rowOf(lowerList(), 0, QStringLiteral("  (V)%1 : %2").arg(last + 1).arg(
                                                       QString::fromStdString(firstStage[last].motorModel)));
    ASSERT_GE(candidateRow, 0);
    clickLowerRow(candidateRow);
    EXPECT_EQ(dialog->chartMotor(), firstStage[last]);
    // The candidate lines follow one another, so candidateRow - last - 1 is the line just above
    // the first candidate. Clicking it, or the top line, must leave chartMotor unchanged.
    clickLowerRow(candidateRow - static_cast<int>(last) - 1); // the line above the first candidate
    clickLowerRow(0);
    EXPECT_EQ(dialog->chartMotor(), firstStage[last]) << "other report lines pick nothing";

    // With the charts shown, a catalogue row changes them at once.
    press("motionTabButton");
    // The catalogue tab lists runCatalogue in order, so a motor's index in it is its row.
    press("catalogueTabButton");
    const MotorList& catalogue = dialog->lastRun().runCatalogue;
    const auto survivor = std::find(catalogue.begin(), catalogue.end(), firstStage[1]);
    ASSERT_NE(survivor, catalogue.end());
    clickCell(static_cast<int>(survivor - catalogue.begin()), 0);
    EXPECT_EQ(dialog->chartMotor(), firstStage[1]);
    expectChartsOf(firstStage[1], MechanismKind::BallScrew, expected);
    // The first catalogue motor that is not among the first stage's survivors.
    const auto screenedOut = std::find_if(catalogue.begin(), catalogue.end(), [&](const MotorRecord& motor) {
        return std::find(firstStage.begin(), firstStage.end(), motor) == firstStage.end();
    });
    ASSERT_NE(screenedOut, catalogue.end());
    clickCell(static_cast<int>(screenedOut - catalogue.begin()), 0);
    EXPECT_EQ(dialog->chartMotor(), firstStage[1]) << "a motor the first stage dropped is no choice";

    press("calculateButton");
    // The inputs are unchanged, so the new run's first suggestion equals the reference run's first
    // suggestion.
    EXPECT_EQ(dialog->chartMotor(), suggested.front()) << "each run starts on the first suggestion";
}

TEST_F(RunChartsTest, TheSuggestionsKeepTheirSevenColumnsAndGainTheMarginsTheMachineChecksAndTheBrakingResistor)
{
    press("calculateButton");
    press("suggestionsTabButton");
    const TableContent shown = contentOf(lowerList());
    const TableContent plain = suggestionTable(dialog->lastRun().suggestedList);
    // The shown table is the plain seven-column suggestion table followed by 5 + 6 + 5 more
    // columns. Each plain column, and each row's first cells, must be unchanged.
    ASSERT_EQ(shown.columns.size(), plain.columns.size() + 5 + 6 + 5);
    EXPECT_TRUE(std::equal(plain.columns.begin(), plain.columns.end(), shown.columns.begin()));
    ASSERT_EQ(shown.rows.size(), plain.rows.size());
    for (std::size_t row = 0; row < plain.rows.size(); ++row)
        EXPECT_TRUE(std::equal(plain.rows[row].begin(), plain.rows[row].end(), shown.rows[row].begin())) << row;
    // The whole shown table must equal what shownSuggestions builds from a headless run with the
    // window's current inputs.
    EXPECT_EQ(shown, shownSuggestions(databasePath, headlessRunWithInputs(databasePath, MechanismKind::BallScrew,
                                                                          dialog->parameterSet())));
}

} // namespace
} // namespace test
} // namespace servosel
