#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Step;
struct Wait;

/// A coroutine that spreads work over frames. It does nothing until a component starts it or a routine yields it.
///
///     Routine Door::Open() {
///         co_yield Seconds(2);
///         co_yield Swing();   // another routine, or a step, run to its end
///         while (!m_passed) {
///             co_yield NextFrame();
///         }
///     }
///
/// A member function's routine ends by itself once its object is gone. Its locals may outlive that object, so
/// their destructors must reach it through a Ref.
///
/// g++ 12 miscompiles operands of co_yield that hold `?:`, a braced aggregate or a capturing lambda: yield only a
/// plain wait, a named value or a plain call. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(const Routine& other);
    Routine(Routine&& other) noexcept : m_promise(std::exchange(other.m_promise, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_promise, other.m_promise);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return m_promise != nullptr; }
    bool operator==(const Routine&) const = default;

    /// Runs to the next yield and hands over what was yielded; false when it ended instead. Passes on what it throws.
    bool Advance(Wait& yielded) const;

private:
    explicit Routine(promise_type& promise) : m_promise(&promise) {}

    promise_type* m_promise = nullptr;
};

/// What a routine yields.
struct Wait {
    enum class Kind { Frame, Seconds, PhysicsStep, EndOfFrame, Routine, Step };

    Wait() = default;
    explicit Wait(Kind what, float duration = 0) : kind(what), seconds(duration) {}
    Wait(Routine nested) : kind(nested ? Kind::Routine : Kind::Frame), routine(std::move(nested)) {}

    /// An empty step costs one frame.
    template <class T>
        requires std::convertible_to<T*, Step*>
    Wait(const Ref<T>& nested) : kind(nested ? Kind::Step : Kind::Frame), step(nested) {}

    Kind kind = Kind::Frame;
    float seconds = 0;
    Routine routine;
    Ref<Step> step;
};

inline Wait NextFrame() {
    return {};
}

/// Until the first later frame at or after that much game time.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

inline Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

class Routine::promise_type {
public:
    promise_type() = default;

    /// The compiler passes a member function's object first. g++ 12 deduces a reference for Self, and would silently
    /// pass this constructor over if it took a forwarding reference.
    template <class Self, class... Params>
        requires std::is_polymorphic_v<std::remove_reference_t<Self>>
    explicit promise_type(const Self& self, Params&&... /*params*/)
        : m_owner(const_cast<Object*>(dynamic_cast<const Object*>(&self))) {}

    Routine get_return_object() { return Routine(*this); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait wait) {
        m_yielded = std::move(wait);
        return {};
    }
    void return_void() {}
    void unhandled_exception() { m_thrown = std::current_exception(); }

private:
    friend class Routine;

    Ref<Object> m_owner;
    Wait m_yielded;
    std::exception_ptr m_thrown;
    int m_holders = 1;
    bool m_running = false;
};

}  // namespace engine
