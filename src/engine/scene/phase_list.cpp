/*
 * Keeps components sorted while hooks add and remove them. Add appends and Remove only blanks a
 * slot, so places hold still during a walk; Settle then sorts the newcomers, merges them in and
 * closes the gaps.
 */
#include "engine/scene/phase_list.h"

#include <tuple>

namespace engine {

void PhaseList::Add(Component& component) {
    const int place = static_cast<int>(m_entries.size());
    component.m_phasePlaces[m_phase] = place;
    m_entries.push_back({&component, component.type()->executionOrder, place});
    m_changed = true;
}

void PhaseList::Remove(Component& component) {
    m_entries[static_cast<std::size_t>(component.m_phasePlaces[m_phase])].component = nullptr;
    m_changed = true;
}

void PhaseList::Settle() {
    if (!std::exchange(m_changed, false)) {
        return;
    }
    // The stable algorithms of the standard library allocate; these two do not.
    const auto newcomers = m_entries.begin() + static_cast<std::ptrdiff_t>(m_settled);
    // Arrival breaks ties because std::sort is not stable.
    std::sort(newcomers, m_entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.order, a.arrival) < std::tie(b.order, b.arrival);
    });
    m_merged.clear();
    // On equal order std::merge takes from the first range, so settled entries stay ahead of
    // newcomers.
    std::merge(m_entries.begin(), newcomers, newcomers, m_entries.end(), std::back_inserter(m_merged),
               [](const Entry& a, const Entry& b) { return a.order < b.order; });
    m_entries.clear();
    for (const Entry& entry : m_merged) {
        if (entry.component != nullptr) {
            // Places shift as blanks drop out, and Remove relies on them.
            entry.component->m_phasePlaces[m_phase] = static_cast<int>(m_entries.size());
            m_entries.push_back(entry);
        }
    }
    m_settled = m_entries.size();
}

}  // namespace engine
