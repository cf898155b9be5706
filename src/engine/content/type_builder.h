#pragma once

#include "engine/content/members.h"
#include "engine/scene/component.h"

namespace engine {

/// What a class hands to its `static void Describe(TypeBuilder<T>&)`. That one description serves loading, cloning,
/// animation, bindings and the content check. A class without a Describe of its own has that of its base; one that
/// has its own calls Base to keep it. Every component has the field `enabled`.
template <class T>
class TypeBuilder {
    using Owner = std::conditional_t<std::derived_from<T, Object>, Object, T>;

public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <class B>
    TypeBuilder& Base() {
        if constexpr (requires { &B::Describe; }) {
            Apply(&B::Describe);
        }
        return *this;
    }

    /// Lower runs first, in every hook. The default is 0.
    TypeBuilder& ExecutionOrder(int order) {
        m_info.executionOrder = order;
        return *this;
    }

    template <class M, class Declarer>
    TypeBuilder& Field(std::string_view name, M Declarer::*member) {
        M T::*const own = member;
        return AddField<M>(name, detail::MemberAccess<Owner, M>{static_cast<M Owner::*>(own)});
    }

    /// A field that is read and written through methods. The setter also runs before the component is created.
    template <class Result, class Param, class GetterClass, class SetterClass>
    TypeBuilder& Property(std::string_view name, Result (GetterClass::*getter)() const,
                          void (SetterClass::*setter)(Param)) {
        Result (T::*const ownGetter)() const = getter;
        void (T::*const ownSetter)(Param) = setter;
        return AddField<std::decay_t<Result>>(
            name, detail::PropertyAccess<Owner, Result, Param>{static_cast<Result (Owner::*)() const>(ownGetter),
                                                               static_cast<void (Owner::*)(Param)>(ownSetter)});
    }

    /// A method that bindings, clips and broadcasts can call.
    template <class Declarer, class... Params>
    TypeBuilder& Method(std::string_view name, void (Declarer::*method)(Params...)) {
        void (T::*const own)(Params...) = method;
        m_info.methods.emplace_back(
            new detail::TypedMethod<Params...>(name, static_cast<void (Object::*)(Params...)>(own)));
        return *this;
    }

private:
    template <class B>
    void Apply(void (*describe)(TypeBuilder<B>&)) {
        TypeBuilder<B> builder(m_info);
        describe(builder);
    }

    template <class M, class Access>
    TypeBuilder& AddField(std::string_view name, Access access) {
        m_info.fields.emplace_back(new detail::TypedField<M, Access>(name, access));
        return *this;
    }

    TypeInfo& m_info;
};

namespace detail {

/// Satisfied by the address of a hook that no class below Component has declared again.
template <class Pointer>
concept InheritedHook = std::same_as<Pointer, void (Component::*)()>;

void DescribeComponent(TypeInfo& info, std::array<bool, kPhaseCount> hooks);

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo info{&typeid(T)};
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); };
    }
    if constexpr (std::derived_from<T, Component>) {
        // A hook whose address cannot be taken, as when two bases declare it, counts as overridden.
        constexpr bool steps = !requires { requires InheritedHook<decltype(&T::OnPhysicsStep)>; };
        constexpr bool frames = !requires { requires InheritedHook<decltype(&T::OnFrame)>; };
        constexpr bool lateFrames = !requires { requires InheritedHook<decltype(&T::OnLateFrame)>; };
        DescribeComponent(info, {steps, frames, lateFrames});
    }
    TypeBuilder<T>(info).template Base<T>();
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

}  // namespace engine
