#pragma once

#include <map>

#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Pool {

class Pool;

/// Finds or makes the pool of a key. The pools belong to the scene, and are forgotten when it changes.
class PoolsManager final : public engine::Asset, public IPool {
public:
    engine::Ref<IPoolAgent> Get(const engine::Node& origin, int key) override;
    void Populate(const engine::Node& origin, int key, int count) override;
    void Revert(const engine::Ref<IPoolAgent>& agent) override;

    /// Get and Populate under the usual key, the template's instance id.
    engine::Node& Take(const engine::Node& origin) { return Get(origin, origin.instanceId())->GameObject(); }
    void Prewarm(const engine::Node& origin, int count) { Populate(origin, origin.instanceId(), count); }

    /// Destroys the pools' holders, and forgets them.
    void Clear() override;
    void ForceClear() { m_pools.clear(); }

private:
    void OnLoaded() override;
    Pool& GetPool(int key);

    std::map<int, engine::Ref<Pool>> m_pools;
};

}  // namespace VorunGames::Pool
