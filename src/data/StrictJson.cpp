#include "data/StrictJson.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace servosel {

namespace {

// nlohmann's code for a number beyond the range of a double.
constexpr int kNumberOverflow = 406;

JsonRefusal refusal(JsonStop stop, std::string place)
{
    JsonRefusal refused;
    refused.stop = stop;
    refused.place = std::move(place);
    return refused;
}

// Text that is not JSON, at the line and column of the last byte the parser read before it
// stopped, counting from 1.
JsonRefusal notJson(std::string_view text, std::size_t bytesRead)
{
    const auto head = text.substr(0, std::min(bytesRead, text.size()) - (bytesRead > 0 ? 1 : 0));
    const std::size_t lineStart = head.rfind('\n');
    JsonRefusal refused = refusal(JsonStop::NotJson, {});
    refused.line = 1 + static_cast<std::size_t>(std::count(head.begin(), head.end(), '\n'));
    refused.column = lineStart == std::string_view::npos ? head.size() + 1 : head.size() - lineStart;
    return refused;
}

// Builds the document like nlohmann's own parser, keeping the path of every open container so
// that a stop can name its place.
template <class Json>
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    DocumentBuilder(std::string_view text, std::size_t maxDepth) : text_(text), maxDepth_(maxDepth) {}

    Json& document() { return root_; }
    const std::optional<JsonRefusal>& refused() const { return refused_; }

    using typename nlohmann::json_sax<Json>::number_integer_t;
    using typename nlohmann::json_sax<Json>::number_unsigned_t;
    using typename nlohmann::json_sax<Json>::number_float_t;
    using typename nlohmann::json_sax<Json>::string_t;
    using typename nlohmann::json_sax<Json>::binary_t;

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
            return stop(refusal(JsonStop::DuplicateKey, pendingPlace()));
        return true;
    }

    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& exception) override
    {
        if (exception.id == kNumberOverflow)
            return stop(refusal(JsonStop::NumberOutOfRange, pendingPlace()));
        return stop(notJson(text_, position));
    }

private:
    // An open object or array, and in an object the key of the value that comes next.
    struct Frame {
        Json* container;
        std::string key;
    };

    bool stop(JsonRefusal refused)
    {
        refused_ = std::move(refused);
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
        if (frames_.size() == maxDepth_)
            return stop(refusal(JsonStop::TooDeep, pendingPlace()));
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

    // The path of the value that comes next ("segments[2].accel"), built only for a stop, so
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
    std::size_t maxDepth_;
    Json root_;
    std::vector<Frame> frames_;
    std::optional<JsonRefusal> refused_;
};

} // namespace

template <class Json>
Result<Json, JsonRefusal> parseStrictJson(std::string_view text, std::size_t maxDepth)
{
    DocumentBuilder<Json> builder(text, maxDepth);
    if (!Json::sax_parse(text, &builder)) {
        // The builder has the facts of every stop; a stop it did not make would be the parser's.
        return Failure(builder.refused().value_or(notJson(text, text.size())));
    }
    return std::move(builder.document());
}

template Result<nlohmann::json, JsonRefusal> parseStrictJson(std::string_view, std::size_t);
template Result<nlohmann::ordered_json, JsonRefusal> parseStrictJson(std::string_view, std::size_t);

} // namespace servosel
