#pragma once

#include <map>

#include "engine/prelude.h"
#include "foundation/execution_order.h"
#include "foundation/pool/copy_queue.h"

/// The simpler family of pools: a copy is stored the moment it is deactivated, and stays under its parent.
namespace VorunGames::Pool2 {

/// The copies of one template.
class Pool2 final : public engine::Component {
public:
    static constexpr std::size_t POOL_DEFAULT_CAPACITY = 128;

    /// An inactive copy.
    engine::Ref<engine::Node> Get(const engine::Node& prototype);
    void Populate(const engine::Node& prototype, int count);
    void Revert(const engine::Ref<engine::Node>& element) { m_storage.Push(element); }
    void Clear() { m_storage.DestroyAll(); }

private:
    engine::Ref<engine::Node> MakeCopy(const engine::Node& prototype);

    Pool::CopyQueue m_storage{POOL_DEFAULT_CAPACITY};
};

/// On every copy. At each activation it calls the described method "OnDefaults" of all components that have one.
class Pool2Agent final : public engine::Component {
public:
    static constexpr std::string_view DEFAULTS_METHOD = "OnDefaults";

    static void Describe(engine::TypeBuilder<Pool2Agent>& type) { type.ExecutionOrder(Order::kLast); }

    void Deploy(const engine::Ref<Pool2>& pool) { m_pool = pool; }

private:
    void OnEnabled() override { node().Broadcast(DEFAULTS_METHOD); }
    void OnDisabled() override;

    engine::Ref<Pool2> m_pool;
};

/// Finds or makes the pool of a key. The pools belong to the scene, and are forgotten when it changes.
class Pools2Manager final : public engine::Asset {
public:
    static constexpr const char* POOLS2MANAGER = "Pools2Manager";

    engine::Ref<engine::Node> Get(const engine::Node& prototype, int key) { return GetPool(key).Get(prototype); }
    void Populate(const engine::Node& prototype, int key, int count) { GetPool(key).Populate(prototype, count); }

    /// Destroys every stored copy, and forgets the pools.
    void Clear();
    void ForceClear() { m_pools.clear(); }

private:
    void OnLoaded() override;
    Pool2& GetPool(int key);

    std::map<int, engine::Ref<Pool2>> m_pools;
};

}  // namespace VorunGames::Pool2
