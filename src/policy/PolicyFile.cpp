#include "policy/PolicyFile.h"

#include "data/BoundedFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace servosel {

namespace {

using Json = nlohmann::json;

// nlohmann's code for a number beyond the range of a double.
constexpr int kNumberOverflow = 406;
// A policy takes a hundred bytes; anything far larger is not a policy file.
constexpr std::uintmax_t kMaxPolicyFileBytes = 64 * 1024;

constexpr std::string_view kProjectMember = "policy";

// Text that is not JSON, at the line and column of the byte where the parser stopped, from 1.
PolicyError notJson(std::string_view text, std::size_t byte)
{
    const auto head = text.substr(0, std::min(byte > 0 ? byte - 1 : 0, text.size()));
    const std::size_t lineStart = head.rfind('\n');
    PolicyError error = policyError(PolicyFault::NotJson, {});
    error.line = 1 + static_cast<std::size_t>(std::count(head.begin(), head.end(), '\n'));
    error.column = lineStart == std::string_view::npos ? head.size() + 1 : head.size() - lineStart;
    return error;
}

// A value given as a decimal number, nothing else: "inf" and "nan" are no policy's numbers.
std::optional<double> decimalNumber(std::string_view text)
{
    const bool decimal = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
    });
    if (!decimal)
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size())
        return std::nullopt;
    // A magnitude beyond a double is a number out of any key's range, not a text of another kind.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    if (error != std::errc())
        return std::nullopt;
    return value;
}

std::optional<PolicyError> readDocument(const Json& document, MarginPolicy& policy)
{
    if (!document.is_object())
        return policyError(PolicyFault::NotObject, {});
    for (const auto& item : document.items()) {
        const PolicyKey* key = findPolicyKey(item.key());
        if (key == nullptr)
            return policyError(PolicyFault::UnknownKey, item.key());
        if (!item.value().is_number())
            return policyError(PolicyFault::NotNumber, item.key());
        const double value = item.value().get<double>();
        if (auto problem = checkPolicyValue(*key, value))
            return problem;
        policy.*key->value = value;
    }
    return std::nullopt;
}

} // namespace

PolicyResult<MarginPolicy> policyFromJson(std::string_view text)
{
    // The plain parser keeps the last of a key given twice; its callback sees every key first.
    std::vector<std::set<std::string>> openObjects;
    std::string topKey; // the key whose value is being read, to name a number beyond a double
    std::optional<PolicyError> duplicate;
    const auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key) {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (openObjects.size() == 1)
                topKey = key;
            if (!openObjects.back().insert(key).second && !duplicate)
                duplicate = policyError(PolicyFault::DuplicateKey, topKey);
        }
        return true;
    };
    Json document;
    try {
        document = Json::parse(text, watch);
    } catch (const Json::parse_error& error) {
        return Failure(duplicate.value_or(notJson(text, error.byte)));
    } catch (const Json::out_of_range& error) {
        if (duplicate)
            return Failure(std::move(*duplicate));
        if (error.id == kNumberOverflow) {
            // A number beyond a double is out of its key's range, whatever the key.
            const PolicyKey* key = findPolicyKey(topKey);
            if (key == nullptr)
                return Failure(policyError(PolicyFault::UnknownKey, topKey));
            return Failure(checkPolicyValue(*key, HUGE_VAL).value());
        }
        return Failure(notJson(text, text.size()));
    }
    if (duplicate)
        return Failure(std::move(*duplicate));
    MarginPolicy policy;
    if (auto problem = readDocument(document, policy))
        return Failure(std::move(*problem));
    return policy;
}

std::string policyToJson(const MarginPolicy& policy)
{
    std::string text = "{";
    for (const PolicyKey& key : policyKeys()) {
        text += (text.size() == 1 ? "\n  \"" : ",\n  \"") + std::string(key.name) +
                "\": " + Json(policy.*key.value).dump();
    }
    return text + "\n}\n";
}

PolicyResult<MarginPolicy> openPolicyFile(const std::string& path)
{
    auto text = readBoundedFile(path, kMaxPolicyFileBytes);
    if (!text) {
        if (text.error().fault == FileReadError::Fault::TooLarge)
            return Failure(policyError(PolicyFault::TooLarge, path));
        PolicyError error = policyError(PolicyFault::CannotRead, path);
        error.fileError = text.error().fileError;
        return Failure(std::move(error));
    }
    return policyFromJson(*text);
}

std::optional<PolicyError> assignPolicyValue(MarginPolicy& policy, std::string_view assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return policyError(PolicyFault::NotAssignment, std::string(assignment));
    const std::string name(assignment.substr(0, equals));
    const PolicyKey* key = findPolicyKey(name);
    if (key == nullptr)
        return policyError(PolicyFault::UnknownKey, name);
    const std::optional<double> value = decimalNumber(assignment.substr(equals + 1));
    if (!value)
        return policyError(PolicyFault::NotNumber, name);
    if (auto problem = checkPolicyValue(*key, *value))
        return problem;
    policy.*key->value = *value;
    return std::nullopt;
}

PolicyResult<MarginPolicy> projectPolicy(std::string_view policyJson)
{
    auto read = policyFromJson(policyJson);
    if (read)
        return read;
    PolicyError error = std::move(read).error();
    error.place = error.place.empty() ? std::string(kProjectMember) : std::string(kProjectMember) + "." + error.place;
    return Failure(std::move(error));
}

} // namespace servosel
