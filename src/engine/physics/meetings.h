#pragma once

#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace engine {

/// Remembers which pairs of colliders met in the last step, to tell a new meeting from one that goes on.
class Meetings {
public:
    void BeginStep() {
        m_before.swap(m_now);
        m_now.clear();
    }

    /// Whether the two, which meet in this step, did not in the last.
    bool NoteIfNew(const Collider& a, const Collider& b) {
        const Pair pair = std::minmax({a.instanceId(), b.instanceId()});
        m_now.push_back(pair);
        return std::ranges::find(m_before, pair) == m_before.end();
    }

    /// A collider that is switched off and on meets everything anew.
    void Forget(const Collider& collider) {
        const int id = collider.instanceId();
        std::erase_if(m_now, [id](const Pair& pair) { return pair.first == id || pair.second == id; });
    }

private:
    using Pair = std::pair<int, int>;

    std::vector<Pair> m_before;
    std::vector<Pair> m_now;
};

/// Calls a hook on each component of the collider's node, for as long as that node is active.
template <class Hook>
void TellNodeOf(const Ref<Collider>& collider, const Hook& hook) {
    // By index, because a hook may add a component.
    for (std::size_t i = 0; collider && collider->node().activeInHierarchy(); ++i) {
        const auto& components = collider->node().components();
        if (i >= components.size()) {
            return;
        }
        Guarded([&] { hook(*components[i]); });
    }
}

}  // namespace engine
