#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/listener.h"

namespace VorunGames::Utils {

/// A set of listeners, called in the order in which they were added. What is added or removed during a raise takes
/// effect when the outermost raise has ended, removals first.
template <class... Args>
class VorunEvent {
public:
    using Listener = engine::Listener<Args...>;

    VorunEvent() = default;
    explicit VorunEvent(std::size_t capacity) { m_listeners.reserve(capacity); }

    void AddListener(const Listener& listener) { Insert(m_lock ? m_toAdd : m_listeners, listener); }

    void RemoveListener(const Listener& listener) {
        if (m_lock) {
            Insert(m_toRemove, listener);
        } else {
            std::erase(m_listeners, listener);
        }
    }

    /// The arguments are copies, so a listener cannot change what the later ones hear.
    void Invoke(Args... args) {
        DebugInvoke([&](const Listener& listener) { listener(args...); });
    }

    /// Raises the event, but hands each listener to `handler` instead of calling it.
    /// After a throw the changes stay parked until a later raise completes.
    template <class Handler>
    void DebugInvoke(const Handler& handler) {
        m_lock = true;
        ++m_depth;
        try {
            std::for_each(m_listeners.begin(), m_listeners.end(), handler);
        } catch (...) {
            --m_depth;
            throw;
        }
        if (--m_depth == 0) {
            Unlock();
        }
    }

private:
    static void Insert(std::vector<Listener>& set, const Listener& listener) {
        std::erase_if(set, [](const Listener& other) { return !other.alive(); });
        if (std::find(set.begin(), set.end(), listener) == set.end()) {
            set.push_back(listener);
        }
    }

    void Unlock() {
        m_lock = false;
        for (const Listener& listener : m_toRemove) {
            RemoveListener(listener);
        }
        for (const Listener& listener : m_toAdd) {
            AddListener(listener);
        }
        m_toRemove.clear();
        m_toAdd.clear();
    }

    // An event has a handful of listeners, for which a search beats a hash and keeps the order.
    std::vector<Listener> m_listeners;
    std::vector<Listener> m_toAdd;
    std::vector<Listener> m_toRemove;
    int m_depth = 0;
    bool m_lock = false;
};

}  // namespace VorunGames::Utils
