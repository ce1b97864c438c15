#pragma once

#include "inertia/InertiaShapes.h"

#include <array>
#include <span>
#include <string>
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

// The five columns of both calculator lists: "" 40, "参数值" 80, "单位" 60, "说明" 80, "" 80, the
// titles as the user reads them.
struct ShapeListColumn {
    std::string title;
    int width;
};
std::vector<ShapeListColumn> shapeListColumns();

// A list filled for a shape: one row per symbol, then the defaults of its table (as
// loadShapeTable reads them) written into the rows that exist (value by formatNumber).
// `massList` picks the mass or the inertia list.
ShapeList buildShapeList(InertiaShape shape, bool massList, std::span<const ShapeTableRow> defaults);

// The value cells of a list read in row order (readShapeValueCell).
std::vector<double> readShapeValues(const ShapeList& list);

// The calculator's state and flows without a window: the two lists as cell texts, the result
// boxes, the mass-known mark and one ShapeResult per shape. The dialog shows these and writes
// its editors' texts into the cells before each flow.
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
    // The "替换JR值" button: the inertia flow, then the value to send.
    double replacementValue();
    // The "质量已知" box.
    void toggleMassKnown();

    InertiaShape shape() const { return shape_; }
    bool massKnown() const { return massKnown_; }
    ShapeList& massList() { return massList_; }
    ShapeList& inertiaList() { return inertiaList_; }
    const ShapeList& massList() const { return massList_; }
    const ShapeList& inertiaList() const { return inertiaList_; }
    const std::string& massText() const { return massText_; }
    const std::string& inertiaText() const { return inertiaText_; }
    const std::string& formulaText() const { return formulaText_; }
    const ShapeResult& result(InertiaShape shape) const;
    // The gear-pair parts of the last inertia computation, for display.
    const InertiaResult& lastInertia() const { return lastInertia_; }
    const std::vector<double>& lastMasses() const { return lastMasses_; }

private:
    std::string databasePath_;
    InertiaShape shape_ = InertiaShape::SolidCylinder;
    bool massKnown_ = false;
    ShapeList massList_;
    ShapeList inertiaList_;
    std::string massText_;
    std::string inertiaText_;
    std::string formulaText_;
    std::array<ShapeResult, kShapeCount> results_{};
    InertiaResult lastInertia_;
    std::vector<double> lastMasses_;
};

} // namespace servosel
