/*
 * Wraps pointers to members as FieldInfo, MethodInfo and Action, so that content can read, copy
 * and call members without knowing their types. TypedField reaches its value through an access
 * object, which is a plain member or a getter with its setter, and leaves parsing to Codec.
 * TypedMethod checks the arguments once in Prepare and returns an action that runs without further
 * checks. Objects travel as void pointers, which must have been made from a pointer to the access
 * object's Owner.
 */
#pragma once

#include <tuple>

#include "engine/content/codec.h"

/// The fields and methods that a TypeBuilder makes. They are typed by `Object` rather than by the class that has
/// them, so that all classes share the code for, say, a float.
namespace engine::detail {

// How many floats of a Vec4 a type fills. Booleans and integers count as 1, and a type such as
// std::string has 0, which marks it as having no channels.
template <class M>
inline constexpr int kChannels = std::is_arithmetic_v<M> ? 1 : 0;
template <int N>
inline constexpr int kChannels<glm::vec<N, float>> = N;
template <>
inline constexpr int kChannels<Color> = 4;

// Sets the first kChannels<M> components; the others carry no meaning and must not be read.
template <class M>
Vec4 ToChannels([[maybe_unused]] const M& field) {
    Vec4 channels;
    if constexpr (std::is_arithmetic_v<M>) {
        channels.x = static_cast<float>(field);
    } else if constexpr (std::same_as<M, Color>) {
        channels = field.vector();
    } else if constexpr (kChannels<M> > 0) {
        for (int i = 0; i < kChannels<M>; ++i) {
            channels[i] = field[i];
        }
    }
    return channels;
}

template <class M>
M FromChannels(const Vec4& channels) {
    if constexpr (std::is_integral_v<M>) {
        // Rounds to the nearest whole number, where a plain cast would cut off: 2.6 gives 3, and
        // for a bool 0.4 gives false.
        return static_cast<M>(std::lround(channels.x));
    } else if constexpr (std::is_floating_point_v<M>) {
        return channels.x;
    } else if constexpr (std::same_as<M, Color>) {
        return Color::FromVector(channels);
    } else {
        // A shorter vector takes the leading components and drops the rest.
        return M(channels);
    }
}

template <class Owner, class M>
struct MemberAccess {
    M Owner::*member;

    const M& Get(const void* self) const { return static_cast<const Owner*>(self)->*member; }
    void Set(void* self, M value) const { static_cast<Owner*>(self)->*member = std::move(value); }
};

// Writes go through the setter, so whatever else it does happens on reading, copying and setting
// channels too.
template <class Owner, class Result, class Param>
struct PropertyAccess {
    Result (Owner::*getter)() const;
    void (Owner::*setter)(Param);

    Result Get(const void* self) const { return (static_cast<const Owner*>(self)->*getter)(); }
    void Set(void* self, std::decay_t<Result> value) const { (static_cast<Owner*>(self)->*setter)(std::move(value)); }
};

template <class M, class Access>
class TypedField final : public FieldInfo {
    static_assert(Readable<M>, "Content cannot hold a field of this type; see Codec.");

public:
    TypedField(std::string_view name, Access access) : FieldInfo(name), m_access(access) {}

    // Reading starts from the present value, so the codec sees what the field holds already. If
    // the codec throws, Set is not reached and the object keeps its old value. With a null `self`
    // the value is parsed into a temporary and dropped, which Resolver::ReadBinding uses to check
    // it in advance.
    void Read(void* self, const Value& value, Resolver& resolver) const override {
        M field = self != nullptr ? M(m_access.Get(self)) : M{};
        Codec<M>::Read(value, field, resolver);
        if (self != nullptr) {
            m_access.Set(self, std::move(field));
        }
    }

    void Copy(const void* from, void* to, [[maybe_unused]] const CloneMap& map) const override {
        M field = m_access.Get(from);
        // References are remapped in the local copy before Set, so a setter is called once, with
        // the final value.
        if constexpr (Remappable<M>) {
            Codec<M>::Remap(field, map);
        }
        m_access.Set(to, std::move(field));
    }

    int channelCount() const override { return kChannels<M>; }
    Vec4 GetChannels(const void* self) const override { return ToChannels<M>(m_access.Get(self)); }

    void SetChannels([[maybe_unused]] void* self, [[maybe_unused]] const Vec4& channels) const override {
        if constexpr (kChannels<M> > 0) {
            m_access.Set(self, FromChannels<M>(channels));
        }
    }

private:
    Access m_access;
};

/// A call with the event's own arguments, or with none.
template <class... Params>
class RelayAction final : public Action {
public:
    explicit RelayAction(void (Object::*method)(Params...)) : m_method(method) {}

    void Run(Object& target, const void* const* eventArguments) const override {
        Call(target, eventArguments, std::index_sequence_for<Params...>());
    }

private:
    // Each pointer is cast to its parameter's type unchecked; TypedMethod::Prepare has compared
    // the types before. Without parameters the array is not touched.
    template <std::size_t... Index>
    void Call(Object& target, [[maybe_unused]] const void* const* arguments, std::index_sequence<Index...>) const {
        (target.*m_method)(*static_cast<const std::decay_t<Params>*>(arguments[Index])...);
    }

    void (Object::*m_method)(Params...);
};

/// A call with an authored argument.
template <class Param>
class ArgumentAction final : public Action {
public:
    using Argument = std::decay_t<Param>;

    ArgumentAction(void (Object::*method)(Param), Argument argument)
        : m_method(method), m_argument(std::move(argument)) {}

    void Run(Object& target, const void* const* /*eventArguments*/) const override { (target.*m_method)(m_argument); }

    // Works on a copy, because the original action may be shared. Null means that the argument's
    // type holds nothing to remap.
    std::shared_ptr<const Action> Remapped([[maybe_unused]] const CloneMap& map) const override {
        if constexpr (Remappable<Argument>) {
            auto copy = std::make_shared<ArgumentAction>(*this);
            Codec<Argument>::Remap(copy->m_argument, map);
            return copy;
        }
        return nullptr;
    }

private:
    void (Object::*m_method)(Param);
    Argument m_argument;
};

template <class... Params>
class TypedMethod final : public MethodInfo {
public:
    TypedMethod(std::string_view name, void (Object::*method)(Params...)) : MethodInfo(name), m_method(method) {}

    std::shared_ptr<const Action> Prepare(std::span<const std::type_index> eventTypes) const override {
        const std::initializer_list<std::type_index> own{typeid(Params)...};
        // typeid ignores references and outer const, so a parameter `const float&` matches a
        // float. The lengths must agree too: a method taking one int fits an event of (int) but
        // not of (int, float), while a method without parameters fits any event.
        const bool fits = own.size() == 0 || std::equal(own.begin(), own.end(), eventTypes.begin(), eventTypes.end());
        return fits ? std::make_shared<RelayAction<Params...>>(m_method) : nullptr;
    }

    std::shared_ptr<const Action> Prepare([[maybe_unused]] const Value& argument,
                                          [[maybe_unused]] Resolver& resolver) const override {
        // An authored argument needs exactly one parameter, of a type that Codec can read.
        // Otherwise the result is null, which ReadBinding reports as an error.
        if constexpr (sizeof...(Params) == 1 && (Readable<std::decay_t<Params>> && ...)) {
            typename ArgumentAction<Params...>::Argument read{};
            Codec<decltype(read)>::Read(argument, read, resolver);
            return std::make_shared<ArgumentAction<Params...>>(m_method, std::move(read));
        }
        return nullptr;
    }

private:
    void (Object::*m_method)(Params...);
};

}  // namespace engine::detail
