// Zero, negative, huge and infinite values typed into every row of every kind: each row takes
// only what its quantity can be, the calculation and every view come through, and no run is
// reported complete on a result that is not a finite, possible number.
#include "MainWindowDriver.h"

#include "appcore/ParameterEditing.h"
#include "data/NumberText.h"
#include "SessionSteps.h"
#include "TestDatabase.h"
#include "presentation/CatalogueView.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunTexts.h"
#include "presentation/ValueRangeText.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace servosel::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ExtremeCase {
    const char* typed;
    double stored; // what the text reads as
};

bool isNonFiniteText(const std::string& text) { return text == "inf" || text == "-inf" || text == "nan"; }

class ExtremeValuesTest : public MainWindowTest {
protected:
    // Types the text into every value cell (the material combo's field on its row) and commits
    // the last one with a click on the first value cell, which reads the whole table back.
    void typeIntoEveryRow(MechanismKind kind, const QString& text)
    {
        for (int row = 0; row < upperList().rowCount(); ++row) {
            if (row == densityRow(kind)) {
                clickCell(row, kValueColumn);
                ASSERT_NE(cellCombo(), nullptr);
                cellCombo()->hidePopup();
                cellCombo()->lineEdit()->selectAll();
                QTest::keyClicks(cellCombo()->lineEdit(), text);
            } else {
                typeIntoValueCell(row, text);
            }
        }
        clickCell(0, kValueColumn);
    }

    // The value column of the lower list.
    std::set<std::string> valueTexts() const
    {
        std::set<std::string> texts;
        for (int row = 0; row < lowerList().rowCount(); ++row)
            texts.insert(lowerList().cellText(row, 1).toStdString());
        return texts;
    }

    QuietPlatformNotes quiet;
};

TEST_F(ExtremeValuesTest, EveryRowRefusesWhatNoMachineHasAndNoRunCompletesOnAnImpossibleResult)
{
    // Zero, negative, huge, infinite and tiny values typed into every row: each row keeps its
    // previous value where the typed one lies outside its range, and says so with its range.
    // Whatever the rows then hold, the run either completes with finite results or stops and
    // says why, leaving what it did not compute empty.
    const std::vector<ExtremeCase> cases{
        {"0", 0.0},
        {"-5", -5.0},
        {"1e308", 1e308},
        {"1e999", kInf},
        {"-1e999", -kInf},
        {"1e-300", 1e-300},
    };
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        const auto rows = kindRows(kind);
        for (const ExtremeCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kindNumber(kind) << ", every value " << c.typed);
            // A fresh window: a run stopped by a negative time keeps the previous run's fields.
            openWindow(shippedDatabasePath(), SERVOSEL_BINARY_DIR);
            clickKind(kind);
            typeIntoEveryRow(kind, QString::fromLatin1(c.typed));
            ParameterSet expected = storedSet(databasePath, kind);
            std::vector<std::string> refusals;
            for (std::size_t row = 0; row < expected.size(); ++row) {
                if (rows[row].range.contains(c.stored))
                    expected[row].value = c.stored;
                else
                    refusals.push_back(typedValueOutOfRangeText(kind, row));
            }
            if (kind == MechanismKind::Conveyor)
                expected.at(static_cast<std::size_t>(angleRow(kind))).unit = "°";
            EXPECT_EQ(dialog->parameterSet(), expected);
            // Each click reads the whole table back, and a refused cell keeps its text and says so
            // again at every read-back until corrected: the same messages, some more than once.
            const std::vector<std::string> shown = messages.take();
            EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()),
                      std::set<std::string>(refusals.begin(), refusals.end()));

            press("calculateButton");
            const HeadlessRun headless = headlessRunWithInputs(databasePath, kind, expected);
            // Besides the refusals said again, one message when the run stops, none when it completes.
            std::vector<std::string> stops = messages.take();
            std::erase_if(stops, [&](const std::string& text) { return std::ranges::count(refusals, text) > 0; });
            EXPECT_EQ(stops.size(), headless.outcome.completed ? 0u : 1u);
            const SizingResult& result = headless.state.results[static_cast<std::size_t>(kindNumber(kind) - 1)];
            EXPECT_EQ(contentOf(lowerList()), resultsTable(kind, result, headless.outcome.completed));
            for (const std::string& text : valueTexts()) {
                // A completed run shows plain numbers only; a stopped one may leave cells empty
                // or show what it found impossible, never "-nan".
                const bool leftEmpty = text.empty() && !headless.outcome.completed;
                const bool impossibleShown = isNonFiniteText(text) && !headless.outcome.completed;
                EXPECT_TRUE(leftEmpty || impossibleShown || (isNumericText(text) && !text.empty())) << text;
            }
            EXPECT_EQ(upperCell(0, kValueColumn).toStdString(), formatNumber(expected[0].value));

            for (const char* tab : kTabButtons) {
                press(tab);
                paintNow(*dialog);
            }
            press("catalogueTabButton");
            EXPECT_EQ(contentOf(upperList()), catalogueTable(dialog->lastRun().runCatalogue));
            press("parameterTabButton");
            EXPECT_EQ(contentOf(upperList()), parameterTable(kind, expected));
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}

} // namespace
} // namespace servosel::test
