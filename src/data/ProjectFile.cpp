/*
 * Writes and reads project files. A project file is a JSON object with format, version, kind and
 * parameter rows, plus optional cycle and policy members that are kept as raw JSON text.
 * projectToJson builds the text by hand so that each row sits on one line. projectFromJson checks
 * the members in a fixed order and returns the first fault as a ProjectError carrying what its
 * message needs. Non-finite values travel as the strings "inf", "-inf" and "nan", since JSON
 * numbers cannot hold them. openProjectFile limits the file size before anything is parsed.
 */
#include "data/ProjectFile.h"

#include "data/AtomicFile.h"
#include "data/BoundedFile.h"
#include "data/NumberText.h"
#include "data/StrictJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace servosel {

namespace {

using Json = nlohmann::ordered_json;

// Whether this text occurs in the raw file decides if an unparsable file is reported as damaged or
// as foreign.
constexpr std::string_view kFormatName = "servosel-project";
// A project nests its cycle four levels deep and a cycle file allows sixteen; nothing deeper is
// read, so that neither reading nor writing the members back recurses over absurd nesting.
constexpr std::size_t kMaxProjectDepth = 24;

// Used both for writing and for reading, so the two sides always name the members alike.
constexpr std::string_view kCycleKey = "cycle";
constexpr std::string_view kPolicyKey = "policy";

// For faults whose message needs no detail from the file.
Failure<ProjectError> refused(ProjectFault fault)
{
    ProjectError error;
    error.fault = fault;
    return Failure(std::move(error));
}

// The fault `fault` with the value the file gives, as JSON writes it.
Failure<ProjectError> refused(ProjectFault fault, const Json& found)
{
    ProjectError error;
    error.fault = fault;
    error.found = found.dump();
    return Failure(std::move(error));
}

Json valueToJson(double value)
{
    // Finite values stay JSON numbers. Infinity becomes "inf" or "-inf" and NaN becomes "nan", the
    // exact strings valueFromJson accepts, so a saved value reads back the same.
    if (std::isfinite(value))
        return value;
    return formatRoundTrip(value);
}

std::optional<double> valueFromJson(const Json& value)
{
    // Integers count as numbers here too. Any other string, a bool or null gives nullopt, which
    // readRow reports as ValueNotNumber.
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "inf")
            return HUGE_VAL;
        if (text == "-inf")
            return -HUGE_VAL;
        if (text == "nan")
            return std::nan("");
    }
    return std::nullopt;
}

// A fault of the row at `index`, naming the row when it has a name.
ProjectError rowFault(ProjectFault fault, std::size_t index, const Json& row)
{
    ProjectError error;
    error.fault = fault;
    error.row = index;
    if (const auto name = row.find("name"); name != row.end() && name->is_string())
        error.rowName = name->get<std::string>();
    return error;
}

Result<ParamRow, ProjectError> readRow(MechanismKind kind, std::size_t index, const Json& row)
{
    // The checks run in a fixed order (object, name, value, value range, unit present, unit
    // length, unit offered) and the first failure stops the row. Extra members are ignored. The
    // description stays empty until applyRowTexts fills it.
    if (!row.is_object())
        return Failure(rowFault(ProjectFault::RowNotObject, index, row));
    const auto name = row.find("name");
    if (name == row.end() || !name->is_string())
        return Failure(rowFault(ProjectFault::RowWithoutName, index, row));
    const auto value = row.find("value");
    const auto number = value == row.end() ? std::nullopt : valueFromJson(*value);
    if (!number)
        return Failure(rowFault(ProjectFault::ValueNotNumber, index, row));
    if (!rowTakesValue(kind, index, *number)) {
        ProjectError error = rowFault(ProjectFault::ValueOutOfRange, index, row);
        error.kind = kind;
        error.found = formatRoundTrip(*number);
        return Failure(std::move(error));
    }
    const auto unit = row.find("unit");
    if (unit == row.end() || !unit->is_string())
        return Failure(rowFault(ProjectFault::RowWithoutUnit, index, row));
    const auto& unitText = unit->get_ref<const std::string&>();
    // The same limit that loadParameterSet cuts database units to; a file's overlong unit is
    // refused instead of cut.
    if (unitText.size() > kMaxUnitBytes)
        return Failure(rowFault(ProjectFault::UnitTooLong, index, row));
    // A unit the row's drop-down does not offer would be read by the byte rules kept for old
    // settings, so "m" as a length would silently mean millimetres.
    if (!rowTakesUnit(kind, index, unitText)) {
        ProjectError error = rowFault(ProjectFault::UnitNotTaken, index, row);
        error.kind = kind;
        error.unit = unitText;
        return Failure(std::move(error));
    }
    return ParamRow{name->get<std::string>(), *number, unitText, ""};
}

// An object's text as a member of the project: each of its lines indented one level more.
// Line breaks in JSON text are white space only, never inside a string.
std::string indentedMember(std::string_view object)
{
    // Trailing white space is dropped, then two spaces follow each newline. For example, "{\n
    // \"a\": 1\n}\n" becomes "{\n    \"a\": 1\n  }", which lines up under the project's own
    // members.
    const std::size_t end = object.find_last_not_of(" \t\r\n");
    object = object.substr(0, end == std::string_view::npos ? 0 : end + 1);
    std::string text;
    text.reserve(object.size() + object.size() / 16);
    for (const char c : object) {
        text += c;
        if (c == '\n')
            text += "  ";
    }
    return text;
}

} // namespace

// The kind is written as its number. Cycle and policy are inserted as stored text without being
// parsed again, so they must hold JSON objects for the file to read back. No rows gives
// "parameters": [].
std::string projectToJson(const Project& project)
{
    // One row a line, so that a person can read and compare the file.
    std::string text = "{\n  \"format\": " + Json(kFormatName).dump() + ",\n  \"version\": " +
                       std::to_string(kProjectFormatVersion) + ",\n  \"kind\": " + std::to_string(kindNumber(project.kind)) +
                       ",\n  \"parameters\": [";
    for (std::size_t i = 0; i < project.parameters.size(); ++i) {
        const ParamRow& row = project.parameters[i];
        const Json object = {{"name", row.name}, {"value", valueToJson(row.value)}, {"unit", row.unit}};
        text += (i == 0 ? "\n    " : ",\n    ") + object.dump();
    }
    text += project.parameters.empty() ? "]" : "\n  ]";
    if (project.cycle)
        text += ",\n  \"" + std::string(kCycleKey) + "\": " + indentedMember(*project.cycle);
    if (project.policy)
        text += ",\n  \"" + std::string(kPolicyKey) + "\": " + indentedMember(*project.policy);
    text += "\n}\n";
    return text;
}

ProjectReadResult projectFromJson(std::string_view text)
{
    // Blank input is told apart from broken JSON before parsing.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return refused(ProjectFault::Empty);
    // Besides the depth limit, the strict parser refuses duplicate keys and out-of-range numbers,
    // each mapped to its own fault below.
    auto parsed = parseStrictJson<Json>(text, kMaxProjectDepth);
    if (!parsed) {
        // A file that names the format is one of ours that got cut or edited badly.
        if (text.find(kFormatName) == std::string_view::npos)
            return refused(ProjectFault::Foreign);
        const JsonRefusal& stop = parsed.error();
        ProjectError error;
        // The place is kept for every stop, but a line number only for NotJson.
        error.place = stop.place;
        switch (stop.stop) {
        case JsonStop::NotJson:
            error.fault = ProjectFault::NotJson;
            error.line = stop.line;
            break;
        case JsonStop::NumberOutOfRange: error.fault = ProjectFault::NumberOutOfRange; break;
        case JsonStop::DuplicateKey: error.fault = ProjectFault::DuplicateKey; break;
        case JsonStop::TooDeep: error.fault = ProjectFault::TooDeep; break;
        }
        return Failure(std::move(error));
    }
    const Json& document = *parsed;

    if (!document.is_object())
        return refused(ProjectFault::Foreign);
    const auto format = document.find("format");
    if (format == document.end() || *format != kFormatName)
        return refused(ProjectFault::Foreign);

    const auto version = document.find("version");
    if (version == document.end())
        return refused(ProjectFault::NoVersion);
    if (*version != kProjectFormatVersion)
        return refused(ProjectFault::UnsupportedVersion, *version);

    const auto kindValue = document.find("kind");
    if (kindValue == document.end())
        return refused(ProjectFault::NoKind);
    MechanismKind kind = MechanismKind::None;
    // Only an integer from 1 to kKindCount reaches kindFromNumber. A float, a string or a number
    // out of range leaves None, which isMechanism turns into UnknownKind with the value the file
    // gives.
    if (kindValue->is_number_integer() && *kindValue >= 1 && *kindValue <= kKindCount)
        kind = kindFromNumber(kindValue->get<int>());
    if (!isMechanism(kind))
        return refused(ProjectFault::UnknownKind, *kindValue);

    const auto rows = document.find("parameters");
    if (rows == document.end() || !rows->is_array())
        return refused(ProjectFault::NoParameters);
    // Too few rows is refused with the count found. More rows than the kind needs pass this check,
    // and each is still read by readRow.
    if (rows->size() < static_cast<std::size_t>(kindRowCount(kind))) {
        ProjectError error;
        error.fault = ProjectFault::TooFewRows;
        error.kind = kind;
        error.rowCount = rows->size();
        return Failure(std::move(error));
    }

    Project project{kind, {}};
    // The first bad row ends the read, reporting its index and, when it has one, its name.
    for (std::size_t i = 0; i < rows->size(); ++i) {
        auto row = readRow(kind, i, (*rows)[i]);
        if (!row)
            return Failure(std::move(row).error());
        project.parameters.push_back(std::move(*row));
    }
    const auto cycle = document.find(kCycleKey);
    if (cycle != document.end()) {
        if (!cycle->is_object())
            return refused(ProjectFault::CycleNotObject);
        // Stored as compact JSON text; its content is not checked here beyond being an object.
        project.cycle = cycle->dump();
    }
    const auto policy = document.find(kPolicyKey);
    if (policy != document.end()) {
        if (!policy->is_object())
            return refused(ProjectFault::PolicyNotObject);
        project.policy = policy->dump();
    }
    // Rows from a file carry no description, so the kind's fixed texts are applied last.
    applyRowTexts(project.parameters, kind);
    return project;
}

Result<void, FileError> saveProjectFile(const std::string& path, const Project& project)
{
    return writeFileAtomically(path, projectToJson(project));
}

ProjectReadResult openProjectFile(const std::string& path)
{
    // The size limit is checked while reading, so an oversized file is never parsed. A TooLarge
    // failure carries only the path, while other read failures also keep the file error.
    auto text = readBoundedFile(path, kMaxProjectBytes);
    if (!text) {
        if (text.error().fault == FileReadError::Fault::TooLarge) {
            ProjectError error;
            error.fault = ProjectFault::TooLarge;
            error.path = path;
            return Failure(std::move(error));
        }
        ProjectError error;
        error.fault = ProjectFault::CannotOpen;
        error.path = path;
        error.fileError = text.error().fileError;
        return Failure(std::move(error));
    }
    return projectFromJson(*text);
}

} // namespace servosel
