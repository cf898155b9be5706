#pragma once

#include <map>
#include <optional>

#include "engine/content/clone.h"
#include "engine/content/plain_values.h"
#include "engine/content/resolver.h"
#include "engine/core/signal.h"
#include "engine/scene/asset.h"

namespace engine {

/// How a field of type T is read from a document. One that can hold a reference to a node or a component also has
/// a Remap, which points it at the copy when its tree is cloned.
///
/// Besides the kinds below, any type can be a field by having a `ReadPlain(const Value&, T&)` beside it.
template <class T>
struct Codec;

template <class T>
concept Readable = requires(const Value& value, T& out, Resolver& resolver) { Codec<T>::Read(value, out, resolver); };

template <class T>
concept Remappable = requires(T& field, const CloneMap& map) { Codec<T>::Remap(field, map); };

void ReadPlain(const Value& value, Layer& out);
void ReadPlain(const Value& value, LayerMask& out);

/// The place of `value` among `names`.
int ReadChoice(const Value& value, std::span<const char* const> names);

template <class T>
concept Plain = requires(const Value& value, T& out) { ReadPlain(value, out); };

template <Plain T>
struct Codec<T> {
    static void Read(const Value& value, T& out, Resolver& /*resolver*/) { ReadPlain(value, out); }
};

/// An enumeration that counts from 0 is written by name, given `auto EnumNames(E) { return std::array{"a", "b"}; }`
/// beside it, or as a friend of the class that it is nested in.
template <class T>
    requires std::is_enum_v<T> && requires { EnumNames(T{}); }
struct Codec<T> {
    static void Read(const Value& value, T& out, Resolver& /*resolver*/) {
        out = static_cast<T>(ReadChoice(value, EnumNames(T{})));
    }
};

/// A struct with a Describe is written as a map. An override changes only the fields that it names.
template <class T>
    requires(!Plain<T> && !std::derived_from<T, Object> && requires { &T::Describe; })
struct Codec<T> {
    static void Read(const Value& value, T& out, Resolver& resolver) { resolver.ReadFields(TypeOf<T>(), &out, value); }

    static void Remap(T& field, const CloneMap& map) {
        for (const auto& member : TypeOf<T>().fields) {
            member->Copy(&field, &field, map);
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& out, Resolver& resolver) {
        Resolver::Wanted wanted{[](const Object& object) { return Fits(&object); }};
        if constexpr (std::derived_from<T, Asset>) {
            wanted.assetType = &TypeOf<T>;
        }
        out = dynamic_cast<T*>(resolver.Resolve(value, wanted));
    }

    static void Remap(Ref<T>& field, const CloneMap& map) {
        if (Object* copy = map.Find(field)) {
            field = dynamic_cast<T*>(copy);
        }
    }

private:
    static bool Fits(const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }
};

/// An override replaces a whole list.
template <Readable T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& out, Resolver& resolver) {
        out.clear();
        for (const Value& item : value.items()) {
            Codec<T>::Read(item, out.emplace_back(), resolver);
        }
    }

    static void Remap(std::vector<T>& field, const CloneMap& map)
        requires Remappable<T>
    {
        for (T& item : field) {
            Codec<T>::Remap(item, map);
        }
    }
};

/// An override changes only the keys that it names.
template <Readable T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(const Value& value, std::map<std::string, T, Less>& out, Resolver& resolver) {
        for (const auto& [key, item] : value.entries()) {
            Codec<T>::Read(item, out[key], resolver);
        }
    }

    static void Remap(std::map<std::string, T, Less>& field, const CloneMap& map)
        requires Remappable<T>
    {
        for (auto& [key, item] : field) {
            Codec<T>::Remap(item, map);
        }
    }
};

template <Readable T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& out, Resolver& resolver) {
        if (value.isNull()) {
            out.reset();
        } else {
            Codec<T>::Read(value, out ? *out : out.emplace(), resolver);
        }
    }

    static void Remap(std::optional<T>& field, const CloneMap& map)
        requires Remappable<T>
    {
        if (field) {
            Codec<T>::Remap(*field, map);
        }
    }
};

std::vector<Binding> WithBindings(std::vector<Binding> bindings, const Value& list, Resolver& resolver,
                                  std::initializer_list<std::type_index> eventTypes);
std::vector<Binding> Remapped(std::vector<Binding> bindings, const CloneMap& map);

/// A list of bindings. An override adds to those of its template. A clone gets the bindings, but no listeners.
template <class... Args>
struct Codec<Signal<Args...>> {
    static void Read(const Value& value, Signal<Args...>& out, Resolver& resolver) {
        out.SetBindings(WithBindings(out.bindings(), value, resolver, {typeid(Args)...}));
    }

    static void Remap(Signal<Args...>& field, const CloneMap& map) {
        Signal<Args...> copy;
        copy.SetBindings(Remapped(field.bindings(), map));
        field = std::move(copy);
    }
};

}  // namespace engine
