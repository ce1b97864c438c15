/*
 * Describes each inertia shape (its list symbols, settings tables, formula text and the
 * inertia-list rows that receive computed masses) and computes masses and moments of inertia.
 * loadShapeTable reads a shape's table and lays fixed, translated labels over it by row position.
 * computeMass first records the shape's dimensions in the caller's ShapeResult through
 * readGeometry. For cylinders and gear pairs, computeInertia takes those dimensions from the
 * ShapeResult rather than from its values, so the mass list must be read first. Values missing
 * from a short list count as 0.
 */
#include "inertia/InertiaShapes.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"

#include <array>

namespace servosel {

namespace {

// Every mass and inertia formula here uses these two constants; kHalfPi carries the frustum's
// factor 1/2.
constexpr double kPi = 3.1415926;
constexpr double kHalfPi = 1.5707963;

// Each array gives a list's row symbols from top to bottom, and a symbol's position is its index
// in the values that computeMass and computeInertia receive; for example, R1 is index 3 in
// kTubeMassRows.
constexpr std::array<std::string_view, 3> kCylinderMassRows{"L", "ρ", "R0"};
constexpr std::array<std::string_view, 4> kTubeMassRows{"L", "ρ", "R0", "R1"};
constexpr std::array<std::string_view, 4> kGearMassRows{"ρ", "D1", "D2", "W"};
constexpr std::array<std::string_view, 1> kMassRow{"m"};
constexpr std::array<std::string_view, 3> kConeRows{"L", "ρ", "R0"};
constexpr std::array<std::string_view, 2> kGearMassesRows{"m1", "m2"};
constexpr std::array<std::string_view, 4> kFrustumRows{"L", "ρ", "R0", "R1"};
constexpr std::array<std::string_view, 4> kToothGearRows{"G1", "G2", "m1", "m2"};

// These are the inertia-list rows that take the computed masses; the tooth-gear list starts with
// G1 and G2, so its m1 and m2 sit at rows 2 and 3.
constexpr std::array<int, 1> kSingleMassCell{0};
constexpr std::array<int, 2> kDiameterGearMassCells{0, 1};
constexpr std::array<int, 2> kToothGearMassCells{2, 3};

// The two tooth-count gear shapes share this formula, which differs from the diameter pair's only
// in the ratio G1/G2.
constexpr const char* kToothGearFormula = QT_TRANSLATE_NOOP(
    "InertiaShapes", "【计算质量】\n m1=π*D1^2*W/4*ρ\nm2=π*D2^2*W/4*ρ\n\n【计算惯量】\n传动齿轮惯量I1=m1*D1^2/8\n"
                     "负载齿轮惯量I2=m2*D2^2/8\n换算至电机端总惯量I=I1+I2*(G1/G2)^2");

// Shape 7 has no mass table of its own: it shares shape 6's.
constexpr std::array<ShapeSpec, kShapeCount> kShapes{{
    {"Data/5.bmp", kCylinderMassRows, kMassRow, "MSGWINDOW_TABLE_A1", "MSGWINDOW_TABLE_A2",
     QT_TRANSLATE_NOOP("InertiaShapes", "【计算质量】\n m=π*RO^2*L*ρ\n\n【计算惯量】\nI=m*RO^2/2"), kSingleMassCell},
    {"Data/6.bmp", kTubeMassRows, kMassRow, "MSGWINDOW_TABLE_B1", "MSGWINDOW_TABLE_B2",
     QT_TRANSLATE_NOOP("InertiaShapes", "【计算质量】\n m=π*(RO^2-R1^2)*L*ρ\n\n【计算惯量】\nI=m/2*(RO^2+R1^2)"),
     kSingleMassCell},
    {"Data/7.bmp", {}, kConeRows, "MSGWINDOW_TABLE_C1", "MSGWINDOW_TABLE_C2",
     QT_TRANSLATE_NOOP("InertiaShapes", "【计算惯量】\nI=1/10*π*ρ*RO^4*L"), {}},
    {"Data/10.bmp", kGearMassRows, kGearMassesRows, "MSGWINDOW_TABLE_D1", "MSGWINDOW_TABLE_D2",
     QT_TRANSLATE_NOOP("InertiaShapes",
                       "【计算质量】\n m1=π*D1^2*W/4*ρ\nm2=π*D2^2*W/4*ρ\n\n【计算惯量】\n传动齿轮惯量I1=m1*D1^2/8\n"
                       "负载齿轮惯量I2=m2*D2^2/8\n换算至电机端总惯量I=I1+I2*(D1/D2)^2"),
     kDiameterGearMassCells},
    // The formula text has always been shown with its unbalanced parenthesis; the
    // computation divides only the last term by 5.
    {"Data/555.bmp", {}, kFrustumRows, "MSGWINDOW_TABLE_E1", "MSGWINDOW_TABLE_E2",
     QT_TRANSLATE_NOOP("InertiaShapes",
                       "【计算惯量】\nI=(1/2)*π*ρ*L*(R1^4+2*R1^3*(R0-R1)+2*R1^2*(R0-R1)^2+R1*(R0-R1)^3+(R0-R1)^4)/5)"),
     {}},
    {"Data/666.bmp", kGearMassRows, kToothGearRows, "MSGWINDOW_TABLE_F1", "MSGWINDOW_TABLE_F2", kToothGearFormula,
     kToothGearMassCells},
    {"Data/777.bmp", kGearMassRows, kToothGearRows, "MSGWINDOW_TABLE_F1", "MSGWINDOW_TABLE_G2", kToothGearFormula,
     kToothGearMassCells},
}};

// The fixed labels of one settings table, by row position; applyShapeLabels writes each non-null
// one over that row's description.
struct ShapeLabels {
    std::string_view table;
    std::array<const char*, 4> labels; // none: the database's description stays
};

// The fixed labels, marked for translation; applyShapeLabels translates them.
constexpr const char* kLength = QT_TRANSLATE_NOOP("InertiaShapes", "长度");
constexpr const char* kDensity = QT_TRANSLATE_NOOP("InertiaShapes", "比重");
constexpr const char* kOuterDiameter = QT_TRANSLATE_NOOP("InertiaShapes", "外径");
constexpr const char* kInnerDiameter = QT_TRANSLATE_NOOP("InertiaShapes", "内径");
constexpr const char* kMass = QT_TRANSLATE_NOOP("InertiaShapes", "质量");
constexpr const char* kDrivingGearDiameter = QT_TRANSLATE_NOOP("InertiaShapes", "传动端齿轮直径");
constexpr const char* kLoadGearDiameter = QT_TRANSLATE_NOOP("InertiaShapes", "负载齿轮直径");
constexpr const char* kGearWidth = QT_TRANSLATE_NOOP("InertiaShapes", "轮宽");
constexpr const char* kDrivingGearTeeth = QT_TRANSLATE_NOOP("InertiaShapes", "传动端齿轮齿数");
constexpr const char* kLoadGearTeeth = QT_TRANSLATE_NOOP("InertiaShapes", "负载端齿轮齿数");
constexpr const char* kDrivingGearMass = QT_TRANSLATE_NOOP("InertiaShapes", "传动轮质量");
constexpr const char* kLoadGearMass = QT_TRANSLATE_NOOP("InertiaShapes", "负载轮质量");

// A table not named here, such as the cones' mass tables C1 and E1, keeps every description from
// the database; G2 labels both masses with the plain mass text, while F2 names each gear.
constexpr std::array<ShapeLabels, 11> kShapeLabels{{
    {"MSGWINDOW_TABLE_A1", {kLength, kDensity, kOuterDiameter, nullptr}},
    {"MSGWINDOW_TABLE_C2", {kLength, kDensity, kOuterDiameter, nullptr}},
    {"MSGWINDOW_TABLE_B1", {kLength, kDensity, kOuterDiameter, kInnerDiameter}},
    {"MSGWINDOW_TABLE_E2", {kLength, kDensity, kOuterDiameter, kInnerDiameter}},
    {"MSGWINDOW_TABLE_A2", {kMass, nullptr, nullptr, nullptr}},
    {"MSGWINDOW_TABLE_B2", {kMass, nullptr, nullptr, nullptr}},
    {"MSGWINDOW_TABLE_D1", {kDensity, kDrivingGearDiameter, kLoadGearDiameter, kGearWidth}},
    {"MSGWINDOW_TABLE_F1", {kDensity, kDrivingGearDiameter, kLoadGearDiameter, kGearWidth}},
    {"MSGWINDOW_TABLE_D2", {kMass, kMass, nullptr, nullptr}},
    {"MSGWINDOW_TABLE_F2", {kDrivingGearTeeth, kLoadGearTeeth, kDrivingGearMass, kLoadGearMass}},
    {"MSGWINDOW_TABLE_G2", {kDrivingGearTeeth, kLoadGearTeeth, kMass, kMass}},
}};

struct ShapeRowRange {
    std::string_view symbol;
    ValueRange range;
};

// A body has a length, a density, an outer size, a width and teeth above 0, and the gear ratio
// divides by D2 and G2; an inner or small-end radius of 0 is a solid body. A mass may be 0: the
// mass-known box starts the masses there for the user to type.
constexpr std::array<ShapeRowRange, 12> kShapeRowRanges{{
    {"L", kPositive},
    {"ρ", kPositive},
    {"R0", kPositive},
    {"R1", kNonNegative},
    {"D1", kPositive},
    {"D2", kPositive},
    {"W", kPositive},
    {"G1", kPositive},
    {"G2", kPositive},
    {"m", kNonNegative},
    {"m1", kNonNegative},
    {"m2", kNonNegative},
}};

// loadShapeTable cuts columns 1 and 3 of each row to this many bytes.
constexpr std::size_t kMaxCellBytes = 79;

// A value of a list by position; a damaged table may leave the list short.
double valueAt(std::span<const double> values, std::size_t index)
{
    // A hollow-cylinder list without an R1 row therefore computes as a solid cylinder, with R1
    // taken as 0.
    return index < values.size() ? values[index] : 0.0;
}

bool isGearPair(InertiaShape shape)
{
    // This decides InertiaResult::hasGearParts, which tells the caller that I1 and I2 were filled.
    return shape == InertiaShape::GearPairByDiameters || shape == InertiaShape::GearPairByTeeth ||
           shape == InertiaShape::GearPairByTeeth2;
}

// The frustum as a sum of terms in R1 and d = R0 - R1; with R1 = 0 it is the cone,
// with R1 = R0 the cylinder.
double truncatedConeInertia(double L, double rho, double R0, double R1)
{
    const double a = R1;
    const double d = R0 - R1;
    // Here a is R1 and t is 2·R1², so the lines add R1^4, 2·R1^3·d, 2·R1^2·d^2, R1·d^3 and d^4/5
    // in turn.
    const double t = a * 2.0 * a;
    double S = a * a * a * a;
    S = S + t * a * d;
    S = S + d * t * d;
    S = S + d * a * d * d;
    S = S + d * d * d * d / 5.0;
    // For example, L = 1, ρ = 1, R0 = 2 and R1 = 1 give a = d = 1, S = 6.2 and I = 6.2 × 1.5707963
    // ≈ 9.739.
    return S * (L * kHalfPi * rho);
}

} // namespace

const ShapeSpec& shapeSpec(InertiaShape shape)
{
    // The shape's number runs from 1 to kShapeCount, and that number less one is its entry in
    // kShapes.
    return kShapes[static_cast<int>(shape) - 1];
}

ValueRange shapeRowRange(std::string_view symbol)
{
    for (const ShapeRowRange& row : kShapeRowRanges) {
        if (row.symbol == symbol)
            return row.range;
    }
    return kAnyFinite;
}

bool shapeRowTakes(std::string_view symbol, std::string_view text)
{
    // The text is read the way the computation reads it, so "0" is refused for L but accepted for
    // R1.
    return shapeRowRange(symbol).contains(readShapeValueCell(text));
}

void applyShapeLabels(std::vector<ShapeTableRow>& rows, std::string_view table)
{
    // Rows beyond the four labels, and labels beyond the rows, are left alone.
    for (const ShapeLabels& entry : kShapeLabels) {
        if (entry.table != table)
            continue;
        for (std::size_t i = 0; i < entry.labels.size() && i < rows.size(); ++i) {
            if (entry.labels[i] != nullptr)
                rows[i].description = translate("InertiaShapes", entry.labels[i]);
        }
    }
}

Result<std::vector<ShapeTableRow>, DatabaseError> loadShapeTable(const std::string& databasePath,
                                                                 std::string_view table)
{
    std::vector<ShapeTableRow> rows;
    auto read = queryTable(databasePath, table, [&rows](const RowCells& cells) {
        // Column 0 is read as the number, columns 1 and 3 are cut to kMaxCellBytes, and column 2
        // stays whole.
        rows.push_back({readNumber(cells.raw(0)), cutToBytes(cells.text(1), kMaxCellBytes), cells.text(2),
                        cutToBytes(cells.text(3), kMaxCellBytes)});
    });
    if (!read)
        return Failure(std::move(read).error());
    // The labels go on after the read, so for a listed table they replace the database's
    // descriptions.
    applyShapeLabels(rows, table);
    return rows;
}

double readShapeValueCell(std::string_view text)
{
    // shapeRowTakes reads through this function as well, so a cell is checked the same way it is
    // computed.
    return readNumber(afterClosingParenthesis(text));
}

std::vector<double> computeMass(InertiaShape shape, std::span<const double> values, ShapeResult& geometry)
{
    // The dimensions are recorded first so that computeInertia later finds this list's radii or
    // diameters in `geometry`.
    readGeometry(shape, values, geometry);
    switch (shape) {
    case InertiaShape::SolidCylinder: {
        const double L = valueAt(values, 0), rho = valueAt(values, 1), R0 = valueAt(values, 2);
        // For example, L = 1, ρ = 7800 and R0 = 0.1 give 0.1 × 3.1415926 × 0.1 × 7800 ≈ 245.04.
        return {R0 * kPi * R0 * rho * L};
    }
    case InertiaShape::HollowCylinder: {
        const double L = valueAt(values, 0), rho = valueAt(values, 1), R0 = valueAt(values, 2);
        const double R1 = valueAt(values, 3);
        // An R1 above R0 makes this negative, which the calculator shows as an impossible mass.
        return {(R0 * R0 - R1 * R1) * kPi * rho * L};
    }
    case InertiaShape::GearPairByDiameters:
    case InertiaShape::GearPairByTeeth:
    case InertiaShape::GearPairByTeeth2: {
        const double rho = valueAt(values, 0), D1 = valueAt(values, 1), D2 = valueAt(values, 2);
        const double W = valueAt(values, 3);
        // Each gear is a disc of diameter D and width W, with mass π·D²/4·W·ρ; the masses come in
        // the order m1, m2.
        return {D1 * D1 * kPi * rho * W * 0.25, D2 * D2 * kPi * rho * W * 0.25};
    }
    case InertiaShape::SolidCone:
    case InertiaShape::TruncatedCone:
        // The cones' inertia is computed from their dimensions directly, so they give no masses.
        break;
    }
    return {};
}

void readGeometry(InertiaShape shape, std::span<const double> values, ShapeResult& geometry)
{
    switch (shape) {
    case InertiaShape::SolidCylinder:
        geometry.r0 = valueAt(values, 2);
        break;
    case InertiaShape::HollowCylinder:
        geometry.r0 = valueAt(values, 2);
        geometry.r1 = valueAt(values, 3);
        break;
    case InertiaShape::GearPairByDiameters:
    case InertiaShape::GearPairByTeeth:
    case InertiaShape::GearPairByTeeth2:
        geometry.d1 = valueAt(values, 1);
        geometry.d2 = valueAt(values, 2);
        break;
    case InertiaShape::SolidCone:
    case InertiaShape::TruncatedCone:
        break;
    }
}

InertiaResult computeInertia(InertiaShape shape, std::span<const double> values, ShapeResult& geometry)
{
    // For cylinders and gear pairs the dimensions come from `geometry`, and `values` holds only
    // masses and tooth counts.
    const double r0 = geometry.r0, r1 = geometry.r1, d1 = geometry.d1, d2 = geometry.d2;
    InertiaResult result;
    switch (shape) {
    case InertiaShape::SolidCylinder: {
        const double m = valueAt(values, 0);
        // This is m·R0²/2; for example, m = 245.04 and R0 = 0.1 give ≈ 1.2252.
        result.I = r0 * m * r0 * 0.5;
        break;
    }
    case InertiaShape::HollowCylinder: {
        const double m = valueAt(values, 0);
        result.I = (r0 * r0 + r1 * r1) * m * 0.5;
        break;
    }
    case InertiaShape::SolidCone: {
        const double L = valueAt(values, 0), rho = valueAt(values, 1), R0 = valueAt(values, 2);
        result.I = rho * kPi * R0 * R0 * R0 * R0 * L / 10.0;
        break;
    }
    case InertiaShape::GearPairByDiameters: {
        const double m1 = valueAt(values, 0), m2 = valueAt(values, 1);
        result.I1 = d1 * m1 * d1 * 0.125;
        result.I2 = d2 * m2 * d2 * 0.125;
        result.I = (d1 * d1 / (d2 * d2)) * result.I2 + result.I1;
        break;
    }
    case InertiaShape::TruncatedCone:
        result.I = truncatedConeInertia(valueAt(values, 0), valueAt(values, 1), valueAt(values, 2),
                                        valueAt(values, 3));
        break;
    case InertiaShape::GearPairByTeeth:
    case InertiaShape::GearPairByTeeth2: {
        const double G1 = valueAt(values, 0), G2 = valueAt(values, 1);
        const double m1 = valueAt(values, 2), m2 = valueAt(values, 3);
        // D1 and D2 still come from the mass list; only the ratio uses the tooth counts.
        result.I1 = d1 * d1 * m1 * 0.125;
        result.I2 = d2 * d2 * m2 * 0.125;
        const double r = G1 / G2;
        // For example, G1 = 20 and G2 = 40 give r = 0.5 and I = 0.25·I2 + I1.
        result.I = r * result.I2 * r + result.I1;
        break;
    }
    }
    result.hasGearParts = isGearPair(shape);
    // The total is also kept in `geometry`, where the calculator's replacement value reads it
    // back.
    geometry.inertia = result.I;
    return result;
}

} // namespace servosel
