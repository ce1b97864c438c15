#pragma once

#include "inertia/InertiaShapes.h"
#include "data/MechanismKind.h"
#include "presentation/MotorCsv.h"
#include "optimiser/Ranking.h"
#include "policy/MarginPolicy.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace servosel::cli {

// A file cannot be read or written — the settings database, or the output of export: exit
// status 1.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class OutputFormat { Text, Json, Csv };

struct CommandContext {
    std::string databasePath;
    OutputFormat format = OutputFormat::Text;
    std::ostream& out;
    // Where the program's data files are looked for when the working directory has none.
    std::string executableDir;
    // The user's own motors, which follow the shipped ones; empty for none.
    std::string userCataloguePath;
    // Where the facts that stop nothing go (a user catalogue that cannot be read).
    std::ostream& warnings;
};

// The parameter set of a run: the kind's defaults, or a project file (whose kind --kind may
// repeat but not contradict), with the given rows changed. The margin policy: the default, or
// the project file's, replaced by --policy FILE, with the given values changed.
struct SizeRequest {
    std::optional<MechanismKind> kind;
    std::optional<std::string> projectPath; // --params FILE
    std::vector<std::string> assignments;   // NAME=VALUE
    std::vector<std::string> units;         // NAME=UNIT
    std::optional<std::string> policyPath;  // --policy FILE
    std::vector<std::string> margins;       // --margin NAME=VALUE
    std::optional<std::string> supply;      // --supply V, the policy's supply after the margins
};

enum class ReportType { Pdf, Html, Csv };

struct ExportRequest {
    SizeRequest run;
    ReportType type = ReportType::Pdf;
    std::string outputPath;
    std::optional<std::string> cyclePath; // --cycle FILE; else the project's cycle, if any
};

struct SweepRequest {
    SizeRequest run;
    std::string vary; // NAME=FROM:TO:STEPS
};

// A duty cycle on the run's mechanism; with a motor, that motor's speed and torque over it.
struct CycleRequest {
    SizeRequest run;
    std::optional<std::string> cyclePath;  // --cycle FILE; else the project's cycle
    std::optional<std::string> motorModel; // --motor MODEL
};

// Every motor with direct drive and each fitting reducer over the cycle (or the table's stroke),
// ranked; with a scan, one motor over a range of ratios.
struct OptimizeRequest {
    SizeRequest run;
    std::optional<std::string> cyclePath; // --cycle FILE; else the project's cycle, else the stroke
    OptimiserObjective objective = OptimiserObjective::Power;
    double inertiaTarget = kDefaultInertiaTarget;
    std::optional<std::size_t> top; // --top N: the first N of the ranked trains
    struct Scan {
        std::string motorModel;
        double from = 0.0;
        double to = 0.0;
    };
    std::optional<Scan> scan; // --scan MOTOR --ratios FROM:TO
};

struct InertiaRequest {
    InertiaShape shape = InertiaShape::SolidCylinder;
    std::optional<std::string> masses;   // V,V,... for the mass list
    std::optional<std::string> inertias; // V,V,... for the inertia list
    bool massKnown = false;
};

// The user's own motors: a change to them, or their file.
struct CatalogueRequest {
    enum class Action { Show, Import, Export, Add, Remove } action = Action::Show;
    std::optional<std::string> file;     // import: the CSV file; export: the output (stdout without)
    std::vector<std::string> assignments; // add: FIELD=VALUE
    CsvEncoding encoding = CsvEncoding::Detect; // import
    std::string driveModel;              // remove
    std::string motorModel;              // remove
};

void paramsCommand(const CommandContext& context, MechanismKind kind);
void sizeCommand(const CommandContext& context, const SizeRequest& request);
void exportCommand(const CommandContext& context, const ExportRequest& request);
void sweepCommand(const CommandContext& context, const SweepRequest& request);
void cycleCommand(const CommandContext& context, const CycleRequest& request);
void optimizeCommand(const CommandContext& context, const OptimizeRequest& request);
void catalogueCommand(const CommandContext& context, const CatalogueRequest& request);
void densitiesCommand(const CommandContext& context);
void reducersCommand(const CommandContext& context);
void drivesCommand(const CommandContext& context);
void inertiaCommand(const CommandContext& context, const InertiaRequest& request);

} // namespace servosel::cli
