#include "optimiser/ApplyTrain.h"

#include "data/MechanismRows.h"
#include "data/UnitFamily.h"

namespace servosel {

namespace {

constexpr double kKgM2PerCatalogueUnit = 1e-4;

// The value in the row's unit of an SI value: the units are linear, so one unit's SI value is
// the factor.
double inRowUnit(const MechanismRow& row, const ParamRow& param, double siValue)
{
    return siValue / toSiUnits(row.family, 1, param.unit);
}

} // namespace

void applyRatio(MechanismKind kind, ParameterSet& set, double ratio)
{
    const auto rows = kindRows(kind);
    for (std::size_t i = 0; i < rows.size() && i < set.size(); ++i) {
        if (rows[i].feed == Feed::Reciprocal)
            set[i].value = ratio;
    }
}

void applyReducer(MechanismKind kind, ParameterSet& set, const ReducerRecord& reducer)
{
    applyRatio(kind, set, reducer.ratio);
    const int jr = reducerInertiaRow(kind);
    if (jr < 0 || static_cast<std::size_t>(jr) >= set.size())
        return;
    const MechanismRow& row = kindRows(kind)[static_cast<std::size_t>(jr)];
    set[static_cast<std::size_t>(jr)].value =
        inRowUnit(row, set[static_cast<std::size_t>(jr)], reducer.inputInertia * kKgM2PerCatalogueUnit);
}

} // namespace servosel
