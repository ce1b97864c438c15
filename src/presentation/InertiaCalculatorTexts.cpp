/*
 * Produces the texts and table content the inertia calculator shows: the parameter list's columns
 * and rows, and the mass, inertia and formula boxes. The calculator* functions read the
 * calculator's state in a fixed order. They give nothing while its result is not shown, the
 * impossible quantity's message if one is set, and otherwise the last numbers with kg or kg·m².
 */
#include "presentation/InertiaCalculatorTexts.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"
#include "presentation/ValueRangeText.h"

#include <array>

namespace servosel {

namespace {

// The units the result texts name: the calculator works in kg and kg·m².
constexpr std::string_view kMassUnit = " kg";
constexpr std::string_view kInertiaUnit = " kg·m²";

// A column's untranslated title and width; translation happens in shapeListColumns.
struct ShapeListTitle {
    const char* title;
    int width;
};

// The first and last columns have no title.
constexpr std::array<ShapeListTitle, 5> kShapeListColumns{{
    {"", 40},
    {QT_TRANSLATE_NOOP("InertiaCalculator", "参数值"), 80},
    {QT_TRANSLATE_NOOP("InertiaCalculator", "单位"), 60},
    {QT_TRANSLATE_NOOP("InertiaCalculator", "说明"), 80},
    {"", 80},
}};

// Reads past the end as 0, so a shape given fewer masses than its text names still prints a
// number.
double valueAt(std::span<const double> values, std::size_t i)
{
    return i < values.size() ? values[i] : 0.0;
}

} // namespace

std::vector<ColumnSpec> shapeListColumns()
{
    std::vector<ColumnSpec> columns;
    for (const ShapeListTitle& column : kShapeListColumns)
        columns.push_back({translate("InertiaCalculator", column.title), column.width});
    return columns;
}

TableContent shapeListContent(const ShapeList& list)
{
    TableContent content{shapeListColumns(), {}};
    // The five row fields go into the five columns in order.
    for (const ShapeListRow& row : list)
        content.rows.push_back({row.symbol, row.value, row.unit, row.description, row.extra});
    return content;
}

std::string massResultText(InertiaShape shape, std::span<const double> masses)
{
    const std::string title = translate("InertiaShapes", "质量计算结果：");
    const auto mass = [masses](std::size_t i) { return formatNumber(valueAt(masses, i)) + std::string(kMassUnit); };
    switch (shape) {
    case InertiaShape::SolidCylinder:
    case InertiaShape::HollowCylinder:
        // Cylinders show one mass and gear pairs two; the cone shapes break out to an empty text.
        return title + "\nm=" + mass(0);
    case InertiaShape::GearPairByDiameters:
    case InertiaShape::GearPairByTeeth:
    case InertiaShape::GearPairByTeeth2:
        return title + "\nm1=" + mass(0) + "\nm2=" + mass(1);
    case InertiaShape::SolidCone:
    case InertiaShape::TruncatedCone:
        break;
    }
    return {};
}

std::string inertiaResultText(const InertiaResult& result)
{
    const auto inertia = [](double value) { return formatNumber(value) + std::string(kInertiaUnit); };
    std::string text = translate("InertiaShapes", "惯量计算结果：");
    // Gear parts add I1 and I2 before the total I.
    if (result.hasGearParts)
        text += "\nI1=" + inertia(result.I1) + "\nI2=" + inertia(result.I2);
    return text + "\nI=" + inertia(result.I);
}

std::string impossibleResultText(std::string_view symbol)
{
    return fillIn(translate("InertiaShapes", "%1 无法算出：结果不是有限的非负数，请检查输入的尺寸与密度"), {symbol});
}

std::string calculatorMassText(const InertiaCalculator& calculator)
{
    if (!calculator.massesShown())
        return {};
    // An impossible mass replaces the numbers but keeps the title, so the box still says which
    // result failed.
    if (!calculator.impossibleMass().empty())
        return translate("InertiaShapes", "质量计算结果：") + "\n" + impossibleResultText(calculator.impossibleMass());
    return massResultText(calculator.shape(), calculator.lastMasses());
}

std::string calculatorInertiaText(const InertiaCalculator& calculator)
{
    if (!calculator.inertiaShown())
        return {};
    if (!calculator.impossibleInertia().empty())
        return translate("InertiaShapes", "惯量计算结果：") + "\n" + impossibleResultText(calculator.impossibleInertia());
    return inertiaResultText(calculator.lastInertia());
}

std::string calculatorFormulaText(const InertiaCalculator& calculator)
{
    return translate("InertiaShapes", calculator.formula());
}

std::string massKnownRefusalText()
{
    return translate("InertiaShapes", std::string(kMassKnownRefusal).c_str());
}

std::string shapeValueOutOfRangeText(std::string_view symbol)
{
    return typedValueOutOfRangeText(symbol, shapeRowRange(symbol));
}

} // namespace servosel
