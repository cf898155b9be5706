/*
 * Collects the pool elements once, then passes each activation and deactivation on to them. A
 * component added after Initialize is therefore not driven.
 */
#include "foundation/pool/pool_agent.h"

#include "engine/physics/rigidbody.h"

namespace VorunGames::Pool {

void PoolAgent::Initialize(const engine::Ref<IPool>& owner, int key) {
    m_elements = node().FindAllInChildren<IPoolElement>(engine::Search::IncludeInactive);
    pool = owner;
    m_key = key;
    m_initialized = true;
    Deploy();
}

engine::Ref<engine::Rigidbody> PoolAgent::Rigidbody() const {
    return Find<engine::Rigidbody>();
}

void PoolAgent::OnCreated() {
    // A pool initializes its copy while that is inactive, ahead of this call. An object placed by
    // hand gets here first, and runs without a pool.
    if (!m_initialized) {
        Initialize(nullptr, 0);
    }
}

void PoolAgent::OnEnabled() {
    LifecycleBegin();
    SetDefaults();
}

void PoolAgent::OnDisabled() {
    LifecycleComplete();
    // Also true when only a parent was switched off, so the copy goes back then too. Disabling
    // just this component returns nothing.
    if (pool && !node().activeInHierarchy()) {
        pool->Revert(this);
    }
}

void PoolAgent::ForEachElement(void (IPoolElement::*hook)()) {
    for (const engine::Ref<IPoolElement>& element : m_elements) {
        if (element) {
            engine::Guarded([&] { ((*element).*hook)(); });
        }
    }
}

}  // namespace VorunGames::Pool
