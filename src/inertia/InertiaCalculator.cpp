#include "inertia/InertiaCalculator.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace servosel {

namespace {

int shapeIndex(InertiaShape shape)
{
    return static_cast<int>(shape) - 1;
}

bool possibleQuantity(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

// The first quantity no body has, in the order the result box shows them; empty for none.
std::string_view impossibleQuantity(std::initializer_list<std::pair<std::string_view, double>> quantities)
{
    for (const auto& [symbol, value] : quantities) {
        if (!possibleQuantity(value))
            return symbol;
    }
    return {};
}

} // namespace

ShapeList buildShapeList(InertiaShape shape, bool massList, std::span<const ShapeTableRow> defaults)
{
    const ShapeSpec& spec = shapeSpec(shape);
    ShapeList list;
    for (std::string_view symbol : massList ? spec.massRows : spec.inertiaRows)
        list.push_back({std::string(symbol), {}, {}, {}, {}});
    // Table rows beyond the list are not shown; list rows beyond the table keep empty cells.
    for (std::size_t i = 0; i < defaults.size() && i < list.size(); ++i) {
        list[i].value = formatNumber(defaults[i].value);
        list[i].unit = defaults[i].unit;
        list[i].description = translate(kDatabaseTextContext, defaults[i].description.c_str());
        list[i].extra = defaults[i].extraText;
    }
    return list;
}

std::vector<double> readShapeValues(const ShapeList& list)
{
    std::vector<double> values;
    values.reserve(list.size());
    for (const ShapeListRow& row : list)
        values.push_back(readShapeValueCell(row.value));
    return values;
}

InertiaCalculator::InertiaCalculator(std::string databasePath) : databasePath_(std::move(databasePath)) {}

std::vector<DatabaseError> InertiaCalculator::initialise()
{
    massKnown_ = false;
    auto failures = refreshShape(InertiaShape::SolidCylinder);
    // Until the user picks a shape the formula box shows the opening text.
    formula_ = kInitialFormulaText.data();
    return failures;
}

std::vector<DatabaseError> InertiaCalculator::refreshShape(InertiaShape shape)
{
    const ShapeSpec& spec = shapeSpec(shape);
    std::vector<DatabaseError> failures;
    // A table that cannot be read leaves its list with the symbols alone.
    const auto defaults = [&](std::string_view table) {
        auto rows = loadShapeTable(databasePath_, table);
        if (rows)
            return std::move(rows).value();
        failures.push_back(std::move(rows).error());
        return std::vector<ShapeTableRow>{};
    };
    shape_ = shape;
    massesShown_ = false;
    inertiaShown_ = false;
    impossibleMass_ = {};
    impossibleInertia_ = {};
    massList_ = buildShapeList(shape, true, defaults(spec.massTable));
    inertiaList_ = buildShapeList(shape, false, defaults(spec.inertiaTable));
    formula_ = spec.formula;
    return failures;
}

InertiaCalculator::MassOutcome InertiaCalculator::computeMassFlow()
{
    if (massKnown_)
        return MassOutcome::RefusedMassKnown;
    const ShapeSpec& spec = shapeSpec(shape_);
    if (spec.massRows.empty())
        return MassOutcome::NoMassList;

    lastMasses_ = computeMass(shape_, readShapeValues(massList_), results_[shapeIndex(shape_)]);
    massesShown_ = true;
    impossibleMass_ = lastMasses_.size() == 1
                          ? impossibleQuantity({{"m", lastMasses_[0]}})
                          : impossibleQuantity({{"m1", lastMasses_.at(0)}, {"m2", lastMasses_.at(1)}});
    if (!impossibleMass_.empty())
        return MassOutcome::Computed;
    // The inertia is later read back from these cells, so it is computed from the masses as
    // shown, not from the full doubles.
    for (std::size_t i = 0; i < lastMasses_.size() && i < spec.massCells.size(); ++i) {
        const auto row = static_cast<std::size_t>(spec.massCells[i]);
        if (row < inertiaList_.size())
            inertiaList_[row].value = formatNumber(lastMasses_[i]);
    }
    return MassOutcome::Computed;
}

void InertiaCalculator::computeInertiaFlow()
{
    ShapeResult& stored = results_[shapeIndex(shape_)];
    if (massKnown_) {
        // The user typed the masses; only the dimensions come from the mass list.
        if (!shapeSpec(shape_).massRows.empty())
            readGeometry(shape_, readShapeValues(massList_), stored);
    } else {
        computeMassFlow();
    }
    inertiaShown_ = true;
    if (!massKnown_ && !impossibleMass_.empty()) {
        lastInertia_ = {};
        impossibleInertia_ = "I";
        return;
    }
    lastInertia_ = computeInertia(shape_, readShapeValues(inertiaList_), stored);
    impossibleInertia_ = lastInertia_.hasGearParts ? impossibleQuantity({{"I1", lastInertia_.I1},
                                                                         {"I2", lastInertia_.I2},
                                                                         {"I", lastInertia_.I}})
                                                   : impossibleQuantity({{"I", lastInertia_.I}});
}

std::optional<double> InertiaCalculator::replacementValue()
{
    computeInertiaFlow();
    if (!impossibleInertia_.empty())
        return std::nullopt;
    return result(shape_).inertia;
}

void InertiaCalculator::toggleMassKnown()
{
    if (massKnown_) {
        massKnown_ = false;
        computeMassFlow();
        return;
    }
    massesShown_ = false;
    impossibleMass_ = {};
    massKnown_ = true;
    // The mass cells start from zero for the user to type the known masses.
    const std::string zero = formatNumber(0.0);
    for (int row : shapeSpec(shape_).massCells) {
        if (static_cast<std::size_t>(row) < inertiaList_.size())
            inertiaList_[row].value = zero;
    }
}

const ShapeResult& InertiaCalculator::result(InertiaShape shape) const
{
    return results_[shapeIndex(shape)];
}

} // namespace servosel
