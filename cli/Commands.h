#pragma once

#include "InertiaShapes.h"
#include "MechanismKind.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace servosel::cli {

// The settings database cannot be read: exit status 1.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class OutputFormat { Text, Json };

struct CommandContext {
    std::string databasePath;
    OutputFormat format = OutputFormat::Text;
    std::ostream& out;
};

struct SizeRequest {
    MechanismKind kind = MechanismKind::BallScrew;
    std::vector<std::string> assignments; // NAME=VALUE
    std::vector<std::string> units;       // NAME=UNIT
};

struct InertiaRequest {
    InertiaShape shape = InertiaShape::SolidCylinder;
    std::optional<std::string> masses;   // V,V,... for the mass list
    std::optional<std::string> inertias; // V,V,... for the inertia list
    bool massKnown = false;
};

void paramsCommand(const CommandContext& context, MechanismKind kind);
void sizeCommand(const CommandContext& context, const SizeRequest& request);
void catalogueCommand(const CommandContext& context);
void densitiesCommand(const CommandContext& context);
void inertiaCommand(const CommandContext& context, const InertiaRequest& request);

} // namespace servosel::cli
