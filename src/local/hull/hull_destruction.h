#pragma once

#include "foundation/pool/pools_manager.h"
#include "local/hull/hull.h"

/// What follows the destruction of the hull beside it: the pilot ejects, the wreck burns, explodes and is hidden.
class HullDestruction final : public engine::Component {
public:
    float instaDestruction = 0.3F;  ///< The chance that it explodes at once.
    float minDestructionTime = 1;
    float maxDestructionTime = 5;
    engine::Ref<engine::Node> eject;  ///< Each of the three templates may be left out.
    engine::Ref<engine::Node> wreck;
    engine::Ref<engine::Node> explosion;
    engine::Ref<VorunGames::Pool::PoolsManager> pool;

    /// With the explosion, one frame before the node is hidden.
    engine::Signal<> onDestroy;

    static void Describe(engine::TypeBuilder<HullDestruction>& type);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override { StopAllRoutines(); }

    void OnHullDestroyed();
    engine::Routine Sequence();
    engine::Node& SpawnHere(const engine::Node& origin) const;
};

/// Lets the trails on its children run out in the air when the wreck above them is hidden.
class DestructionParticlesDetatcher final : public engine::Component {
private:
    // Not once for all: a pooled wreck serves one aircraft after another.
    void OnEnabled() override;
    void OnDisabled() override;

    void Detach();

    engine::Ref<HullDestruction> m_destruction;
};
