/*
 * Routes each request to the pool of its key, creating that pool on first use. Agents hold their
 * own pool and return to it directly; Revert here serves callers that have only the manager, and
 * finds the pool by the agent's key. The map is emptied when the active scene changes, so the next
 * request starts a fresh pool.
 */
#include "foundation/pool/pools_manager.h"

#include "engine/content/scene_loader.h"
#include "foundation/pool/pool.h"

namespace VorunGames::Pool {

engine::Ref<IPoolAgent> PoolsManager::Get(const engine::Node& origin, int key) {
    return GetPool(key).Get(origin, key);
}

void PoolsManager::Populate(const engine::Node& origin, int key, int count) {
    GetPool(key).Populate(origin, key, count);
}

void PoolsManager::Revert(const engine::Ref<IPoolAgent>& agent) {
    GetPool(agent->Key()).Revert(agent);
}

void PoolsManager::Clear() {
    for (const auto& [key, pool] : m_pools) {
        if (pool) {
            engine::Destroy(pool->node());
        }
    }
    ForceClear();
}

void PoolsManager::OnLoaded() {
    engine::Service<engine::SceneLoader>().onActiveSceneChanged.AddListener(
        engine::Bind(this, &PoolsManager::ForceClear));
}

Pool& PoolsManager::GetPool(int key) {
    engine::Ref<Pool>& pool = m_pools[key];
    // The lookup has just inserted an empty reference for a new key; a destroyed pool reads the
    // same, and both are filled here.
    if (!pool) {
        pool = engine::Node::Create(fmt::format("PoolsManager Helper {}", key))->Add<Pool>();
    }
    return *pool;
}

}  // namespace VorunGames::Pool
