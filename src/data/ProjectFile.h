#pragma once

#include "data/FileError.h"
#include "data/ParameterSet.h"
#include "data/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace servosel {

// The version of the project format this program writes and reads.
inline constexpr int kProjectFormatVersion = 1;

// A kept design: the parameter set of one kind with its values and units, as a small JSON
// document:
//   {"format": "servosel-project", "version": 1, "kind": 1,
//    "parameters": [{"name": "RN", "value": 1, "unit": " "}, ...]}
// Values are numbers, or "inf", "-inf", "nan". Names are for the reader; rows are matched by
// position. Descriptions are not stored: the fixed texts of the kind are applied on opening.
// A project may hold a duty cycle: a member "cycle" after the parameters, the object of a cycle
// file. This library keeps it as JSON text and leaves its reading to whoever lays cycles out.
// Likewise a project may hold its margin policy: a member "policy", the object of a policy file.
struct Project {
    MechanismKind kind = MechanismKind::None;
    ParameterSet parameters;
    // The cycle's JSON object; written as given, read back as compact text.
    std::optional<std::string> cycle = std::nullopt;
    // The policy's JSON object, kept as the cycle is.
    std::optional<std::string> policy = std::nullopt;

    bool operator==(const Project&) const = default;
};

std::string projectToJson(const Project& project);

// A project of a few dozen rows takes a few kilobytes; a file this large is something else.
constexpr std::uintmax_t kMaxProjectBytes = 4 * 1024 * 1024;

// Why a text or a file is not taken as a project.
enum class ProjectFault {
    CannotOpen,         // path, fileError
    Foreign,            // not one of this program's project files (not JSON, another format)
    TooLarge,           // path: far larger than any project (kMaxProjectBytes)
    Empty,              // nothing but white space
    NotJson,            // line: where the JSON goes wrong, in a file that names the format
    NumberOutOfRange,   // a number beyond the range of a double
    DuplicateKey,       // place: a key given twice in one object
    TooDeep,            // place: arrays or objects nested far deeper than a project's
    NoVersion,
    UnsupportedVersion, // found: the version as the file writes it
    NoKind,
    UnknownKind,        // found: the kind as the file writes it
    NoParameters,
    TooFewRows,         // kind, rowCount: the rows the file holds
    RowNotObject,       // row
    RowWithoutName,     // row
    ValueNotNumber,     // row, rowName
    ValueOutOfRange,    // kind, row, rowName, found: a value the row cannot hold (rowTakesValue)
    RowWithoutUnit,     // row, rowName
    UnitTooLong,        // row, rowName
    UnitNotTaken,       // kind, row, rowName, unit
    CycleNotObject,     // the member "cycle" is not a JSON object
    PolicyNotObject,    // the member "policy" is not a JSON object
};

struct ProjectError {
    ProjectFault fault = ProjectFault::Foreign;
    std::string path;
    FileError fileError;
    std::size_t line = 0;
    std::string place; // DuplicateKey, TooDeep: the path into the file ("cycle.segments[2].accel")
    std::string found;
    MechanismKind kind = MechanismKind::None;
    std::size_t rowCount = 0;
    std::size_t row = 0;                // 0-based
    std::optional<std::string> rowName; // when the row has a name
    std::string unit;

    bool operator==(const ProjectError&) const = default;
};

using ProjectReadResult = Result<Project, ProjectError>;

// Refuses anything that is not a project of this format: not JSON, another format or version,
// an unknown kind, fewer rows than the kind has, a value that is not a number or lies outside
// its row's range (so "nan" and "inf" only beyond the kind's rows), a unit longer
// than 79 bytes, a unit that its row does not take (rowTakesUnit), a cycle or a policy that is not
// an object.
ProjectReadResult projectFromJson(std::string_view text);

// Writes the file whole or not at all (a temporary file renamed over the target).
Result<void, FileError> saveProjectFile(const std::string& path, const Project& project);

ProjectReadResult openProjectFile(const std::string& path);

} // namespace servosel
