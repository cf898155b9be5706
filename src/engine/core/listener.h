#pragma once

#include <array>
#include <bit>

#include "engine/core/ref.h"

namespace engine {

/// An object and one of its member functions, before it is known which event they will hear. See Bind.
template <class Result, class... Params>
struct BoundMethod {
    Ref<Object> object;
    Result (Object::*method)(Params...);
};

/// Makes a listener. The method takes the event's arguments, or none; what it returns is ignored.
template <class T, class Owner, class Result, class... Params>
BoundMethod<Result, Params...> Bind(T* object, Result (Owner::*method)(Params...)) {
    Result (T::*const own)(Params...) = method;
    return {object, static_cast<Result (Object::*)(Params...)>(own)};
}

/// What an event calls. Two listeners are equal when they call the same method of the same object.
template <class... Args>
class Listener {
public:
    template <class Result, class... Params>
        requires(sizeof...(Params) == 0 || std::invocable<Result (*)(Params...), const Args&...>)
    Listener(const BoundMethod<Result, Params...>& bound)
        : m_object(bound.object),
          m_method(std::bit_cast<MethodBits>(bound.method)),
          m_call(&Call<Result (Object::*)(Params...), sizeof...(Params) != 0>) {}

    bool alive() const { return static_cast<bool>(m_object); }

    /// Does nothing once the object is gone.
    void operator()(const Args&... args) const {
        if (Object* object = m_object.get()) {
            m_call(*object, m_method, args...);
        }
    }

    bool operator==(const Listener& other) const { return m_object == other.m_object && m_method == other.m_method; }

private:
    using MethodBits = std::array<std::uintptr_t, 2>;

    template <class Method, bool TakesArguments>
    static void Call(Object& object, MethodBits bits, [[maybe_unused]] const Args&... args) {
        if constexpr (TakesArguments) {
            (object.*std::bit_cast<Method>(bits))(args...);
        } else {
            (object.*std::bit_cast<Method>(bits))();
        }
    }

    Ref<Object> m_object;
    MethodBits m_method;
    void (*m_call)(Object&, MethodBits, const Args&...);
};

}  // namespace engine
