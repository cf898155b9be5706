#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/listener.h"

namespace engine {

/// A plain event. As a described field it also takes bindings from content, which run ahead of the listeners.
/// A raise calls those who were listening when it began, in the order in which they were added.
template <class... Args>
class Signal {
public:
    /// Adding a listener that is already there changes nothing.
    void AddListener(const Listener<Args...>& listener) {
        if (!m_listeners || std::find(m_listeners->begin(), m_listeners->end(), listener) == m_listeners->end()) {
            Edit().push_back(listener);
        }
    }

    void RemoveListener(const Listener<Args...>& listener) {
        if (m_listeners) {
            std::erase(Edit(), listener);
        }
    }

    void Invoke(const Args&... args) const {
        const std::shared_ptr<const Listeners> snapshot = m_listeners;
        const std::array<const void*, sizeof...(Args) + 1> arguments{std::addressof(args)...};
        for (const Binding& binding : m_bindings) {
            binding.Run(arguments.data());
        }
        if (snapshot) {
            for (const Listener<Args...>& listener : *snapshot) {
                listener(args...);
            }
        }
    }

    const std::vector<Binding>& bindings() const { return m_bindings; }
    void SetBindings(std::vector<Binding> bindings) { m_bindings = std::move(bindings); }

private:
    using Listeners = std::vector<Listener<Args...>>;

    /// The list, without its dead, and copied first if a raise is walking it.
    Listeners& Edit() {
        if (m_listeners.use_count() != 1) {
            m_listeners = std::make_shared<Listeners>(m_listeners ? *m_listeners : Listeners{});
        }
        std::erase_if(*m_listeners, [](const Listener<Args...>& listener) { return !listener.alive(); });
        return *m_listeners;
    }

    std::vector<Binding> m_bindings;
    std::shared_ptr<Listeners> m_listeners;
};

}  // namespace engine
