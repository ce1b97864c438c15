// The calculator's texts go through the translation hook: under a pseudo translation neither its
// lists, its formula box nor its result boxes hold Chinese, whatever the shape.
#include "inertia/InertiaCalculator.h"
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
    const test::PseudoTranslation translation;
    const test::TestDatabase db{test::shapeTablesSql()};
    InertiaCalculator calculator{db.path()};
    ASSERT_TRUE(calculator.initialise().empty());
    EXPECT_FALSE(hasChinese(calculator.formulaText())) << calculator.formulaText();
    for (const ShapeListColumn& column : shapeListColumns())
        EXPECT_FALSE(hasChinese(column.title)) << column.title;

    for (int number = 1; number <= kShapeCount; ++number) {
        const auto shape = static_cast<InertiaShape>(number);
        SCOPED_TRACE(number);
        ASSERT_TRUE(calculator.refreshShape(shape).empty());
        EXPECT_FALSE(hasChinese(calculator.formulaText())) << calculator.formulaText();
        for (const ShapeList* list : {&calculator.massList(), &calculator.inertiaList()}) {
            for (const ShapeListRow& row : *list)
                EXPECT_FALSE(hasChinese(row.description)) << row.description;
        }
        calculator.computeMassFlow();
        EXPECT_FALSE(hasChinese(calculator.massText())) << calculator.massText();
        calculator.computeInertiaFlow();
        EXPECT_FALSE(hasChinese(calculator.inertiaText())) << calculator.inertiaText();
    }
}

} // namespace
} // namespace servosel
