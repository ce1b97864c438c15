/*
 * Turns cycle JSON into a DutyCycle and back. Reading parses strictly, with a depth limit and
 * duplicate keys and out-of-range numbers refused, then walks document, axis and segments. In each
 * object the keys are checked against a key table before any number is read and bounded, and the
 * first problem found ends the read. cycleToJson writes the same keys from the same tables.
 * openCycleFile adds a size-capped file read in front of cycleFromJson.
 */
#include "cycle/CycleFile.h"

#include "cycle/CycleKeys.h"
#include "data/BoundedFile.h"
#include "data/StrictJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace servosel {

namespace {

using Json = nlohmann::json;

// A cycle nests three levels deep (document, segment list, segment); room beyond that lets the
// reader name a wrong type where a number belongs, and the limit keeps absurd nesting from
// costing memory.
constexpr std::size_t kMaxDepth = 16;

// The facts of a stop of the JSON parser, as the cycle's own.
CycleError cycleRefusal(const JsonRefusal& refused)
{
    // Three stops map to a fault at the parser's place; NotJson falls through to the one error
    // that carries a line and column.
    switch (refused.stop) {
    case JsonStop::TooDeep: return cycleError(CycleFault::TooDeep, refused.place);
    case JsonStop::DuplicateKey: return cycleError(CycleFault::DuplicateKey, refused.place);
    case JsonStop::NumberOutOfRange: return cycleError(CycleFault::NotFinite, refused.place);
    case JsonStop::NotJson: break;
    }
    // Text that is not JSON has no path, so the place stays empty.
    CycleError error = cycleError(CycleFault::NotJson, {});
    error.line = refused.line;
    error.column = refused.column;
    return error;
}

using Problem = std::optional<CycleError>;

template <typename Record>
bool isKeyOf(std::span<const CycleKey<Record>> keys, std::string_view name)
{
    // A linear scan by name; the tables are short.
    return std::any_of(keys.begin(), keys.end(), [&](const auto& key) { return key.name == name; });
}

// Every key of `object` is one of `keys` or `extra`; a move's key in a dwell is named as such.
template <typename Record>
Problem checkKeys(const Json& object, const std::string& place, std::span<const CycleKey<Record>> keys,
                  std::string_view extra = {})
{
    // nlohmann::json keeps object keys in a std::map, so the key reported is the first stray key
    // in sorted order, not in file order.
    for (const auto& item : object.items()) {
        const std::string& name = item.key();
        if (isKeyOf(keys, name) || (!extra.empty() && name == extra))
            continue;
        // Only a dwell gets the sharper NotInDwell; a stray key in a move or the axis is always
        // UnknownKey.
        const bool moveKeyInDwell = std::is_same_v<Record, CycleDwell> && isKeyOf(moveKeys(), name);
        return cycleError(moveKeyInDwell ? CycleFault::NotInDwell : CycleFault::UnknownKey, joinPlace(place, name));
    }
    return {};
}

template <typename Record>
Problem readNumbers(const Json& object, const std::string& place, std::span<const CycleKey<Record>> keys,
                    MechanismKind kind, Record& record)
{
    // Keys are taken in table order; an absent key leaves the record's default in place.
    for (const auto& key : keys) {
        const auto found = object.find(key.name);
        if (found == object.end())
            continue;
        const std::string keyPlace = joinPlace(place, key.name);
        // The kind is checked before the type, so a linear-axis-only key is refused for the wrong
        // kind whatever its value.
        if (key.linearAxisOnly && !isLinearAxis(kind))
            return cycleError(CycleFault::NotForKind, keyPlace);
        const Json& item = *found;
        if (!item.is_number())
            return wrongType(keyPlace, JsonType::Number);
        const double value = item.get<double>();
        // checkBound leaves the place unset; it is filled in here with the key's path.
        if (auto problem = checkBound(value, key.bound, key.scale, kind)) {
            problem->place = keyPlace;
            return problem;
        }
        // Only a move has keys that follow the table; GCC warns about the access in the others.
        if constexpr (std::is_same_v<Record, CycleMove>) {
            if (key.fromTable) {
                // A table-following key is stored in its own member, not in the plain value
                // member.
                record.*key.fromTable = value;
                continue;
            }
        }
        record.*key.value = value;
    }
    return {};
}

template <typename Record>
Problem readRecord(const Json& object, const std::string& place, std::span<const CycleKey<Record>> keys,
                   MechanismKind kind, Record& record)
{
    // Keys first, so a stray key is reported ahead of a bad value in the same object.
    if (auto problem = checkKeys(object, place, keys))
        return problem;
    return readNumbers(object, place, keys, kind, record);
}

Problem readSegment(const Json& item, const std::string& place, MechanismKind kind, CycleSegment& segment)
{
    if (!item.is_object())
        return wrongType(place, JsonType::Object);
    // A segment's kind is told by the first key of each table: both present or neither is refused.
    const bool move = item.contains(moveKeys().front().name);
    const bool dwell = item.contains(dwellKeys().front().name);
    if (move == dwell)
        return cycleError(CycleFault::MoveOrDwell, place);
    if (dwell) {
        CycleDwell read;
        auto problem = readRecord(item, place, dwellKeys(), kind, read);
        // The record is stored even when it has a problem; the caller stops at the first problem
        // anyway.
        segment = read;
        return problem;
    }
    CycleMove read;
    auto problem = readRecord(item, place, moveKeys(), kind, read);
    segment = read;
    return problem;
}

Problem readAxis(const Json& object, MechanismKind kind, CycleAxis& axis)
{
    const std::string place(kAxisKey);
    if (!object.is_object())
        return wrongType(place, JsonType::Object);
    // The brake key is let through as the one extra key, since it is a boolean and is not in the
    // number table.
    if (auto problem = checkKeys(object, place, axisNumberKeys(), kBrakeKey))
        return problem;
    if (auto problem = readNumbers(object, place, axisNumberKeys(), kind, axis))
        return problem;
    const auto brake = object.find(kBrakeKey);
    if (brake != object.end()) {
        if (!brake->is_boolean())
            return wrongType(joinPlace(place, kBrakeKey), JsonType::Boolean);
        axis.brakeInDwell = brake->get<bool>();
    }
    return {};
}

Problem readDocument(const Json& document, MechanismKind kind, DutyCycle& cycle)
{
    if (!document.is_object())
        return wrongType("", JsonType::Object);
    // Top-level stray keys are reported with the key itself as the place.
    for (const auto& item : document.items()) {
        if (item.key() != kAxisKey && item.key() != kSegmentsKey)
            return cycleError(CycleFault::UnknownKey, item.key());
    }
    const auto axis = document.find(kAxisKey);
    // The axis is optional; without it cycle.axis keeps its defaults.
    if (axis != document.end()) {
        if (auto problem = readAxis(*axis, kind, cycle.axis))
            return problem;
    }
    const std::string place(kSegmentsKey);
    const auto segments = document.find(kSegmentsKey);
    if (segments == document.end())
        return cycleError(CycleFault::Missing, place);
    if (!segments->is_array())
        return wrongType(place, JsonType::Array);
    cycle.segments.reserve(segments->size());
    for (std::size_t i = 0; i < segments->size(); ++i) {
        // Each segment is read straight into a new slot at the end; on a problem the partly filled
        // cycle is discarded by cycleFromJson.
        if (auto problem = readSegment((*segments)[i], segmentPlace(i), kind, cycle.segments.emplace_back()))
            return problem;
    }
    const auto isMove = [](const CycleSegment& segment) { return std::holds_alternative<CycleMove>(segment); };
    const bool hasMove = std::any_of(cycle.segments.begin(), cycle.segments.end(), isMove);
    // An empty array also ends here, with the segment list as the place.
    if (!hasMove)
        return cycleError(CycleFault::NoMove, place);
    return {};
}

std::string numberText(double value)
{
    return Json(value).dump();
}

// `"name": value` for each key that is given and not at its default, comma-separated.
template <typename Record>
std::string keyTexts(const Record& record, std::span<const CycleKey<Record>> keys)
{
    std::string text;
    for (const auto& key : keys) {
        std::optional<double> value;
        // A required key is always written, an optional one only when not 0; otherwise a
        // table-following value is written when it holds one.
        if (key.value && (key.required || record.*key.value != 0))
            value = record.*key.value;
        else if (key.fromTable)
            value = record.*key.fromTable;
        if (value)
            text += (text.empty() ? "\"" : ", \"") + std::string(key.name) + "\": " + numberText(*value);
    }
    return text;
}

} // namespace

CycleResult<DutyCycle> cycleFromJson(std::string_view text, MechanismKind kind)
{
    auto document = parseStrictJson<Json>(text, kMaxDepth);
    if (!document)
        return Failure(cycleRefusal(document.error()));
    DutyCycle cycle;
    if (auto problem = readDocument(*document, kind, cycle))
        return Failure(std::move(*problem));
    return cycle;
}

std::string cycleToJson(const DutyCycle& cycle)
{
    std::string axis = keyTexts(cycle.axis, axisNumberKeys());
    // The brake is written only when true, so false is the key's absence.
    if (cycle.axis.brakeInDwell)
        axis += (axis.empty() ? "\"" : ", \"") + std::string(kBrakeKey) + "\": true";
    // Keys sit at two spaces, each segment on its own line at four.
    std::string text = "{\n  \"" + std::string(kAxisKey) + "\": {" + axis + "},\n  \"" + std::string(kSegmentsKey) +
                       "\": [";
    for (std::size_t i = 0; i < cycle.segments.size(); ++i) {
        const std::string fields = std::visit(
            [](const auto& segment) {
                using Record = std::decay_t<decltype(segment)>;
                if constexpr (std::is_same_v<Record, CycleMove>)
                    return keyTexts(segment, moveKeys());
                else
                    return keyTexts(segment, dwellKeys());
            },
            cycle.segments[i]);
        text += (i == 0 ? "\n    {" : ",\n    {") + fields + "}";
    }
    // No segments gives "[]" on the key's line; reading that back is refused as NoMove.
    text += cycle.segments.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

CycleResult<DutyCycle> openCycleFile(const std::string& path, MechanismKind kind)
{
    auto text = readBoundedFile(path, kMaxCycleFileBytes);
    if (!text) {
        // An oversized file is TooLarge with the path as its place; every other read failure is
        // CannotRead and keeps the file error.
        if (text.error().fault == FileReadError::Fault::TooLarge)
            return Failure(cycleError(CycleFault::TooLarge, path));
        CycleError error = cycleError(CycleFault::CannotRead, path);
        error.fileError = text.error().fileError;
        return Failure(std::move(error));
    }
    // Errors from here on place the fault inside the document, not at the file path.
    return cycleFromJson(*text, kind);
}

} // namespace servosel
