// The input bytes become the settings database, and everything that reads it runs: the four
// parameter sets, the catalogue, the density table, the thirteen shape tables, the reducers, the
// drives, the English texts, a sizing run of each kind and the calculator's flows for each shape. Nothing may crash or hang, a failed load
// names its table and SQLite's code, every text comes out as UTF-8 within its limits, and the
// file is left exactly as it was, with nothing beside it.

#include "sizing/CalculationRun.h"
#include "data/DatabaseTexts.h"
#include "data/DriveCatalogue.h"
#include "data/MotorCatalogue.h"
#include "data/ParameterSet.h"
#include "data/ReducerCatalogue.h"
#include "FuzzChecks.h"
#include "inertia/InertiaCalculator.h"

#include <dirent.h>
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

// The file exists, so opening never fails; a query may, and then there are no rows.
void requireFailure(const DatabaseError& error, std::string_view table)
{
    require(error.failure == DatabaseFailure::CannotRead, "an existing file failed to open");
    require(error.table == table, "a failure names another table");
    require(error.sqliteCode != 0 && !error.sqliteMessage.empty(), "a failure without SQLite's code and message");
}

template <class T>
T requireLoad(Result<T, DatabaseError> loaded, std::string_view table)
{
    if (loaded)
        return std::move(loaded).value();
    requireFailure(loaded.error(), table);
    return T{};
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
        set = requireLoad(loadParameterSet(databasePath, kindFromNumber(kind)), kindTable(kindFromNumber(kind)));
        for (const ParamRow& row : set) {
            requireText(row.name);
            requireText(row.unit, kMaxUnitBytes);
            requireText(row.description);
        }
    }
}

// The catalogue as the runs will read it: its rows, or why it cannot be read.
Result<MotorList, DatabaseError> loadCatalogueAndDensities()
{
    auto catalogue = loadMotorCatalogue(databasePath);
    if (!catalogue)
        requireFailure(catalogue.error(), "Motor_PARAM");
    for (const MotorRecord& record : catalogue.value_or({})) {
        requireText(record.driveModel);
        requireText(record.motorModel);
    }
    DensityList densities = requireLoad(loadDensityTable(databasePath), "SYS_DENSITY");
    applyMaterialNames(densities);
    for (const DensityRecord& record : densities) {
        requireText(record.material);
        requireText(record.note, kMaxNoteBytes);
    }
    return catalogue;
}

void loadShapeTables()
{
    std::set<std::string_view> tables;
    for (int shape = 1; shape <= kShapeCount; ++shape) {
        tables.insert(shapeSpec(static_cast<InertiaShape>(shape)).massTable);
        tables.insert(shapeSpec(static_cast<InertiaShape>(shape)).inertiaTable);
    }
    for (const std::string_view table : tables) {
        for (const ShapeTableRow& row : requireLoad(loadShapeTable(databasePath, table), table)) {
            requireText(row.unit, 79);
            requireText(row.description);
            requireText(row.extraText, 79);
        }
    }
}

// The tables an older file may lack: read or refused with their name, their texts UTF-8; a file
// without the English texts has none.
void loadDriveTrainsAndTexts()
{
    for (const ReducerRecord& record : requireLoad(loadReducerCatalogue(databasePath), "Reducer_PARAM"))
        requireText(record.model);
    for (const DriveRecord& record : requireLoad(loadDriveCatalogue(databasePath), "Drive_PARAM"))
        requireText(record.model);
    for (const auto& [source, english] : requireLoad(loadEnglishDatabaseTexts(databasePath), "SYS_TEXT_EN")) {
        requireText(source);
        requireText(english);
    }
}

void runEveryKind(const std::array<ParameterSet, kKindCount>& sets, const Result<MotorList, DatabaseError>& catalogue)
{
    for (int kind = 0; kind <= kKindCount; ++kind) {
        RunState state;
        const ParameterSet none;
        const auto outcome =
            runSizing(databasePath, kindFromNumber(kind), kind == 0 ? none : sets[static_cast<std::size_t>(kind - 1)],
                      state);
        require(state.suggestedList.size() <= state.firstStageList.size()
                    && state.firstStageList.size() <= state.runCatalogue.size(),
                "the screening grew its lists");
        // Two reads of a fuzzed, damaged file need not agree, not even on whether the table can be
        // read at all; the run is held to its own read: the motors it read, or none and the failure.
        if (outcome.catalogueError) {
            require(state.runCatalogue.empty(), "a failed read left motors behind");
            requireFailure(*outcome.catalogueError, "Motor_PARAM");
        } else if (catalogue) {
            require(state.runCatalogue.size() == catalogue->size(), "the run read another catalogue");
        }
        require(outcome.completed || state.suggestedList.empty(), "a stopped run suggested motors");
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
    const auto requireFailures = [](const std::vector<DatabaseError>& failures) {
        require(failures.size() <= 2, "more failures than the shape has tables");
        for (const DatabaseError& failure : failures)
            require(failure.failure == DatabaseFailure::CannotRead, "an existing file failed to open");
    };
    InertiaCalculator calculator(databasePath);
    requireFailures(calculator.initialise());
    for (int number = 1; number <= kShapeCount; ++number) {
        const auto shape = static_cast<InertiaShape>(number);
        requireFailures(calculator.refreshShape(shape));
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
    const auto catalogue = loadCatalogueAndDensities();
    loadShapeTables();
    loadDriveTrainsAndTexts();
    runEveryKind(sets, catalogue);
    runCalculator();

    require(readDatabase() == std::string_view(reinterpret_cast<const char*>(data), size),
            "the settings database was written");
    require(entriesBesideTheDatabase() == 0, "a file appeared beside the settings database");
    return 0;
}
