/*
 * Tests the inertia calculator against a small shape-table database built for each test: the
 * fixture creates the database, constructs the calculator on its path and expects initialise to
 * report no failures. Most tests then act as a user would: choose a shape with refreshShape, edit
 * cells of massList and inertiaList, run computeMassFlow or computeInertiaFlow, and compare the
 * list cells with the texts from calculatorMassText, calculatorInertiaText and
 * calculatorFormulaText. Toggling mass-known switches the inertia list from computed masses to
 * typed ones. Other tests cover table loading, the range check on typed cells, results that are
 * not finite or are negative, and the column layout.
 */
#include "inertia/InertiaCalculator.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "ShapeTablesFixture.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace servosel {
namespace {

// Gathers one field of every row through a pointer to member, so a whole column of a list can be
// compared at once.
std::vector<std::string> column(const ShapeList& list, std::string ShapeListRow::*cell)
{
    std::vector<std::string> texts;
    for (const ShapeListRow& row : list)
        texts.push_back(row.*cell);
    return texts;
}

using Texts = std::vector<std::string>;

class InertiaCalculatorTest : public testing::Test {
protected:
    // db is declared before calculator, so the database already exists when the calculator is
    // constructed with its path.
    test::TestDatabase db{test::shapeTablesSql()};
    InertiaCalculator calculator{db.path()};

    void SetUp() override { ASSERT_TRUE(calculator.initialise().empty()); }
};

TEST_F(InertiaCalculatorTest, OpensOnTheCylinderWithTheOpeningFormula)
{
    // Before any refreshShape the calculator shows the opening formula text, not the cylinder's
    // own formula, and mass is not known.
    EXPECT_EQ(calculator.shape(), InertiaShape::SolidCylinder);
    EXPECT_FALSE(calculator.massKnown());
    EXPECT_EQ(calculatorFormulaText(calculator), kInitialFormulaText);
    EXPECT_EQ(calculator.massList(), (ShapeList{{"L", "1", "m", "长度", "a1x"},
                                                {"ρ", "7850", "kg/m3", "比重", "a1y"},
                                                {"R0", "0.05", "m", "外径", "a1z"}}));
    EXPECT_EQ(calculator.inertiaList(), (ShapeList{{"m", "0", "kg", "质量", "a2x"}}));

    // Refreshing to the shape already shown still replaces the opening formula with that shape's
    // formula.
    calculator.refreshShape(InertiaShape::SolidCylinder);
    EXPECT_EQ(calculatorFormulaText(calculator), shapeSpec(InertiaShape::SolidCylinder).formula);
    EXPECT_NE(calculatorFormulaText(calculator), kInitialFormulaText);
}

// One shape's expected outcome from its table defaults, after optional edits to the inertia list
// and one computeInertiaFlow.
struct WorkedExample {
    InertiaShape shape;
    std::map<int, std::string> inertiaEdits; // row -> typed text
    Texts massCells;                         // the value column of the inertia list afterwards
    std::string massText;
    std::string inertiaText;
};

// Cones have no mass list, so their mass text is empty and their inertia cells keep the defaults;
// a truncated cone with a last cell of 0 matches the solid cone, 0.00308269. Gear pairs give I =
// I1 + (G1/G2)²·I2, for example 3.94584e-05 + 0.00319613 × (20/60)² ≈ 0.000394584.
const WorkedExample kExamples[] = {
    // The inertia is computed from the mass as its cell shows it: 0.0770673, not 0.0770672.
    {InertiaShape::SolidCylinder, {}, {"61.6538"}, "质量计算结果：\nm=61.6538 kg", "惯量计算结果：\nI=0.0770673 kg·m²"},
    {InertiaShape::HollowCylinder, {}, {"39.4584"}, "质量计算结果：\nm=39.4584 kg", "惯量计算结果：\nI=0.0670793 kg·m²"},
    {InertiaShape::SolidCone, {}, {"0.2", "7850", "0.05"}, "", "惯量计算结果：\nI=0.00308269 kg·m²"},
    {InertiaShape::TruncatedCone, {}, {"0.2", "7850", "0.05", "0"}, "", "惯量计算结果：\nI=0.00308269 kg·m²"},
    {InertiaShape::TruncatedCone, {{3, "0.05"}}, {"0.2", "7850", "0.05", "0.05"}, "", "惯量计算结果：\nI=0.0154134 kg·m²"},
    {InertiaShape::GearPairByDiameters, {}, {"0.197292", "1.77563"}, "质量计算结果：\nm1=0.197292 kg\nm2=1.77563 kg",
     "惯量计算结果：\nI1=3.94584e-05 kg·m²\nI2=0.00319613 kg·m²\nI=0.000394584 kg·m²"},
    {InertiaShape::GearPairByTeeth, {}, {"20", "60", "0.197292", "1.77563"}, "质量计算结果：\nm1=0.197292 kg\nm2=1.77563 kg",
     "惯量计算结果：\nI1=3.94584e-05 kg·m²\nI2=0.00319613 kg·m²\nI=0.000394584 kg·m²"},
    {InertiaShape::GearPairByTeeth2, {}, {"20", "60", "0.197292", "1.77563"},
     "质量计算结果：\nm1=0.197292 kg\nm2=1.77563 kg", "惯量计算结果：\nI1=3.94584e-05 kg·m²\nI2=0.00319613 kg·m²\nI=0.000394584 kg·m²"},
};

TEST_F(InertiaCalculatorTest, WorkedExamplesOfEveryShape)
{
    for (const WorkedExample& example : kExamples) {
        // All shapes run in one test, so each failure is tagged with the shape's number.
        SCOPED_TRACE(static_cast<int>(example.shape));
        calculator.refreshShape(example.shape);
        for (const auto& [row, text] : example.inertiaEdits)
            calculator.inertiaList().at(row).value = text;
        calculator.computeInertiaFlow();
        EXPECT_EQ(column(calculator.inertiaList(), &ShapeListRow::value), example.massCells);
        EXPECT_EQ(calculatorMassText(calculator), example.massText);
        EXPECT_EQ(calculatorInertiaText(calculator), example.inertiaText);
    }
}

TEST_F(InertiaCalculatorTest, MaterialEntryInTheDensityCell)
{
    // A material name in front of the density is accepted: the trailing 8960 is used, giving
    // 70.3717 kg, and the cell keeps its text as typed.
    calculator.massList()[1].value = "铜(Cu)8960";
    EXPECT_EQ(calculator.computeMassFlow(), InertiaCalculator::MassOutcome::Computed);
    EXPECT_EQ(calculatorMassText(calculator), "质量计算结果：\nm=70.3717 kg");
    EXPECT_EQ(calculator.massList()[1].value, "铜(Cu)8960");

    // A density cell with no number counts as 0, so the mass cell and the inertia both come out as
    // 0.
    calculator.massList()[1].value = "steel";
    calculator.computeInertiaFlow();
    EXPECT_EQ(calculator.inertiaList()[0].value, "0");
    EXPECT_EQ(calculatorInertiaText(calculator), "惯量计算结果：\nI=0 kg·m²");
}

TEST_F(InertiaCalculatorTest, CommaStopsTheNumber)
{
    // Worked: "12,5" reads as 12, and 12 × 61.6538 kg ≈ 739.845 kg.
    calculator.massList()[0].value = "12,5";
    calculator.computeMassFlow();
    // 12 × the mass of the 1 m default cylinder.
    EXPECT_EQ(calculatorMassText(calculator), "质量计算结果：\nm=739.845 kg");
}

TEST_F(InertiaCalculatorTest, ReplacementValueIsTheComputedInertia)
{
    calculator.refreshShape(InertiaShape::SolidCone);
    // No compute call comes first: replacementValue computes on its own and returns the inertia it
    // also stores as this shape's result, while other shapes' results stay default.
    const std::optional<double> value = calculator.replacementValue();
    ASSERT_TRUE(value);
    EXPECT_NEAR(*value, 0.00308269, 5e-9);
    EXPECT_EQ(*value, calculator.result(InertiaShape::SolidCone).inertia);
    EXPECT_EQ(calculatorInertiaText(calculator), "惯量计算结果：\nI=0.00308269 kg·m²");
    EXPECT_EQ(calculator.result(InertiaShape::SolidCylinder), ShapeResult{});
}

TEST_F(InertiaCalculatorTest, ShapesWithoutMassListComputeNoMass)
{
    for (InertiaShape shape : {InertiaShape::SolidCone, InertiaShape::TruncatedCone}) {
        calculator.refreshShape(shape);
        const ShapeList before = calculator.inertiaList();
        EXPECT_TRUE(calculator.massList().empty());
        // NoMassList leaves the mass text empty and the inertia list untouched.
        EXPECT_EQ(calculator.computeMassFlow(), InertiaCalculator::MassOutcome::NoMassList);
        EXPECT_EQ(calculatorMassText(calculator), "");
        EXPECT_EQ(calculator.inertiaList(), before);
    }
}

TEST_F(InertiaCalculatorTest, MassKnownRoundTripOnTheGearPair)
{
    calculator.refreshShape(InertiaShape::GearPairByDiameters);
    calculator.computeMassFlow();
    ASSERT_FALSE(calculatorMassText(calculator).empty());

    // Switching to known masses clears the mass text and resets each mass cell to 0.
    calculator.toggleMassKnown();
    EXPECT_TRUE(calculator.massKnown());
    EXPECT_EQ(calculatorMassText(calculator), "");
    EXPECT_EQ(column(calculator.inertiaList(), &ShapeListRow::value), (Texts{"0", "0"}));

    // The typed masses with the diameters of the mass list.
    calculator.inertiaList()[0].value = "0.2";
    calculator.inertiaList()[1].value = "1.8";
    // Worked: I = I1 + I2·(1/3)² = 0.00004 + 0.00324/9 = 0.0004; the typed masses stay in their
    // cells and no mass text appears.
    calculator.computeInertiaFlow();
    EXPECT_EQ(calculatorInertiaText(calculator), "惯量计算结果：\nI1=4e-05 kg·m²\nI2=0.00324 kg·m²\nI=0.0004 kg·m²");
    EXPECT_EQ(calculatorMassText(calculator), "");
    EXPECT_EQ(column(calculator.inertiaList(), &ShapeListRow::value), (Texts{"0.2", "1.8"}));

    // Switching back recomputes the masses from the mass list and writes them over the typed ones.
    calculator.toggleMassKnown();
    EXPECT_FALSE(calculator.massKnown());
    EXPECT_EQ(column(calculator.inertiaList(), &ShapeListRow::value), (Texts{"0.197292", "1.77563"}));
    EXPECT_EQ(calculatorMassText(calculator), "质量计算结果：\nm1=0.197292 kg\nm2=1.77563 kg");
}

TEST_F(InertiaCalculatorTest, MassKnownTakesTheDiametersTypedNow)
{
    calculator.refreshShape(InertiaShape::GearPairByTeeth);
    calculator.computeInertiaFlow();
    calculator.toggleMassKnown();
    // Tooth counts survive the toggle; only the two mass cells go to 0.
    EXPECT_EQ(column(calculator.inertiaList(), &ShapeListRow::value), (Texts{"20", "60", "0", "0"}));
    // Worked: with D1 = 0.08, m1 = 1 and m2 = 0, I1 = 0.08²·1/8 = 0.0008, I2 = 0, so I = 0.0008.
    calculator.massList()[1].value = "0.08";
    calculator.inertiaList()[2].value = "1";
    calculator.computeInertiaFlow();
    // D1 is read from the mass list when computing, not taken from when mass-known was switched
    // on.
    EXPECT_EQ(calculator.result(InertiaShape::GearPairByTeeth).d1, 0.08);
    EXPECT_EQ(calculatorInertiaText(calculator), "惯量计算结果：\nI1=0.0008 kg·m²\nI2=0 kg·m²\nI=0.0008 kg·m²");
}

TEST_F(InertiaCalculatorTest, MassIsRefusedWhileKnown)
{
    calculator.toggleMassKnown();
    calculator.inertiaList()[0].value = "5";
    const ShapeList massBefore = calculator.massList();
    // The refusal changes no cell of either list and no text, and mass stays known.
    EXPECT_EQ(calculator.computeMassFlow(), InertiaCalculator::MassOutcome::RefusedMassKnown);
    EXPECT_EQ(calculator.inertiaList()[0].value, "5");
    EXPECT_EQ(calculator.massList(), massBefore);
    EXPECT_EQ(calculatorMassText(calculator), "");
    EXPECT_TRUE(calculator.massKnown());
}

TEST_F(InertiaCalculatorTest, RefreshRestoresDefaultsAndKeepsMassKnownAndResults)
{
    calculator.refreshShape(InertiaShape::HollowCylinder);
    calculator.computeInertiaFlow();
    const ShapeResult computed = calculator.result(InertiaShape::HollowCylinder);
    calculator.massList()[0].value = "3";
    calculator.toggleMassKnown();

    // Refreshing the same shape restores table defaults and clears the texts, but keeps mass-known
    // and the result already computed.
    calculator.refreshShape(InertiaShape::HollowCylinder);
    EXPECT_TRUE(calculator.massKnown());
    EXPECT_EQ(calculator.result(InertiaShape::HollowCylinder), computed);
    EXPECT_EQ(calculator.massList()[0].value, "1");
    EXPECT_EQ(calculator.inertiaList()[0].value, "0");
    EXPECT_EQ(calculatorMassText(calculator), "");
    EXPECT_EQ(calculatorInertiaText(calculator), "");
    EXPECT_EQ(calculatorFormulaText(calculator), shapeSpec(InertiaShape::HollowCylinder).formula);
}

TEST_F(InertiaCalculatorTest, MassCellThatNoLongerExistsIsSkipped)
{
    calculator.refreshShape(InertiaShape::GearPairByTeeth);
    // With the list cut to three rows only m1 gets a cell; m2 is still computed and shown in the
    // mass text.
    calculator.inertiaList().resize(3);
    EXPECT_EQ(calculator.computeMassFlow(), InertiaCalculator::MassOutcome::Computed);
    EXPECT_EQ(column(calculator.inertiaList(), &ShapeListRow::value), (Texts{"20", "60", "0.197292"}));
    EXPECT_EQ(calculatorMassText(calculator), "质量计算结果：\nm1=0.197292 kg\nm2=1.77563 kg");
}

TEST_F(InertiaCalculatorTest, GearShapesShareTheMassListButNotTheInertiaList)
{
    calculator.refreshShape(InertiaShape::GearPairByTeeth);
    const ShapeList sixMass = calculator.massList();
    EXPECT_EQ(column(calculator.inertiaList(), &ShapeListRow::description),
              (Texts{"传动端齿轮齿数", "负载端齿轮齿数", "传动轮质量", "负载轮质量"}));
    EXPECT_EQ(column(calculator.inertiaList(), &ShapeListRow::unit), (Texts{"z", "z", "kg", "kg"}));

    // The second teeth shape reuses the mass list of the first but loads its own inertia list,
    // with other units and tags.
    calculator.refreshShape(InertiaShape::GearPairByTeeth2);
    EXPECT_EQ(calculator.massList(), sixMass);
    EXPECT_EQ(column(calculator.massList(), &ShapeListRow::description),
              (Texts{"比重", "传动端齿轮直径", "负载齿轮直径", "轮宽"}));
    EXPECT_EQ(calculator.inertiaList(), (ShapeList{{"G1", "20", "teeth", "传动端齿轮齿数", "g2"},
                                                   {"G2", "60", "teeth", "负载端齿轮齿数", "g2"},
                                                   {"m1", "0", "kgs", "质量", "g2"},
                                                   {"m2", "0", "kgs", "质量", "g2"}}));
}

TEST(InertiaCalculatorTables, ExtraTableRowsAreDroppedAndMissingOnesLeaveEmptyCells)
{
    // Worked: the solid cylinder takes the first three of A1's five rows; B1 has two rows for the
    // hollow cylinder's four, so R0 and R1 keep only their symbols.
    test::TestDatabase db(
        test::shapeTableSql("MSGWINDOW_TABLE_A1", "('1','m','a','x'),('2','m','b','x'),('3','m','c','x'),"
                                                  "('4','m','d','x'),('5','m','e','x')") +
        test::shapeTableSql("MSGWINDOW_TABLE_B1", "('1.5','m','a','x'),('7850','kg','b','x')"));
    // value() makes a failed table load throw and fail the test.
    const auto defaults = [&](std::string_view table) { return loadShapeTable(db.path(), table).value(); };
    EXPECT_EQ(buildShapeList(InertiaShape::SolidCylinder, true, defaults("MSGWINDOW_TABLE_A1")),
              (ShapeList{{"L", "1", "m", "长度", "x"}, {"ρ", "2", "m", "比重", "x"}, {"R0", "3", "m", "外径", "x"}}));
    EXPECT_EQ(buildShapeList(InertiaShape::HollowCylinder, true, defaults("MSGWINDOW_TABLE_B1")),
              (ShapeList{{"L", "1.5", "m", "长度", "x"},
                         {"ρ", "7850", "kg", "比重", "x"},
                         {"R0", "", "", "", ""},
                         {"R1", "", "", "", ""}}));
}

TEST(InertiaCalculatorTables, DamagedMassListComputesWithZeros)
{
    // B1 gives no rows for R0 and R1, so their empty cells count as 0 and the inertia computes to
    // 0.
    test::TestDatabase db(test::shapeTableSql("MSGWINDOW_TABLE_B1", "('1','m','a',''),('7850','kg','b','')") +
                          test::shapeTableSql("MSGWINDOW_TABLE_B2", "('0','kg','m','')"));
    InertiaCalculator calculator(db.path());
    calculator.refreshShape(InertiaShape::HollowCylinder);
    calculator.computeInertiaFlow();
    EXPECT_EQ(calculator.inertiaList()[0].value, "0");
    EXPECT_EQ(calculatorInertiaText(calculator), "惯量计算结果：\nI=0 kg·m²");
}

TEST(InertiaCalculatorTables, MissingDatabaseLeavesTheSymbolsOnly)
{
    test::TempFolder folder;
    // The folder is new and empty, so no database exists at this path.
    InertiaCalculator calculator((folder.path() / "sysQVT.qvt").string());
    // Standard output is captured to check that initialise reports its failures only through the
    // returned vector.
    testing::internal::CaptureStdout();
    const std::vector<DatabaseError> failures = calculator.initialise();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // One failure per table the opening cylinder loads, A1 then A2.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].failure, DatabaseFailure::CannotOpen);
    EXPECT_EQ(failures[0].table, "MSGWINDOW_TABLE_A1");
    EXPECT_EQ(failures[1].table, "MSGWINDOW_TABLE_A2");
    EXPECT_EQ(calculator.massList(), (ShapeList{{"L", "", "", "", ""}, {"ρ", "", "", "", ""}, {"R0", "", "", "", ""}}));
    EXPECT_EQ(calculator.inertiaList(), (ShapeList{{"m", "", "", "", ""}}));
    // A failed open must not create the database file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sysQVT.qvt"));

    // Empty cells count as 0, so both results are 0 rather than an error.
    calculator.computeInertiaFlow();
    EXPECT_EQ(calculatorMassText(calculator), "质量计算结果：\nm=0 kg");
    EXPECT_EQ(calculatorInertiaText(calculator), "惯量计算结果：\nI=0 kg·m²");
}

// Each expectation from what a body can be: a length, density, outer size, width or tooth count
// of 0 or below makes no body (and D2, G2 divide the gear ratio); a solid body has an inner
// radius of 0; a mass may be 0 (the known-mass cells start there) but never below; no typed
// number is infinite.
struct TypedCell {
    const char* symbol;
    const char* text;
    // Whether shapeRowTakes accepts this text for this symbol.
    bool taken;
};

// "1e309" is beyond the range of a double and is refused as infinite; a material prefix before the
// density is accepted.
const TypedCell kTypedCells[] = {
    {"L", "0.2", true},   {"L", "0", false},      {"L", "-1", false},    {"L", "1e309", false},
    {"ρ", "铁(Fe)7870", true}, {"ρ", "0", false}, {"ρ", "-7850", false}, {"R0", "0", false},
    {"R1", "0", true},    {"R1", "-0.01", false}, {"D1", "0", false},    {"D2", "0", false},
    {"W", "0.001", true}, {"W", "-0.02", false},  {"G1", "0", false},    {"G2", "0", false},
    {"G2", "60", true},   {"m", "0", true},       {"m1", "-1", false},   {"m2", "1e309", false},
    {"m2", "1.77563", true},
};

TEST(ShapeRowRanges, RefuseWhatNoBodyHas)
{
    for (const TypedCell& cell : kTypedCells) {
        SCOPED_TRACE(std::string(cell.symbol) + " = " + cell.text);
        EXPECT_EQ(shapeRowTakes(cell.symbol, cell.text), cell.taken);
    }
    // Every symbol of every list has its range.
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        const ShapeSpec& spec = shapeSpec(static_cast<InertiaShape>(shape));
        for (const auto rows : {spec.massRows, spec.inertiaRows}) {
            for (const std::string_view symbol : rows)
                EXPECT_FALSE(shapeRowTakes(symbol, "-1")) << symbol;
        }
    }
}

TEST(ShapeRowRanges, AreSaidWithTheRowAndItsRange)
{
    // The message names the symbol and its range, "> 0" for a strict bound and "≥ 0" for an inner
    // radius.
    EXPECT_EQ(shapeValueOutOfRangeText("L"), "编辑框中输入的值超出范围（L 的取值范围：> 0），已保留原值！");
    EXPECT_EQ(shapeValueOutOfRangeText("R1"), "编辑框中输入的值超出范围（R1 的取值范围：≥ 0），已保留原值！");
}

// Follows the symbol's name in the mass or inertia text when a result is not finite or is
// negative.
constexpr const char* kImpossible = " 无法算出：结果不是有限的非负数，请检查输入的尺寸与密度";

TEST_F(InertiaCalculatorTest, ImpossibleMassIsSaidAndNeitherWrittenNorSent)
{
    // A tube whose inner radius is above its outer: π·(0.05² − 0.06²)·1·7850 < 0.
    calculator.refreshShape(InertiaShape::HollowCylinder);
    // Row 3 is R1, set above the outer radius 0.05.
    calculator.massList()[3].value = "0.06";
    const ShapeList before = calculator.inertiaList();
    // An impossible mass makes replacementValue give nothing and impossibleMass name the symbol;
    // the inertia cells are not written.
    EXPECT_FALSE(calculator.replacementValue());
    EXPECT_EQ(calculator.impossibleMass(), "m");
    EXPECT_EQ(calculatorMassText(calculator), std::string("质量计算结果：\nm") + kImpossible);
    EXPECT_EQ(calculatorInertiaText(calculator), std::string("惯量计算结果：\nI") + kImpossible);
    EXPECT_EQ(calculator.inertiaList(), before);

    // A cylinder of 1e200 m both ways weighs more than a double holds.
    calculator.refreshShape(InertiaShape::SolidCylinder);
    calculator.massList()[0].value = "1e200";
    calculator.massList()[2].value = "1e200";
    // The mass flow still reports Computed for an infinite mass; the impossibility shows only in
    // the text.
    EXPECT_EQ(calculator.computeMassFlow(), InertiaCalculator::MassOutcome::Computed);
    EXPECT_EQ(calculatorMassText(calculator), std::string("质量计算结果：\nm") + kImpossible);

    // Possible values again: the boxes show numbers.
    calculator.refreshShape(InertiaShape::SolidCylinder);
    // After refreshing, the defaults compute again and no symbol is named as impossible.
    EXPECT_TRUE(calculator.replacementValue());
    EXPECT_EQ(calculator.impossibleInertia(), "");
    EXPECT_EQ(calculatorMassText(calculator), "质量计算结果：\nm=61.6538 kg");
}

TEST_F(InertiaCalculatorTest, ImpossibleInertiaOfKnownMassesIsNamed)
{
    // Gear teeth of 0 from a damaged table: I = (0/0)²·I2 + I1 is not a number; I1 and I2 stand.
    calculator.refreshShape(InertiaShape::GearPairByTeeth);
    calculator.toggleMassKnown();
    // Both tooth counts at 0 make the ratio 0/0.
    calculator.inertiaList()[0].value = "0";
    calculator.inertiaList()[1].value = "0";
    calculator.inertiaList()[2].value = "1";
    EXPECT_FALSE(calculator.replacementValue());
    EXPECT_EQ(calculator.impossibleInertia(), "I");
    EXPECT_EQ(calculatorInertiaText(calculator), std::string("惯量计算结果：\nI") + kImpossible);
    // Dimensions too large for a double: I1 = D1²·m1/8 overflows first.
    calculator.massList()[1].value = "1e200";
    calculator.inertiaList()[0].value = "20";
    calculator.inertiaList()[1].value = "60";
    calculator.computeInertiaFlow();
    EXPECT_EQ(calculator.impossibleInertia(), "I1");
}

TEST(InertiaCalculatorColumns, FiveColumnsOfBothLists)
{
    // Both lists share these five columns; the first and last have no title.
    const auto columns = shapeListColumns();
    ASSERT_EQ(columns.size(), 5u);
    const char* titles[] = {"", "参数值", "单位", "说明", ""};
    const int widths[] = {40, 80, 60, 80, 80};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].title, titles[i]);
        EXPECT_EQ(columns[i].width, widths[i]);
    }
}

} // namespace
} // namespace servosel
