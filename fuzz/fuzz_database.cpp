// The input bytes become the settings database, and everything that reads it runs: the four
// parameter sets, the catalogue, the density table, the thirteen shape tables, a sizing run of
// each kind and the calculator's flows for each shape. Nothing may crash or hang, a failed load
// leaves its list empty, every text comes out as UTF-8 within its limits, and the file is left
// exactly as it was, with nothing beside it.

#include "CalculationRun.h"
#include "FuzzChecks.h"
#include "InertiaCalculator.h"
#include "MotorCatalogue.h"
#include "ParameterSet.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace servosel;
using servosel::fuzz::require;

std::string folder;
std::string databasePath;

void writeDatabase(const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(databasePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string readDatabase()
{
    std::ifstream in(databasePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int entriesBesideTheDatabase()
{
    int count = 0;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string_view name = entry->d_name;
            count += name != "." && name != ".." && name != "sysQVT.qvt";
        }
        closedir(dir);
    }
    return count;
}

// The file exists, so opening never fails; a query may.
void requireLoad(int code, bool listEmpty)
{
    require(code >= 0, "an existing file failed to open");
    require(code == 0 || listEmpty, "a failed load appended rows");
}

void requireText(std::string_view text, std::size_t limit = std::string_view::npos)
{
    require(fuzz::isUtf8(text), "a loaded text is not UTF-8");
    require(text.size() <= limit, "a loaded text exceeds its limit");
}

void loadParameterSets(std::array<ParameterSet, kKindCount>& sets)
{
    for (int kind = 1; kind <= kKindCount; ++kind) {
        ParameterSet& set = sets[static_cast<std::size_t>(kind - 1)];
        requireLoad(loadParameterSet(databasePath, kindFromNumber(kind), set), set.empty());
        for (const ParamRow& row : set) {
            requireText(row.name);
            requireText(row.unit, kMaxUnitBytes);
            requireText(row.description);
        }
    }
}

std::size_t loadCatalogueAndDensities()
{
    MotorList catalogue;
    requireLoad(loadMotorCatalogue(databasePath, catalogue), catalogue.empty());
    for (const MotorRecord& record : catalogue) {
        requireText(record.driveModel);
        requireText(record.motorModel);
    }
    DensityList densities;
    requireLoad(loadDensityTable(databasePath, densities), densities.empty());
    applyMaterialNames(densities);
    for (const DensityRecord& record : densities) {
        requireText(record.material);
        requireText(record.note, kMaxNoteBytes);
    }
    return catalogue.size();
}

void loadShapeTables()
{
    std::set<std::string_view> tables;
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        tables.insert(shapeSpec(static_cast<InertiaShape>(shape)).massTable);
        tables.insert(shapeSpec(static_cast<InertiaShape>(shape)).inertiaTable);
    }
    for (const std::string_view table : tables) {
        std::vector<ShapeTableRow> rows;
        requireLoad(loadShapeTable(databasePath, table, rows), rows.empty());
        for (const ShapeTableRow& row : rows) {
            requireText(row.unit, 79);
            requireText(row.description);
            requireText(row.extraText, 79);
        }
    }
}

void runEveryKind(const std::array<ParameterSet, kKindCount>& sets, std::size_t catalogueSize)
{
    for (int kind = 0; kind <= kKindCount; ++kind) {
        RunState state;
        const ParameterSet none;
        const auto outcome =
            runSizing(databasePath, kindFromNumber(kind), kind == 0 ? none : sets[static_cast<std::size_t>(kind - 1)],
                      state);
        require(state.runCatalogue.size() == catalogueSize, "the run read another catalogue");
        require(state.suggestedList.size() <= state.firstStageList.size()
                    && state.firstStageList.size() <= state.runCatalogue.size(),
                "the screening grew its lists");
        require(outcome.countText == (outcome.completed ? suggestionCountText(state.suggestedList.size()) : ""),
                "the count text does not match the run");
    }
}

void requireSymbols(const ShapeList& list, std::span<const std::string_view> symbols)
{
    require(list.size() == symbols.size(), "a calculator list has the wrong rows");
    for (std::size_t row = 0; row < list.size(); ++row)
        require(list[row].symbol == symbols[row], "a calculator list lost its symbol");
}

void runCalculator()
{
    InertiaCalculator calculator(databasePath);
    calculator.initialise();
    for (int number = 1; number <= kShapeCount; ++number) {
        const auto shape = static_cast<InertiaShape>(number);
        calculator.refreshShape(shape);
        requireSymbols(calculator.massList(), shapeSpec(shape).massRows);
        requireSymbols(calculator.inertiaList(), shapeSpec(shape).inertiaRows);
        calculator.computeMassFlow();
        calculator.computeInertiaFlow();
        calculator.toggleMassKnown();
        (void)calculator.replacementValue();
        calculator.toggleMassKnown();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Failed loads write their line to standard output, thousands of times a second.
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    close(devNull);

    char pattern[] = "/tmp/servosel-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    folder = pattern;
    databasePath = folder + "/sysQVT.qvt";
    std::atexit([] {
        std::remove(databasePath.c_str());
        rmdir(folder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeDatabase(data, size);

    std::array<ParameterSet, kKindCount> sets;
    loadParameterSets(sets);
    const std::size_t catalogueSize = loadCatalogueAndDensities();
    loadShapeTables();
    runEveryKind(sets, catalogueSize);
    runCalculator();

    require(readDatabase() == std::string_view(reinterpret_cast<const char*>(data), size),
            "the settings database was written");
    require(entriesBesideTheDatabase() == 0, "a file appeared beside the settings database");
    return 0;
}
