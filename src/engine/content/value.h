#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace engine {

/// Content that cannot be loaded. Its text begins with the file and the line.
class ContentError : public Error {
public:
    using Error::Error;
};

/// One value of a YAML or JSON document, which knows where it was written.
/// Asking it for something that it is not throws a ContentError.
class Value {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    Value();
    Value(Kind kind, Place place);

    /// A scalar that was `quoted` is a text, whatever it looks like.
    static Value Scalar(std::string text, bool quoted, Place place);
    static Value Text(std::string text);
    static Value Number(double number);
    static Value List();
    static Value Map();

    bool isNull() const { return m_kind == Kind::Null; }
    bool isScalar() const { return m_kind == Kind::Scalar; }
    bool isList() const { return m_kind == Kind::List; }
    bool isMap() const { return m_kind == Kind::Map; }
    bool isQuoted() const { return m_quoted; }
    bool isNumber() const;

    const std::string& AsText() const;
    double AsNumber() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;

    /// The items of a list, or the entries of a map in the order written. Null counts as an empty one of either.
    const std::vector<Value>& items() const;
    const std::vector<Entry>& entries() const;

    /// The value under `key`, or null.
    const Value* Find(std::string_view key) const;

    /// The value under `key`, which must be there.
    const Value& operator[](std::string_view key) const;

    /// Refuses a map that has any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    void Add(Value item);
    void Add(std::string key, Value value);

    /// "file:line"
    std::string where() const;

    /// Throws a ContentError about this value.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        Throw(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    [[noreturn]] void Throw(std::string_view problem) const;

    Kind m_kind = Kind::Null;
    bool m_quoted = false;
    Place m_place;
    std::string m_text;
    std::vector<Value> m_items;
    std::vector<Entry> m_entries;
};

struct Value::Entry {
    std::string key;
    Value value;
};

/// Refuses duplicate keys, and nesting or aliases without a sensible end. `name` is what errors call the document.
Value ParseYaml(const std::string& text, const std::string& name);
Value LoadYaml(const std::filesystem::path& file);

/// Safe on text from a peer: refuses more than `maxBytes`, and deep nesting.
Value ParseJson(std::string_view text, const std::string& name, std::size_t maxBytes = 1U << 20U);

/// The same for text whose being wrong is an ordinary answer: nothing where ParseJson would throw.
std::optional<Value> ReadJson(std::string_view text, const std::string& name, std::size_t maxBytes = 1U << 20U);

/// Without white space, and with a map's keys in their order.
std::string WriteJson(const Value& value);

/// The bytes of a file. Throws a ContentError that names it.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace engine
