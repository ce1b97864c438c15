#pragma once

#include "inertia/InertiaShapes.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// One row of a calculator list: symbol, value, unit, description and the untitled fifth column.
struct ShapeListRow {
    std::string symbol;
    std::string value;
    std::string unit;
    std::string description;
    std::string extra;

    bool operator==(const ShapeListRow&) const = default;
};

using ShapeList = std::vector<ShapeListRow>;

inline constexpr int kShapeListValueColumn = 1;

// A list filled for a shape: one row per symbol, then the defaults of its table (as
// loadShapeTable reads them) written into the rows that exist (value by formatNumber).
// `massList` picks the mass or the inertia list.
ShapeList buildShapeList(InertiaShape shape, bool massList, std::span<const ShapeTableRow> defaults);

// The value cells of a list read in row order (readShapeValueCell).
std::vector<double> readShapeValues(const ShapeList& list);

// The calculator's state and flows without a window: the two lists as cell texts, the last
// masses and inertia with whether they still stand, the shape's formula, the mass-known mark and
// one ShapeResult per shape. The dialog shows these and writes its editors' texts into the cells
// before each flow.
class InertiaCalculator {
public:
    explicit InertiaCalculator(std::string databasePath);

    // Opening state: shape 1 with the initial formula text. The tables that could not be read,
    // in reading order; their lists hold the symbols only.
    std::vector<DatabaseError> initialise();
    // Reloads both lists of `shape` from the settings database and empties the result boxes.
    // The tables that could not be read, mass table first.
    std::vector<DatabaseError> refreshShape(InertiaShape shape);

    enum class MassOutcome { Computed, NoMassList, RefusedMassKnown };
    // The "计算质量" button.
    MassOutcome computeMassFlow();
    // The "计算惯量" button.
    void computeInertiaFlow();
    // The "替换JR值" button: the inertia flow, then the value to send; nothing when the inertia
    // came out impossible.
    std::optional<double> replacementValue();
    // The "质量已知" box.
    void toggleMassKnown();

    InertiaShape shape() const { return shape_; }
    bool massKnown() const { return massKnown_; }
    ShapeList& massList() { return massList_; }
    ShapeList& inertiaList() { return inertiaList_; }
    const ShapeList& massList() const { return massList_; }
    const ShapeList& inertiaList() const { return inertiaList_; }
    // The formula box's text before translation: the opening text until a shape is picked.
    const char* formula() const { return formula_; }
    const ShapeResult& result(InertiaShape shape) const;
    // The gear-pair parts of the last inertia computation, for display.
    const InertiaResult& lastInertia() const { return lastInertia_; }
    const std::vector<double>& lastMasses() const { return lastMasses_; }
    // Whether the last masses and inertia are the current shape's, computed since its lists
    // were filled (and the masses since they were last marked as known).
    bool massesShown() const { return massesShown_; }
    bool inertiaShown() const { return inertiaShown_; }
    // The quantity of the last masses or inertia ("m1", "I") that came out as no body has it —
    // not a finite number of 0 or more, from dimensions too large or an inner radius above the
    // outer — empty when they all stand. An impossible mass is written into no cell, and the
    // inertia computed from it is impossible too.
    std::string_view impossibleMass() const { return impossibleMass_; }
    std::string_view impossibleInertia() const { return impossibleInertia_; }

private:
    std::string databasePath_;
    InertiaShape shape_ = InertiaShape::SolidCylinder;
    bool massKnown_ = false;
    ShapeList massList_;
    ShapeList inertiaList_;
    bool massesShown_ = false;
    bool inertiaShown_ = false;
    const char* formula_ = kInitialFormulaText.data();
    std::array<ShapeResult, kShapeCount> results_{};
    InertiaResult lastInertia_;
    std::vector<double> lastMasses_;
    std::string_view impossibleMass_;
    std::string_view impossibleInertia_;
};

} // namespace servosel
