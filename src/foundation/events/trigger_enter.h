#pragma once

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "foundation/events/vorun_event.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Utils {

class ITriggerEnterProvider {
public:
    virtual ~ITriggerEnterProvider() = default;
    virtual VorunEvent<engine::Ref<engine::Collider>>& onTriggerEnter() = 0;
};

/// Passes on what enters its node's triggers, which the engine tells only that node.
class TriggerEnterAggregator final : public engine::Component, public ITriggerEnterProvider {
public:
    VorunEvent<engine::Ref<engine::Collider>>& onTriggerEnter() override { return m_onTriggerEnter; }

private:
    void OnTriggerEntered(engine::Collider& other) override { m_onTriggerEnter.Invoke(other); }

    VorunEvent<engine::Ref<engine::Collider>> m_onTriggerEnter;
};

/// Hears the nearest aggregator above it, from its deployment on and through all its life cycles.
class AbstractTriggerEnterHandler : public engine::Component, public Pool::IPoolElement {
public:
    void OnDeploy() override;

protected:
    virtual void OnTriggerEnter(const engine::Ref<engine::Collider>& other) = 0;
};

}  // namespace VorunGames::Utils
