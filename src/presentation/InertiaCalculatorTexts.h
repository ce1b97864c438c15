#pragma once

#include "inertia/InertiaCalculator.h"
#include "presentation/TableContent.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// The five columns of both calculator lists: "" 40, "参数值" 80, "单位" 60, "说明" 80, "" 80, the
// titles as the user reads them.
std::vector<ColumnSpec> shapeListColumns();

// A calculator list as the window and the command line show it, under shapeListColumns.
TableContent shapeListContent(const ShapeList& list);

// "质量计算结果：\nm=... kg" or "...\nm1=... kg\nm2=... kg"; empty for shapes 3 and 5.
std::string massResultText(InertiaShape shape, std::span<const double> masses);

// "惯量计算结果：\nI=... kg·m²" or "...\nI1=... kg·m²\nI2=... kg·m²\nI=... kg·m²".
std::string inertiaResultText(const InertiaResult& result);

// "m1 无法算出：……" — a quantity that came out as no body has it (InertiaCalculator::impossibleMass).
std::string impossibleResultText(std::string_view symbol);

// The calculator's three boxes: its last masses and inertia while they stand (empty before and
// after a refresh), under their titles the quantity that came out impossible instead of the
// numbers, and the formula of its shape.
std::string calculatorMassText(const InertiaCalculator& calculator);
std::string calculatorInertiaText(const InertiaCalculator& calculator);
std::string calculatorFormulaText(const InertiaCalculator& calculator);

// The answer to "计算质量" while the masses are marked as known; the Chinese source is what tests
// compare with.
inline constexpr std::string_view kMassKnownRefusal = QT_TRANSLATE_NOOP("InertiaShapes", "请确保质量已知复选框未被勾选");
std::string massKnownRefusalText();

// What is said when a typed value of the row `symbol` lies outside the row's range
// (shapeRowTakes): the row, its range, and that the previous value stays.
std::string shapeValueOutOfRangeText(std::string_view symbol);

} // namespace servosel
