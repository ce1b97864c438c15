#pragma once

#include "ParameterSet.h"

#include <optional>
#include <string>
#include <string_view>

namespace servosel {

// A kept design: the parameter set of one kind with its values and units, as a small JSON
// document:
//   {"format": "servosel-project", "version": 1, "kind": 1,
//    "parameters": [{"name": "RN", "value": 1, "unit": " "}, ...]}
// Values are numbers, or "inf", "-inf", "nan". Names are for the reader; rows are matched by
// position. Descriptions are not stored: the fixed texts of the kind are applied on opening.
struct Project {
    MechanismKind kind = MechanismKind::None;
    ParameterSet parameters;

    bool operator==(const Project&) const = default;
};

std::string projectToJson(const Project& project);

struct ProjectReadResult {
    std::optional<Project> project;
    std::string error; // a sentence for the user when project is empty
};

// Refuses anything that is not a project of this format: not JSON, another format or version,
// an unknown kind, fewer rows than the kind has, a value that is not a number, a unit longer
// than 79 bytes, a unit that its row does not take (rowTakesUnit).
ProjectReadResult projectFromJson(std::string_view text);

// Writes the file whole or not at all (a temporary file renamed over the target); false with
// a sentence in `error` when it cannot.
bool saveProjectFile(const std::string& path, const Project& project, std::string& error);

ProjectReadResult openProjectFile(const std::string& path);

} // namespace servosel
