#pragma once

#include "data/Result.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace servosel {

// Why a text was not taken as a JSON document by parseStrictJson.
enum class JsonStop {
    NotJson,          // line, column: the last byte the parser read, from 1
    TooDeep,          // arrays or objects nested deeper than the reader allows
    DuplicateKey,     // a key given twice in one object
    NumberOutOfRange, // a number beyond the range of a double
};

// The facts of a stop, with the place as a path into the document ("segments[2].accel"; empty
// for the document itself and for text that is not JSON).
struct JsonRefusal {
    JsonStop stop = JsonStop::NotJson;
    std::string place;
    std::size_t line = 0;
    std::size_t column = 0;

    bool operator==(const JsonRefusal&) const = default;
};

// Parses like nlohmann's parser but refuses a key given twice (the plain parser keeps the last),
// names the place of a number beyond a double, and stops at `maxDepth` open arrays and objects
// before anything could recurse over a deeper document. Json is nlohmann::json, or
// nlohmann::ordered_json for a reader that keeps the keys in the order of the text.
template <class Json>
Result<Json, JsonRefusal> parseStrictJson(std::string_view text, std::size_t maxDepth);

} // namespace servosel
