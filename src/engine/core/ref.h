#pragma once

#include <compare>
#include <concepts>
#include <functional>

#include "engine/core/object.h"

namespace engine {

/// The part of a Ref that does not depend on its type: which object it means.
class RefBase {
public:
    /// Whether the object still exists.
    explicit operator bool() const { return m_instanceId != 0 && Object::s_slots[m_slot].instanceId == m_instanceId; }

    /// The object, whatever interface it is held by; null once it is gone.
    Object* object() const { return *this ? Object::s_slots[m_slot].object : nullptr; }

    /// Kept after the object is gone; 0 for a Ref that holds nothing.
    int instanceId() const { return m_instanceId; }

protected:
    RefBase() = default;
    explicit RefBase(const Object* object) {
        if (object != nullptr) {
            m_slot = object->m_slot;
            m_instanceId = object->m_instanceId;
        }
    }

    [[noreturn]] void ThrowEmpty() const;

private:
    std::uint32_t m_slot = 0;
    int m_instanceId = 0;
};

/// How one object holds another, by class or by interface. It reads as empty once the object is gone, yet keeps
/// its identity: it still compares, and serves as a key. Using an empty one throws.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : RefBase(AsObject(target)), m_target(target) {}

    template <class U>
        requires(!std::derived_from<U, RefBase> && std::convertible_to<U*, T*>)
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && (std::convertible_to<U*, T*> || std::same_as<T, Object>))
    Ref(const Ref<U>& other) : RefBase(other) {
        if constexpr (std::same_as<T, Object>) {
            m_target = other.object();
        } else {
            m_target = other.get();
        }
    }

    T* get() const { return *this ? m_target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            ThrowEmpty();
        }
        return *m_target;
    }

    /// The same object by another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(object());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.instanceId() == b.instanceId(); }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }
    friend auto operator<=>(const Ref& a, const Ref& b) { return a.instanceId() <=> b.instanceId(); }

private:
    template <class U>
    static const Object* AsObject(const U* target) {
        if constexpr (std::derived_from<U, Object>) {
            return target;
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }

    T* m_target = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return static_cast<std::size_t>(ref.instanceId()); }
};
