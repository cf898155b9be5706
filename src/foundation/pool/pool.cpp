#include "foundation/pool/pool.h"

#include "foundation/pool/pool_agent.h"

namespace VorunGames::Pool {

using engine::Node;
using engine::Ref;

Ref<IPoolAgent> Pool::Get(const Node& origin, int key) {
    if (IsEmpty()) {
        Populate(origin, key, 1);
    }
    return m_storage.Pop()->Find<PoolAgent>();
}

void Pool::Populate(const Node& origin, int key, int count) {
    for (int made = 0; made < count; ++made) {
        const Ref<Node> copy = engine::CloneInactive(origin);
        // A template that can also be placed by hand brings its agent along; a second would run every hook twice.
        const Ref<PoolAgent> own = copy->Find<PoolAgent>();
        (own ? own : copy->Add<PoolAgent>())->Initialize(this, key);
        m_storage.Push(copy);
    }
}

void Pool::Revert(const Ref<IPoolAgent>& agent) {
    m_breakParrent.Push(agent->GameObject());
}

void Pool::OnLateFrame() {
    while (const Ref<Node> copy = m_revert.Pop()) {
        m_storage.Push(copy);
    }
    while (const Ref<Node> copy = m_breakParrent.Pop()) {
        // A copy that went out with its parent is still switched on itself, and would come back to life as a root.
        copy->SetActive(false);
        copy->SetParent(nullptr, engine::Keep::LocalPose);
        m_revert.Push(copy);
    }
}

}  // namespace VorunGames::Pool
