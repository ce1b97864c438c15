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
// A project may hold a duty cycle: a member "cycle" after the parameters, the object of a cycle
// file. This library keeps it as JSON text and leaves its reading to whoever lays cycles out.
struct Project {
    MechanismKind kind = MechanismKind::None;
    ParameterSet parameters;
    // The cycle's JSON object; written as given, read back as compact text.
    std::optional<std::string> cycle = std::nullopt;

    bool operator==(const Project&) const = default;
};

std::string projectToJson(const Project& project);

struct ProjectReadResult {
    std::optional<Project> project;
    std::string error; // a sentence for the user when project is empty
};

// Refuses anything that is not a project of this format: not JSON, another format or version,
// an unknown kind, fewer rows than the kind has, a value that is not a number, a unit longer
// than 79 bytes, a unit that its row does not take (rowTakesUnit), a cycle that is not an object.
ProjectReadResult projectFromJson(std::string_view text);

// Writes the file whole or not at all (a temporary file renamed over the target); false with
// a sentence in `error` when it cannot.
bool saveProjectFile(const std::string& path, const Project& project, std::string& error);

ProjectReadResult openProjectFile(const std::string& path);

} // namespace servosel
