#include "cycle/CycleFile.h"

#include "cycle/CycleKeys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <span>

namespace servosel {

namespace {

using Json = nlohmann::json;

// nlohmann's code for a number beyond the range of a double.
constexpr int kNumberOverflow = 406;
// A cycle nests three levels deep (document, segment list, segment); room beyond that lets the
// reader name a wrong type where a number belongs, and the limit keeps absurd nesting from
// costing memory.
constexpr std::size_t kMaxDepth = 16;

// Text that is not JSON, at the line and column of the last byte the parser read before it
// stopped, counting from 1.
CycleError notJson(std::string_view text, std::size_t bytesRead)
{
    const auto head = text.substr(0, std::min(bytesRead, text.size()) - (bytesRead > 0 ? 1 : 0));
    const std::size_t lineStart = head.rfind('\n');
    CycleError error = cycleError(CycleFault::NotJson, {});
    error.line = 1 + static_cast<std::size_t>(std::count(head.begin(), head.end(), '\n'));
    error.column = lineStart == std::string_view::npos ? head.size() + 1 : head.size() - lineStart;
    return error;
}

// Builds the document like nlohmann's own parser, but stops at a key given twice and names the
// place of a number beyond the range of a double, both of which the plain parser cannot.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(std::string_view text) : text_(text) {}

    Json& document() { return root_; }
    const std::optional<CycleError>& error() const { return error_; }

    bool null() override { return add(Json(nullptr)); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(Json(value)); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t& value) override { return add(Json(std::move(value))); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }

    bool key(string_t& name) override
    {
        Frame& top = frames_.back();
        top.key = std::move(name);
        if (top.container->contains(top.key))
            return stop(cycleError(CycleFault::DuplicateKey, pendingPlace()));
        return true;
    }

    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& exception) override
    {
        if (exception.id == kNumberOverflow)
            return stop(cycleError(CycleFault::NotFinite, pendingPlace()));
        return stop(notJson(text_, position));
    }

private:
    // An open object or array, and in an object the key of the value that comes next.
    struct Frame {
        Json* container;
        std::string key;
    };

    bool stop(CycleError error)
    {
        error_ = std::move(error);
        return false;
    }

    // Where the value being added goes.
    Json& slot()
    {
        Frame& top = frames_.back();
        if (top.container->is_array()) {
            top.container->push_back(nullptr);
            return top.container->back();
        }
        return (*top.container)[top.key];
    }

    bool add(Json value)
    {
        (frames_.empty() ? root_ : slot()) = std::move(value);
        return true;
    }

    bool open(Json empty)
    {
        if (frames_.size() == kMaxDepth)
            return stop(cycleError(CycleFault::TooDeep, pendingPlace()));
        Json& container = frames_.empty() ? root_ : slot();
        container = std::move(empty);
        frames_.push_back({&container, {}});
        return true;
    }

    bool close()
    {
        frames_.pop_back();
        return true;
    }

    // The path of the value that comes next ("segments[2].accel"), built only for an error, so
    // that reading costs nothing per level.
    std::string pendingPlace() const
    {
        std::string place;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.container->is_object()) {
                place += (place.empty() ? "" : ".") + frame.key;
            } else {
                // An inner container is already the array's last element; the next value is not yet.
                const std::size_t size = frame.container->size();
                const std::size_t index = i + 1 < frames_.size() ? size - 1 : size;
                place += "[" + std::to_string(index) + "]";
            }
        }
        return place;
    }

    std::string_view text_;
    Json root_;
    std::vector<Frame> frames_;
    std::optional<CycleError> error_;
};

using Problem = std::optional<CycleError>;

template <typename Record>
bool isKeyOf(std::span<const CycleKey<Record>> keys, std::string_view name)
{
    return std::any_of(keys.begin(), keys.end(), [&](const auto& key) { return key.name == name; });
}

// Every key of `object` is one of `keys` or `extra`; a move's key in a dwell is named as such.
template <typename Record>
Problem checkKeys(const Json& object, const std::string& place, std::span<const CycleKey<Record>> keys,
                  std::string_view extra = {})
{
    for (const auto& item : object.items()) {
        const std::string& name = item.key();
        if (isKeyOf(keys, name) || (!extra.empty() && name == extra))
            continue;
        const bool moveKeyInDwell = std::is_same_v<Record, CycleDwell> && isKeyOf(moveKeys(), name);
        return cycleError(moveKeyInDwell ? CycleFault::NotInDwell : CycleFault::UnknownKey, joinPlace(place, name));
    }
    return {};
}

template <typename Record>
Problem readNumbers(const Json& object, const std::string& place, std::span<const CycleKey<Record>> keys,
                    MechanismKind kind, Record& record)
{
    for (const auto& key : keys) {
        const auto found = object.find(key.name);
        if (found == object.end())
            continue;
        const std::string keyPlace = joinPlace(place, key.name);
        if (key.linearAxisOnly && !isLinearAxis(kind))
            return cycleError(CycleFault::NotForKind, keyPlace);
        const Json& item = *found;
        if (!item.is_number())
            return wrongType(keyPlace, JsonType::Number);
        const double value = item.get<double>();
        if (auto problem = checkBound(value, key.bound, key.scale, kind)) {
            problem->place = keyPlace;
            return problem;
        }
        // Only a move has keys that follow the table; GCC warns about the access in the others.
        if constexpr (std::is_same_v<Record, CycleMove>) {
            if (key.fromTable) {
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
    if (auto problem = checkKeys(object, place, keys))
        return problem;
    return readNumbers(object, place, keys, kind, record);
}

Problem readSegment(const Json& item, const std::string& place, MechanismKind kind, CycleSegment& segment)
{
    if (!item.is_object())
        return wrongType(place, JsonType::Object);
    const bool move = item.contains(moveKeys().front().name);
    const bool dwell = item.contains(dwellKeys().front().name);
    if (move == dwell)
        return cycleError(CycleFault::MoveOrDwell, place);
    if (dwell) {
        CycleDwell read;
        auto problem = readRecord(item, place, dwellKeys(), kind, read);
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
    for (const auto& item : document.items()) {
        if (item.key() != kAxisKey && item.key() != kSegmentsKey)
            return cycleError(CycleFault::UnknownKey, item.key());
    }
    const auto axis = document.find(kAxisKey);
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
        if (auto problem = readSegment((*segments)[i], segmentPlace(i), kind, cycle.segments.emplace_back()))
            return problem;
    }
    const auto isMove = [](const CycleSegment& segment) { return std::holds_alternative<CycleMove>(segment); };
    const bool hasMove = std::any_of(cycle.segments.begin(), cycle.segments.end(), isMove);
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
    DocumentBuilder builder(text);
    if (!Json::sax_parse(text, &builder)) {
        // The builder has the facts of every stop; a stop it did not make would be the parser's.
        const CycleError parserStop = notJson(text, text.size());
        return Failure(builder.error().value_or(parserStop));
    }
    DutyCycle cycle;
    if (auto problem = readDocument(builder.document(), kind, cycle))
        return Failure(std::move(*problem));
    return cycle;
}

std::string cycleToJson(const DutyCycle& cycle)
{
    std::string axis = keyTexts(cycle.axis, axisNumberKeys());
    if (cycle.axis.brakeInDwell)
        axis += (axis.empty() ? "\"" : ", \"") + std::string(kBrakeKey) + "\": true";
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
    text += cycle.segments.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

CycleResult<DutyCycle> openCycleFile(const std::string& path, MechanismKind kind)
{
    const auto cannotRead = [&path](int errorNumber) {
        CycleError error = cycleError(CycleFault::CannotRead, path);
        error.fileError = FileError{errorNumber};
        return Failure(std::move(error));
    };
    std::error_code status;
    if (std::filesystem::is_directory(path, status))
        return cannotRead(EISDIR);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return cannotRead(errno);
    std::string text;
    std::array<char, 64 * 1024> chunk;
    do {
        file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
        if (text.size() > kMaxCycleFileBytes)
            return Failure(cycleError(CycleFault::TooLarge, path));
    } while (file);
    if (file.bad())
        return cannotRead(EIO);
    return cycleFromJson(text, kind);
}

} // namespace servosel
