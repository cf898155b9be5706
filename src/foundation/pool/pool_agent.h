#pragma once

#include "engine/prelude.h"
#include "foundation/execution_order.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Pool {

/// Drives the life cycle of the pool elements on its node and below, and hands the node back to its pool, if it
/// came from one, when it is deactivated.
class PoolAgent final : public engine::Component, public IPoolAgent {
public:
    engine::Ref<IPool> pool;

    static void Describe(engine::TypeBuilder<PoolAgent>& type) { type.ExecutionOrder(Order::kPoolAgents); }

    void Initialize(const engine::Ref<IPool>& owner, int key) override;
    void Deploy() { ForEachElement(&IPoolElement::OnDeploy); }
    void LifecycleBegin() override { ForEachElement(&IPoolElement::OnLifecycleBegin); }
    void SetDefaults() { ForEachElement(&IPoolElement::OnDefaults); }
    void LifecycleComplete() override { ForEachElement(&IPoolElement::OnLifecycleComplete); }

    engine::Node& GameObject() const override { return node(); }
    engine::Ref<engine::Rigidbody> Rigidbody() const override;
    int Key() const override { return m_key; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void ForEachElement(void (IPoolElement::*hook)());

    std::vector<engine::Ref<IPoolElement>> m_elements;
    int m_key = 0;
    bool m_initialized = false;
};

}  // namespace VorunGames::Pool
