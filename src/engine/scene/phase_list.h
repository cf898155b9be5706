#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

/// The components that get one repeated hook, by execution order and then by seniority.
/// Those that leave during a walk are passed over; those that join wait for the next.
class PhaseList {
public:
    explicit PhaseList(Phase phase) : m_phase(static_cast<std::size_t>(phase)) {}

    void Add(Component& component);
    void Remove(Component& component);

    template <void (Component::*Hook)()>
    void Walk() {
        constexpr std::size_t kLookAhead = 8;
        Settle();
        const std::size_t count = m_settled;
        for (std::size_t i = 0; i < count; ++i) {
            __builtin_prefetch(m_entries[std::min(i + kLookAhead, count - 1)].component);
            if (Component* component = m_entries[i].component) {
                Guarded([component] { (component->*Hook)(); });
            }
        }
    }

private:
    struct Entry {
        Component* component;
        int order;
        int arrival;
    };

    void Settle();

    std::size_t m_phase;
    std::vector<Entry> m_entries;  ///< The first m_settled are in order; newcomers follow.
    std::vector<Entry> m_merged;
    std::size_t m_settled = 0;
    bool m_changed = false;
};

}  // namespace engine
