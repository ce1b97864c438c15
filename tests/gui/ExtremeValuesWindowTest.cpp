// Zero, negative, huge and infinite values typed into every row of every kind: the calculation
// and every view come through, and the tables show "inf", "-inf" and "nan" where IEEE
// arithmetic gives them.
#include "MainWindowDriver.h"

#include "appcore/ParameterEditing.h"
#include "data/NumberText.h"
#include "SessionSteps.h"
#include "TestDatabase.h"
#include "presentation/CatalogueView.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/RunTexts.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <set>

namespace servosel::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ExtremeCase {
    const char* typed;
    double stored;
    // Texts the results table must hold in some value cell, in every kind.
    std::set<std::string> mustShow;
    // Every result is a finite number.
    bool allFinite = false;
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

TEST_F(ExtremeValuesTest, EveryKindComputesAndShowsNonFiniteResults)
{
    // Zero divides zero; the sum of huge values overflows and makes the constant-speed time
    // -inf, which stops the run; infinite values meet each other and zero. Tiny values keep
    // motors that pass, so that the motion charts draw on a time axis of 1e-300 seconds.
    const std::vector<ExtremeCase> cases{
        {"0", 0.0, {"nan"}},
        {"-5", -5.0, {}, true},
        {"1e308", 1e308, {"-inf"}},
        {"1e999", kInf, {"nan"}},
        {"-1e999", -kInf, {"nan"}},
        {"1e-300", 1e-300, {}},
    };
    for (const MechanismKind kind : {MechanismKind::BallScrew, MechanismKind::RackPinion, MechanismKind::Roller,
                                     MechanismKind::Conveyor}) {
        for (const ExtremeCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kindNumber(kind) << ", every value " << c.typed);
            // A fresh window: a run stopped by a negative time keeps the previous run's fields.
            openWindow(shippedDatabasePath(), SERVOSEL_BINARY_DIR);
            clickKind(kind);
            typeIntoEveryRow(kind, QString::fromLatin1(c.typed));
            ParameterSet expected = storedSet(databasePath, kind);
            for (ParamRow& row : expected)
                row.value = c.stored;
            if (kind == MechanismKind::Conveyor)
                expected.at(static_cast<std::size_t>(angleRow(kind))).unit = "°";
            EXPECT_EQ(dialog->parameterSet(), expected);
            EXPECT_TRUE(messages.take().empty()) << "every text is a number";

            press("calculateButton");
            for (const std::string& text : messages.take())
                EXPECT_EQ(text, kNegativeTimeMessage);
            const HeadlessRun headless = headlessRunWithInputs(databasePath, kind, expected);
            const SizingResult& result = headless.state.results[static_cast<std::size_t>(kindNumber(kind) - 1)];
            EXPECT_EQ(contentOf(lowerList()), resultsTable(kind, result, headless.outcome.completed));
            const std::set<std::string> shown = valueTexts();
            for (const std::string& text : c.mustShow)
                EXPECT_TRUE(shown.contains(text)) << text;
            for (const std::string& text : shown) {
                // Every value is a plain number or one of IEEE's three words, never "-nan"; a run
                // stopped by a negative time leaves what it did not compute empty.
                const bool leftEmpty = text.empty() && !headless.outcome.completed;
                EXPECT_TRUE(leftEmpty || isNonFiniteText(text) || (isNumericText(text) && !text.empty())) << text;
                EXPECT_FALSE(c.allFinite && isNonFiniteText(text)) << text;
            }
            // The table shows the set again, in six digits: "inf" for an infinite value.
            EXPECT_EQ(upperCell(0, kValueColumn).toStdString(), formatNumber(c.stored));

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
