/*
 * Converts JSON text to a tree of Values and back. Parse limits size and depth and returns either
 * the tree or a message; ParseJson raises that message as an error, while ReadJson drops it and
 * returns nothing. WriteJson goes the other way through ToJson.
 */
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/content/value.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Also bounds the recursion of FromJson, which goes one call deeper for each level.
constexpr int kMaxDepth = 32;

// The whole tree shares one place, so an error in a nested value names the document but not the
// spot in it.
Value FromJson(const Json& json, const Value::Place& place) {
    if (json.is_null()) {
        return {Value::Kind::Null, place};
    }
    if (json.is_primitive()) {
        // Numbers and booleans are kept as their JSON text. The quoted flag is what later tells
        // the text "12" from the number 12.
        return Value::Scalar(json.is_string() ? json.get<std::string>() : json.dump(), json.is_string(), place);
    }
    Value value(json.is_object() ? Value::Kind::Map : Value::Kind::List, place);
    for (const auto& child : json.items()) {
        if (json.is_object()) {
            value.Add(child.key(), FromJson(child.value(), place));
        } else {
            value.Add(FromJson(child.value(), place));
        }
    }
    return value;
}

Json ToJson(const Value& value) {
    if (value.isScalar()) {
        // Unquoted text is tried as JSON without exceptions: 12 becomes a number and true a
        // boolean, while hello fails to parse and is written as a string.
        const Json literal = value.isQuoted() ? Json() : Json::parse(value.AsText(), nullptr, false);
        return literal.is_number() || literal.is_boolean() ? literal : Json(value.AsText());
    }
    Json json;
    if (value.isList()) {
        json = Json::array();
        for (const Value& item : value.items()) {
            json.push_back(ToJson(item));
        }
    } else if (value.isMap()) {
        json = Json::object();
        for (const auto& [key, child] : value.entries()) {
            json[key] = ToJson(child);
        }
    }
    return json;
}

/// The document, or what is wrong with it.
std::variant<Value, std::string> Parse(std::string_view text, const Value::Place& place, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        return fmt::format("longer than {} bytes", maxBytes);
    }
    bool tooDeep = false;
    // Whatever lies deeper is dropped as it is read, so a deep document costs no more than a shallow one.
    const auto limitDepth = [&](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
        // The flag stays set, so the rest of the document is refused as well.
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    const Json json = Json::parse(text, limitDepth, false);
    // Comes before the next test, because refusing values can leave the root discarded, which
    // would be reported as bad JSON.
    if (tooDeep) {
        return std::string("nested too deeply");
    }
    if (json.is_discarded()) {
        return std::string("not JSON");
    }
    return FromJson(json, place);
}

}  // namespace

Value ParseJson(std::string_view text, const std::string& name, std::size_t maxBytes) {
    const Value::Place place{std::make_shared<const std::string>(name)};
    std::variant<Value, std::string> parsed = Parse(text, place, maxBytes);
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
        // Fail throws, so std::get below is reached with a Value in place.
        Value(Value::Kind::Null, place).Fail("{}", *problem);
    }
    return std::get<Value>(std::move(parsed));
}

std::optional<Value> ReadJson(std::string_view text, const std::string& name, std::size_t maxBytes) {
    std::variant<Value, std::string> parsed = Parse(text, {std::make_shared<const std::string>(name)}, maxBytes);
    return std::holds_alternative<Value>(parsed) ? std::optional(std::get<Value>(std::move(parsed))) : std::nullopt;
}

std::string WriteJson(const Value& value) {
    // Invalid UTF-8 is written as the replacement character; by default dump would throw.
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
