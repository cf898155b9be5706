/*
 * Serves copies from a store per key, and makes a new one only when that store has none. Each copy
 * carries an agent that knows its pool, and deactivating the copy is what returns it. The manager
 * keeps the pools by key until the active scene changes.
 */
#include "foundation/pool/pool2.h"

#include "engine/content/scene_loader.h"

namespace VorunGames::Pool2 {

using engine::Node;
using engine::Ref;

Ref<Node> Pool2::Get(const Node& prototype) {
    const Ref<Node> stored = m_storage.Pop();
    return stored ? stored : MakeCopy(prototype);
}

void Pool2::Populate(const Node& prototype, int count) {
    for (int made = 0; made < count; ++made) {
        m_storage.Push(MakeCopy(prototype));
    }
}

Ref<Node> Pool2::MakeCopy(const Node& prototype) {
    const Ref<Node> copy = engine::CloneInactive(prototype);
    copy->Add<Pool2Agent>()->Deploy(this);
    return copy;
}

void Pool2Agent::OnDisabled() {
    // A copy switched off only through its parent is still active itself. It is not stored, and
    // comes back with that parent.
    if (m_pool && !node().activeSelf()) {
        m_pool->Revert(node());
    }
}

void Pools2Manager::Clear() {
    for (const auto& [key, pool] : m_pools) {
        if (pool) {
            pool->Clear();
        }
    }
    ForceClear();
}

void Pools2Manager::OnLoaded() {
    engine::Service<engine::SceneLoader>().onActiveSceneChanged.AddListener(
        engine::Bind(this, &Pools2Manager::ForceClear));
}

Pool2& Pools2Manager::GetPool(int key) {
    Ref<Pool2>& pool = m_pools[key];
    // True for a new key, and also for a pool that has been destroyed, which is then replaced
    // under the same key.
    if (!pool) {
        pool = Node::Create(POOLS2MANAGER)->Add<Pool2>();
    }
    return *pool;
}

}  // namespace VorunGames::Pool2
