#pragma once

#include "data/Result.h"
#include "data/SettingsDatabase.h"
#include "data/ValueRange.h"
#include "i18n/Translate.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace servosel {

// The bodies of the inertia calculator, as the entries "1" to "7" of its shape selector.
enum class InertiaShape : int {
    SolidCylinder = 1,
    HollowCylinder = 2,
    SolidCone = 3,
    GearPairByDiameters = 4,
    TruncatedCone = 5,
    GearPairByTeeth = 6,
    GearPairByTeeth2 = 7,
};

constexpr int kShapeCount = 7;

struct ShapeSpec {
    std::string_view picture;                     // "Data/5.bmp", ...
    std::span<const std::string_view> massRows;    // row symbols of the mass list
    std::span<const std::string_view> inertiaRows; // row symbols of the inertia list
    std::string_view massTable;                   // "MSGWINDOW_TABLE_A1", ...
    std::string_view inertiaTable;
    const char* formula;                          // text of the formula box, marked for translation
    std::span<const int> massCells;                // rows of the inertia list that hold masses
};

const ShapeSpec& shapeSpec(InertiaShape shape);

// The formula text shown when the calculator opens, before a shape is picked; shown translated
// in context "InertiaShapes".
inline constexpr std::string_view kInitialFormulaText =
    QT_TRANSLATE_NOOP("InertiaShapes", "【计算质量】\n m=π*RO^2*L*p;\n\n【计算惯量】\nI=m*RO^2/2");

// One data row of a shape table.
struct ShapeTableRow {
    double value = 0.0;
    std::string unit;        // at most 79 bytes
    std::string description;
    std::string extraText;   // at most 79 bytes

    bool operator==(const ShapeTableRow&) const = default;
};

// Replaces the descriptions of the rows that carry fixed labels. Idempotent.
void applyShapeLabels(std::vector<ShapeTableRow>& rows, std::string_view table);

// The rows of a shape table, with the labels applied.
Result<std::vector<ShapeTableRow>, DatabaseError> loadShapeTable(const std::string& databasePath,
                                                                 std::string_view table);

// A value cell as the calculator reads it: the text after the first ')' by the atof rules,
// so "铁(Fe)7870" reads 7870 and "12,5" reads 12.
double readShapeValueCell(std::string_view text);

// The values a row of the calculator's lists can physically take, by the row's symbol; any
// finite number for a symbol no list has.
ValueRange shapeRowRange(std::string_view symbol);

// Whether a value cell's text, read as readShapeValueCell reads it, lies in the range of the
// row of `symbol`.
bool shapeRowTakes(std::string_view symbol, std::string_view text);

// What the inertia formula takes from the mass list, and the last inertia, of one shape.
struct ShapeResult {
    double inertia = 0.0;
    double r0 = 0.0;
    double r1 = 0.0;
    double d1 = 0.0;
    double d2 = 0.0;

    bool operator==(const ShapeResult&) const = default;
};

// m (shapes 1, 2) or m1, m2 (shapes 4, 6, 7) from the mass-list values in row order, storing
// the geometry in `geometry`; empty for shapes 3 and 5. Missing values read as 0.
std::vector<double> computeMass(InertiaShape shape, std::span<const double> values, ShapeResult& geometry);

// The geometry alone, from the same positions as computeMass (the mass-known path).
void readGeometry(InertiaShape shape, std::span<const double> values, ShapeResult& geometry);

struct InertiaResult {
    double I = 0.0;
    double I1 = 0.0; // gear pairs only
    double I2 = 0.0; // gear pairs only
    bool hasGearParts = false;

    bool operator==(const InertiaResult&) const = default;
};

// I (and I1, I2 for the gear pairs) from the inertia-list values and the stored geometry;
// stores I in geometry.inertia. Missing values read as 0.
InertiaResult computeInertia(InertiaShape shape, std::span<const double> values, ShapeResult& geometry);

} // namespace servosel
