/*
 * Holds a document as a tree of scalars, lists and maps. A scalar stays text until an accessor
 * converts it, and its quoted flag keeps "3" a text where 3 is a number. Accessors throw on a
 * mismatch and name the place in the file, so callers read without checking first.
 */
#include "engine/content/value.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/core/format.h"

namespace engine {
namespace {

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = ParseWhole<double>(text);
    // Infinity and NaN are refused here, so the range checks in AsFloat and AsInt only meet finite
    // numbers.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

Value::Value() = default;

Value::Value(Kind kind, Place place) : m_kind(kind), m_place(std::move(place)) {}

Value Value::Text(std::string text) {
    return Scalar(std::move(text), true, {});
}

Value Value::List() {
    return {Kind::List, {}};
}

Value Value::Map() {
    return {Kind::Map, {}};
}

Value Value::Scalar(std::string text, bool quoted, Place place) {
    Value value(Kind::Scalar, std::move(place));
    value.m_text = std::move(text);
    value.m_quoted = quoted;
    return value;
}

Value Value::Number(double number) {
    return std::isfinite(number) ? Scalar(fmt::format("{}", number), false, {}) : Value();
}

bool Value::isNumber() const {
    return isScalar() && !m_quoted && ParseNumber(m_text);
}

const std::string& Value::AsText() const {
    if (!isScalar()) {
        Fail("expected a text");
    }
    return m_text;
}

double Value::AsNumber() const {
    const std::optional<double> number = ParseNumber(m_text);
    if (!number || m_quoted) {
        Fail("expected a number");
    }
    return *number;
}

float Value::AsFloat() const {
    const double number = AsNumber();
    // Checked before the cast: 1e39 is a fine double, but lies beyond the largest float, about
    // 3.4e38.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        Fail("{} is too large", m_text);
    }
    return static_cast<float>(number);
}

int Value::AsInt() const {
    const double number = AsNumber();
    // 2.0 passes as 2, while 2.5 and 3000000000 fail.
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        Fail("expected a whole number");
    }
    return static_cast<int>(number);
}

bool Value::AsBool() const {
    if (m_quoted || (m_text != "true" && m_text != "false")) {
        Fail("expected true or false");
    }
    return m_text == "true";
}

const std::vector<Value>& Value::items() const {
    // A null counts as an empty list here and as an empty map in entries(), so a key with nothing
    // after it needs no special case.
    if (!isList() && !isNull()) {
        Fail("expected a list");
    }
    return m_items;
}

const std::vector<Value::Entry>& Value::entries() const {
    if (!isMap() && !isNull()) {
        Fail("expected a map");
    }
    return m_entries;
}

const Value* Value::Find(std::string_view key) const {
    for (const Entry& entry : entries()) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) {
        // Reported at the map's place, since a missing entry has none of its own.
        Fail("\"{}\" is missing", key);
    }
    return *value;
}

void Value::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : entries()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            // Reported at the entry's value, which leads to the offending line and not to the
            // start of the map.
            value.Fail("unknown key \"{}\"", key);
        }
    }
}

void Value::Add(Value item) {
    m_items.push_back(std::move(item));
}

void Value::Add(std::string key, Value value) {
    // Keeps keys unique, so the first match in Find is the only one. Each Add searches all earlier
    // entries: 1000 keys take about 500,000 comparisons.
    if (Find(key) != nullptr) {
        value.Fail("\"{}\" is given twice", key);
    }
    m_entries.push_back({std::move(key), std::move(value)});
}

std::string Value::where() const {
    const std::string file = m_place.file ? *m_place.file : "(no file)";
    // Values made in code have an empty place, and report "(no file)" without a line.
    return m_place.line > 0 ? fmt::format("{}:{}", file, m_place.line) : file;
}

void Value::Throw(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", where(), problem));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // The read must deliver the full size: a file that shrank in between fails as unreadable and
    // does not come back padded with zero bytes.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    }
    return bytes;
}

}  // namespace engine
