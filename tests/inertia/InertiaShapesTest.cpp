/*
 * Unit tests for the shape calculations, run without any widgets: reading a number from a value
 * cell, the per-shape table specs, computeMass and computeInertia with the ShapeResult they share,
 * the result-box texts, the fixed row labels, and loading one shape table from a database.
 * computeMass fills geometry that computeInertia later reads, and computeInertia then writes
 * geometry.inertia back, so some tests pass one ShapeResult through both calls. The database tests
 * build their tables from SQL text with ShapeTablesFixture and TestDatabase.
 */
#include "inertia/InertiaShapes.h"
#include "data/NumberText.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "ShapeTablesFixture.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace servosel {
namespace {

// The seven shapes in the order of the selector's numbers, for checks that must hold for each one.
constexpr InertiaShape kAllShapes[] = {
    InertiaShape::SolidCylinder,       InertiaShape::HollowCylinder, InertiaShape::SolidCone,
    InertiaShape::GearPairByDiameters, InertiaShape::TruncatedCone,  InertiaShape::GearPairByTeeth,
    InertiaShape::GearPairByTeeth2,
};

// A cell may hold a material name with its density after it. The expected values pin the reading
// rules: a leading space and an exponent are accepted, and reading stops at a comma, so "12,5"
// gives 12. Text with no number, an empty cell, and "(x)(y)3" all give 0.
TEST(ReadValueCell, TakesTheNumberAfterAMaterialName)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"铁(Fe)7870", 7870}, {"铜(Cu)8960", 8960}, {"7850", 7850}, {"12,5", 12},
        {"abc", 0},           {"", 0},              {" 2.5e-3", 0.0025}, {"(x)(y)3", 0},
    };
    // The cell text is streamed into the failure message so that a failing case names itself.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readShapeValueCell(c.text), c.value) << c.text;
}

TEST(ShapeSpecs, MassCellsAreTheMassRowsOfTheInertiaList)
{
    for (InertiaShape shape : kAllShapes) {
        SCOPED_TRACE(static_cast<int>(shape));
        const ShapeSpec& spec = shapeSpec(shape);
        ShapeResult geometry;
        // Every mass-list entry is set to 1.0, so only the count matters: the number of masses
        // must equal the number of massCells, which are the inertia-list rows that hold the
        // masses.
        const std::vector<double> values(spec.massRows.size(), 1.0);
        EXPECT_EQ(computeMass(shape, values, geometry).size(), spec.massCells.size());
        for (int row : spec.massCells) {
            // ASSERT stops this shape before an index past the inertia rows is used. Each mass
            // cell's label must start with "m", as in m, m1 or m2.
            ASSERT_LT(static_cast<std::size_t>(row), spec.inertiaRows.size());
            EXPECT_EQ(spec.inertiaRows[row].substr(0, 1), "m");
        }
    }
}

// Shapes 6 and 7 read their mass list from the same table F1 and share a formula. They differ in
// the inertia table (F2 against G2) and in the picture.
TEST(ShapeSpecs, ShapeSevenSharesTheMassTableOfShapeSix)
{
    const ShapeSpec& six = shapeSpec(InertiaShape::GearPairByTeeth);
    const ShapeSpec& seven = shapeSpec(InertiaShape::GearPairByTeeth2);
    EXPECT_EQ(seven.massTable, "MSGWINDOW_TABLE_F1");
    EXPECT_EQ(six.massTable, seven.massTable);
    EXPECT_EQ(six.inertiaTable, "MSGWINDOW_TABLE_F2");
    EXPECT_EQ(seven.inertiaTable, "MSGWINDOW_TABLE_G2");
    EXPECT_EQ(six.formula, seven.formula);
    EXPECT_NE(six.picture, seven.picture);
}

// The value lists here are shorter than the shape's rows, and the absent entries count as zero.
// The solid cylinder gets L and ρ but no R0, so its mass is 0, and the stale r0 = 9 is overwritten
// with 0. The cone has no mass rows, so its list is empty. A gear pair given only a density yields
// two zero masses.
TEST(ComputeMass, MissingValuesReadAsZero)
{
    ShapeResult geometry;
    geometry.r0 = 9;
    const std::vector<double> shortList{1, 7850};
    EXPECT_EQ(computeMass(InertiaShape::SolidCylinder, shortList, geometry), std::vector<double>{0.0});
    EXPECT_EQ(geometry.r0, 0.0);
    EXPECT_TRUE(computeMass(InertiaShape::SolidCone, shortList, geometry).empty());

    const std::vector<double> gearDensityOnly{7850};
    EXPECT_EQ(computeMass(InertiaShape::GearPairByTeeth, gearDensityOnly, geometry), (std::vector<double>{0.0, 0.0}));
}

TEST(ComputeMass, StoresTheGeometryTheInertiaNeeds)
{
    ShapeResult geometry;
    // For the tube, given as {L, ρ, R0, R1}, computeMass keeps the two radii that the inertia step
    // needs.
    const std::vector<double> tube{1, 7850, 0.05, 0.03};
    computeMass(InertiaShape::HollowCylinder, tube, geometry);
    EXPECT_EQ(geometry.r0, 0.05);
    EXPECT_EQ(geometry.r1, 0.03);

    const std::vector<double> gears{7850, 0.04, 0.12, 0.02};
    ShapeResult gearGeometry;
    // readGeometry takes the gear diameters from {ρ, D1, D2, W} and computes nothing, so inertia
    // stays 0.
    readGeometry(InertiaShape::GearPairByDiameters, gears, gearGeometry);
    EXPECT_EQ(gearGeometry.d1, 0.04);
    EXPECT_EQ(gearGeometry.d2, 0.12);
    EXPECT_EQ(gearGeometry.inertia, 0.0);
}

TEST(ComputeInertia, CylinderFromTheFullMassDiffersInTheSixthDigit)
{
    // The calculator reads the printed mass back and shows 0.0770673; the full double gives this.
    ShapeResult geometry;
    const std::vector<double> dims{1, 7850, 0.05};
    const std::vector<double> mass = computeMass(InertiaShape::SolidCylinder, dims, geometry);
    // The mass is π × 0.05² × 1 × 7850 = 61.65376, printed as 61.6538. I = m·R0²/2 from the
    // unrounded mass is 0.07706719, printed as 0.0770672.
    EXPECT_EQ(formatNumber(mass.at(0)), "61.6538");
    const InertiaResult result = computeInertia(InertiaShape::SolidCylinder, mass, geometry);
    EXPECT_EQ(formatNumber(result.I), "0.0770672");
    EXPECT_FALSE(result.hasGearParts);
    // computeInertia also writes its total into geometry.inertia.
    EXPECT_EQ(geometry.inertia, result.I);
}

TEST(ComputeInertia, FrustumMeetsConeAndCylinderAtItsLimits)
{
    ShapeResult geometry;
    const std::vector<double> cone{0.2, 7850, 0.05};
    const double coneI = computeInertia(InertiaShape::SolidCone, cone, geometry).I;
    // A frustum with R1 = 0 must match the cone of the same L, ρ and R0, within a relative 1e-12.
    const std::vector<double> frustumAsCone{0.2, 7850, 0.05, 0};
    EXPECT_NEAR(computeInertia(InertiaShape::TruncatedCone, frustumAsCone, geometry).I, coneI, coneI * 1e-12);

    // With R1 = R0 the frustum must match the cylinder expression written out below, and the same
    // geometry then holds the frustum's I.
    const std::vector<double> frustumAsCylinder{0.2, 7850, 0.05, 0.05};
    const double cylinderI = 1.5707963 * 7850 * 0.2 * std::pow(0.05, 4);
    const double frustumI = computeInertia(InertiaShape::TruncatedCone, frustumAsCylinder, geometry).I;
    EXPECT_NEAR(frustumI, cylinderI, cylinderI * 1e-12);
    EXPECT_EQ(geometry.inertia, frustumI);
}

TEST(ComputeInertia, ZeroTeethGiveNotANumber)
{
    ShapeResult geometry;
    geometry.d1 = 0.04;
    geometry.d2 = 0.12;
    const std::vector<double> noTeeth{0, 0, 0.2, 1.8};
    const InertiaResult result = computeInertia(InertiaShape::GearPairByTeeth, noTeeth, geometry);
    EXPECT_TRUE(result.hasGearParts);
    EXPECT_TRUE(std::isnan(result.I));
    EXPECT_EQ(formatNumber(result.I1), "4e-05");
}

TEST(ResultTexts, MassAndInertiaBoxes)
{
    const std::vector<double> one{61.6538};
    const std::vector<double> two{0.197292, 1.77563};
    EXPECT_EQ(massResultText(InertiaShape::SolidCylinder, one), "质量计算结果：\nm=61.6538 kg");
    EXPECT_EQ(massResultText(InertiaShape::GearPairByTeeth2, two), "质量计算结果：\nm1=0.197292 kg\nm2=1.77563 kg");
    // A shape with no mass list gives an empty mass text.
    EXPECT_EQ(massResultText(InertiaShape::TruncatedCone, {}), "");
    // The InertiaResult fields are I, I1, I2 and the gear flag, in that order. With the flag set,
    // the parts I1 and I2 are printed before the total I.
    EXPECT_EQ(inertiaResultText({0.0154134, 0, 0, false}), "惯量计算结果：\nI=0.0154134 kg·m²");
    EXPECT_EQ(inertiaResultText({0.000394584, 3.94584e-05, 0.00319613, true}),
              "惯量计算结果：\nI1=3.94584e-05 kg·m²\nI2=0.00319613 kg·m²\nI=0.000394584 kg·m²");
}

// Builds rows whose descriptions read "db 0", "db 1" and so on, so that a fixed label can be told
// apart from a database text.
std::vector<ShapeTableRow> describedRows(std::size_t count)
{
    std::vector<ShapeTableRow> rows(count);
    for (std::size_t i = 0; i < count; ++i)
        rows[i].description = "db " + std::to_string(i);
    return rows;
}

TEST(ShapeLabels, ReplaceOnlyTheLabelledRows)
{
    std::vector<ShapeTableRow> inertiaRows = describedRows(4);
    applyShapeLabels(inertiaRows, "MSGWINDOW_TABLE_F2");
    // Applying the labels a second time leaves the rows as one application left them.
    applyShapeLabels(inertiaRows, "MSGWINDOW_TABLE_F2");
    EXPECT_EQ(inertiaRows[0].description, "传动端齿轮齿数");
    EXPECT_EQ(inertiaRows[1].description, "负载端齿轮齿数");
    EXPECT_EQ(inertiaRows[2].description, "传动轮质量");
    EXPECT_EQ(inertiaRows[3].description, "负载轮质量");

    // Under C2, row 2 gets a fixed label while row 3 keeps its database text.
    std::vector<ShapeTableRow> coneRows = describedRows(4);
    applyShapeLabels(coneRows, "MSGWINDOW_TABLE_C2");
    EXPECT_EQ(coneRows[2].description, "外径");
    EXPECT_EQ(coneRows[3].description, "db 3");

    // C1 has no labels, so the rows come back unchanged.
    std::vector<ShapeTableRow> unlabelled = describedRows(2);
    applyShapeLabels(unlabelled, "MSGWINDOW_TABLE_C1");
    EXPECT_EQ(unlabelled, describedRows(2));

    // A list shorter than the labels is labelled as far as it goes and is never extended.
    std::vector<ShapeTableRow> shortRows = describedRows(1);
    applyShapeLabels(shortRows, "MSGWINDOW_TABLE_G2");
    ASSERT_EQ(shortRows.size(), 1u);
    EXPECT_EQ(shortRows[0].description, "传动端齿轮齿数");
}

TEST(LoadShapeTable, ReadsTheFourColumnsAndAppliesTheLabels)
{
    const std::string longUnit(100, 'u');
    // The three rows cover a value with a leading space and a unit suffix, a non-number with a
    // 100-character unit and NULL description and extra, and a row beyond the D2 labels.
    test::TestDatabase db(test::shapeTableSql(
        "MSGWINDOW_TABLE_D2", "(' 0.5kg','kg','db m1','x'),('abc','" + longUnit + "',NULL,NULL),('7','m','db third','')"));
    const auto loaded = loadShapeTable(db.path(), "MSGWINDOW_TABLE_D2");
    ASSERT_TRUE(loaded);
    const std::vector<ShapeTableRow>& rows = *loaded;
    ASSERT_EQ(rows.size(), 3u);
    // ' 0.5kg' reads as 0.5, and the D2 label replaces the database's own description.
    EXPECT_EQ(rows[0], (ShapeTableRow{0.5, "kg", "质量", "x"}));
    EXPECT_EQ(rows[1].value, 0.0);
    // The unit is cut to its first 79 characters. 'abc' reads as 0, the NULL description still
    // gets the label, and the NULL extra becomes empty text.
    EXPECT_EQ(rows[1].unit, std::string(79, 'u'));
    EXPECT_EQ(rows[1].description, "质量");
    EXPECT_EQ(rows[1].extraText, "");
    // Row 2 has no D2 label, so its database description stays.
    EXPECT_EQ(rows[2].description, "db third");
}

TEST(LoadShapeTable, MissingTableIsAFailedRead)
{
    test::TestDatabase db(test::shapeTablesSql());
    // The fixture makes no G1 table. stdout is captured to show that the failure comes back only
    // through the returned error and prints nothing.
    testing::internal::CaptureStdout();
    const auto loaded = loadShapeTable(db.path(), "MSGWINDOW_TABLE_G1");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().failure, DatabaseFailure::CannotRead);
    EXPECT_EQ(loaded.error().table, "MSGWINDOW_TABLE_G1");
}

} // namespace
} // namespace servosel
