#include <nlohmann/json.hpp>

#include "engine/content/value.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 32;

Value FromJson(const Json& json, const Value::Place& place) {
    if (json.is_null()) {
        return {Value::Kind::Null, place};
    }
    if (json.is_primitive()) {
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

}  // namespace

Value ParseJson(std::string_view text, const std::string& name, std::size_t maxBytes) {
    const Value::Place place{std::make_shared<const std::string>(name)};
    const Value document(Value::Kind::Null, place);
    if (text.size() > maxBytes) {
        document.Fail("longer than {} bytes", maxBytes);
    }
    const auto limitDepth = [&](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
        if (depth > kMaxDepth) {
            document.Fail("nested too deeply");
        }
        return true;
    };
    const Json json = Json::parse(text, limitDepth, false);
    if (json.is_discarded()) {
        document.Fail("not JSON");
    }
    return FromJson(json, place);
}

std::string WriteJson(const Value& value) {
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
