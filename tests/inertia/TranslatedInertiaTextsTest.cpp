// The calculator's texts go through the translation hook: under a pseudo translation neither its
// lists, its formula box nor its result boxes hold Chinese, whatever the shape.
#include "inertia/InertiaCalculator.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "PseudoTranslation.h"
#include "ShapeTablesFixture.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace servosel {
namespace {

using test::hasChinese;

TEST(TranslatedInertiaTexts, NoShapeShowsChinese)
{
    // The pseudo translation is held for the whole test, so every text produced below goes through
    // it.
    const test::PseudoTranslation translation;
    const test::TestDatabase db{test::shapeTablesSql()};
    InertiaCalculator calculator{db.path()};
    // initialise and refreshShape report problems in what they return, so an empty result means
    // the tables loaded.
    ASSERT_TRUE(calculator.initialise().empty());
    EXPECT_FALSE(hasChinese(calculatorFormulaText(calculator))) << calculatorFormulaText(calculator);
    for (const ColumnSpec& column : shapeListColumns())
        EXPECT_FALSE(hasChinese(column.title)) << column.title;

    // Shapes are numbered from 1, so each number is cast straight to its InertiaShape.
    for (int number = 1; number <= kShapeCount; ++number) {
        const auto shape = static_cast<InertiaShape>(number);
        SCOPED_TRACE(number);
        ASSERT_TRUE(calculator.refreshShape(shape).empty());
        EXPECT_FALSE(hasChinese(calculatorFormulaText(calculator))) << calculatorFormulaText(calculator);
        for (const ShapeList* list : {&calculator.massList(), &calculator.inertiaList()}) {
            for (const ShapeListRow& row : *list)
                EXPECT_FALSE(hasChinese(row.description)) << row.description;
        }
        // Each result text is checked right after its own step, for every shape, including shapes
        // whose mass text is empty.
        calculator.computeMassFlow();
        EXPECT_FALSE(hasChinese(calculatorMassText(calculator))) << calculatorMassText(calculator);
        calculator.computeInertiaFlow();
        EXPECT_FALSE(hasChinese(calculatorInertiaText(calculator))) << calculatorInertiaText(calculator);
    }
}

} // namespace
} // namespace servosel
