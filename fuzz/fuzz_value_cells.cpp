// Texts typed into value and unit cells, read back the way the two tables read them (the main
// window's own read-back rules included), and on through the calculator's flows and a sizing
// run. Input: one byte choosing the kind and the shape, then the cell texts separated by line
// feeds.

#include "presentation/CalculationReport.h"
#include "appcore/ParameterEditing.h"
#include "data/NumberText.h"
#include "FuzzChecks.h"
#include "inertia/InertiaCalculator.h"
#include "presentation/InertiaCalculatorTexts.h"
#include "SampleRuns.h"
#include "sizing/CalculationRun.h"
#include "presentation/ParameterTable.h"
#include "presentation/ResultsTable.h"
#include "presentation/SuggestionTable.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace servosel;
using servosel::fuzz::require;

std::vector<std::string> splitCells(std::string_view text)
{
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const auto end = text.find('\n', start);
        cells.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return cells;
        start = end + 1;
    }
}

// The parameter table's value cell: a text of digits, '.', 'e', '+' and '-' is read as a
// number; anything else is refused, except that the density row retries after its ')'.
// Such a text holds no blank, letter of "inf"/"nan" or 'x', so the C library reads it alike.
void checkParameterValueRule(const std::string& cell)
{
    if (!isNumericText(cell))
        return;
    require(fuzz::sameDouble(readNumber(cell), std::strtod(cell.c_str(), nullptr)),
            "a numeric text reads differently from strtod");
}

// The cells typed into every row of a table of `kind`, the same text in the value and the unit
// column, read back over a previous set the way the window reads its table after a click.
ParameterSet readBackTyped(MechanismKind kind, const std::vector<std::string>& cells)
{
    const auto rows = kindRows(kind);
    std::vector<ParameterCells> typed;
    ParameterSet previous;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& cell = cells[i % cells.size()];
        typed.push_back({std::string(fixedName(rows[i])), cell, cell});
        previous.push_back({.name = std::string(fixedName(rows[i])), .value = 1.5 * static_cast<double>(i)});
    }
    const TableReadBack readBack = readBackParameterTable(kind, typed, previous);
    require(readBack.set.size() == rows.size(), "the read-back lost rows");

    std::size_t rejected = 0;
    std::size_t outOfRange = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& cell = typed[i].value;
        const int row = static_cast<int>(i);
        const ParamRow& read = readBack.set[i];
        const bool refused = rejected < readBack.rejectedRows.size() && readBack.rejectedRows[rejected] == row;
        rejected += refused ? 1 : 0;
        const bool outside = outOfRange < readBack.outOfRangeRows.size() && readBack.outOfRangeRows[outOfRange] == row;
        outOfRange += outside ? 1 : 0;
        // A value is a decimal text, or at row 4 what follows the first ')': the ball screw and the
        // rack keep their density there, and every kind's read-back retries that row.
        const std::string density(afterClosingParenthesis(cell));
        const bool direct = isNumericText(cell);
        const bool readable = direct || (row == 4 && isNumericText(density));
        require(refused != readable, "a value text is taken or refused against the rule");
        const double number = !readable ? previous[i].value
                              : direct  ? std::strtod(cell.c_str(), nullptr)
                                        : std::strtod(density.c_str(), nullptr);
        const bool inRange = rows[i].range.contains(number);
        require(outside == (readable && !inRange), "a number is held to its row's range against the rule");
        const double expected = readable && inRange ? number : previous[i].value;
        require(fuzz::sameDouble(read.value, expected), "a read-back value differs from the rule");
        require(read.unit.size() <= kMaxUnitBytes && cell.starts_with(read.unit), "a unit is not the cell's prefix");
        require(read.name == fixedName(rows[i]), "a row lost its fixed name");

        // An edit box committed on the same text stores what the read-back stores.
        ParameterSet committed = previous;
        const ValueCommit commit = commitValueText(committed, kind, row, cell);
        const ValueCommit expectedCommit = !direct                     ? ValueCommit::NotNumber
                                           : rows[i].range.contains(std::strtod(cell.c_str(), nullptr))
                                               ? ValueCommit::Stored
                                               : ValueCommit::OutOfRange;
        require(commit == expectedCommit, "an edit box commits against the rule");
        if (direct)
            require(fuzz::sameDouble(committed[i].value, read.value), "an edit box commits another value");
    }
    require(outOfRange == readBack.outOfRangeRows.size(), "out-of-range rows out of order");
    require(rejected == readBack.rejectedRows.size(), "rejected rows out of order or out of range");
    return readBack.set;
}

// What the parameter table shows must read back into what the set holds: finite values to six
// digits; "inf" and "nan" are refused and keep the set's own value. Units come back unchanged,
// but for the angle, which is always shown (and so read back) in degrees.
void checkParameterTable(MechanismKind kind, const ParameterSet& set)
{
    const TableContent table = parameterTable(kind, set);
    require(table.rows.size() == set.size(), "the parameter table lost rows");
    std::vector<ParameterCells> shown;
    for (std::size_t i = 0; i < set.size(); ++i) {
        fuzz::requireShownValueReadsBack(set[i].value, table.rows[i].at(1));
        shown.push_back({table.rows[i].at(0), table.rows[i].at(1), table.rows[i].at(2)});
    }
    const TableReadBack readBack = readBackParameterTable(kind, shown, set);
    for (std::size_t i = 0; i < set.size(); ++i) {
        const double value = readBack.set[i].value;
        if (std::isfinite(set[i].value))
            fuzz::requireWithinSixDigits(value, set[i].value, "the shown table reads back to another value");
        else
            require(fuzz::sameDouble(value, set[i].value), "an infinite or NaN value was not kept");
        const bool angle = static_cast<int>(i) == angleRow(kind);
        require(readBack.set[i].unit == (angle ? std::string(unitChoices(UnitFamily::Angle).front()) : set[i].unit),
                "the shown table reads back to another unit");
    }
}

// A calculation on a small catalogue, so that the screening has something to pass or refuse,
// and the tables and the report of its result.
void sizeOnSmallCatalogue(MechanismKind kind, const ParameterSet& set)
{
    RunState state;
    const RunOutcome outcome = runSizingOnCatalogue(test::smallCatalogue(), kind, set, state);
    const SizingResult& result = state.results[static_cast<std::size_t>(kindNumber(kind) - 1)];
    require(resultsTable(kind, result, true).rows.size() == resultsTableFrame(kind).rows.size(),
            "the results table changed its rows");
    (void)suggestionTable(state.suggestedList);
    (void)buildCalculationReport(kind, result, state.firstStageList, state.suggestedList, outcome.completed);
}

void fillValues(ShapeList& list, const std::vector<std::string>& cells, std::size_t& next)
{
    for (ShapeListRow& row : list)
        row.value = cells[next++ % cells.size()];
}

// The calculator reads its cells after the first ')' and writes its masses back into the
// inertia list, from which the inertia is then read.
void runCalculator(InertiaShape shape, const std::vector<std::string>& cells)
{
    InertiaCalculator calculator("/nonexistent/sysQVT.qvt");
    require(calculator.refreshShape(shape).size() == 2, "a missing database did not fail both tables");
    std::size_t next = 0;
    fillValues(calculator.massList(), cells, next);
    fillValues(calculator.inertiaList(), cells, next);

    const std::vector<double> values = readShapeValues(calculator.massList());
    for (std::size_t i = 0; i < values.size(); ++i)
        require(fuzz::sameDouble(values[i], readShapeValueCell(calculator.massList()[i].value)), "readShapeValues");

    // An impossible mass is said in the mass box and written into no cell.
    if (calculator.computeMassFlow() == InertiaCalculator::MassOutcome::Computed && calculator.impossibleMass().empty()) {
        const auto& massCells = shapeSpec(shape).massCells;
        for (std::size_t i = 0; i < massCells.size(); ++i) {
            const std::string& shown = calculator.inertiaList()[static_cast<std::size_t>(massCells[i])].value;
            require(shown == formatNumber(calculator.lastMasses().at(i)), "a mass cell does not show its mass");
        }
    }
    calculator.computeInertiaFlow();
    require(!calculatorInertiaText(calculator).empty(), "no inertia text");
    calculator.toggleMassKnown();
    fillValues(calculator.inertiaList(), cells, next);
    (void)calculator.replacementValue();
    calculator.toggleMassKnown();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto kind = kindFromNumber(data[0] % kKindCount + 1);
    const auto shape = static_cast<InertiaShape>(data[0] / kKindCount % kShapeCount + 1);
    const auto cells = splitCells(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    for (const auto& cell : cells)
        checkParameterValueRule(cell);
    const ParameterSet set = readBackTyped(kind, cells);
    checkParameterTable(kind, set);
    sizeOnSmallCatalogue(kind, set);
    runCalculator(shape, cells);
    return 0;
}
