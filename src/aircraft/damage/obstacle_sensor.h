#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace VorunGames::DamageModel {

/// Sweeps a sphere ahead of `nose` over one physics step's travel, or over `standOff` if that is more. When it strikes
/// something further off than `standOff`, the nose's root is moved up to that distance from it.
engine::CastHit CloseOnObstacle(engine::Node& nose, const engine::Rigidbody& body, float diameter, float standOff,
                                engine::LayerMask layers);

/// Reports, in every physics step, what its body is about to fly into.
class ObstacleSensor final : public engine::Component, public IObstacleDetectionProvider {
public:
    engine::LayerMask layerMask;
    float detectionDistance = 1;
    float detectionRayRadius = 1;  ///< In fact the diameter.

    static void Describe(engine::TypeBuilder<ObstacleSensor>& type);

    Utils::VorunEvent<engine::Ref<engine::Node>>& onDetect() override { return m_onDetect; }

private:
    void OnCreated() override { m_rigidbody = FindInParents<engine::Rigidbody>(); }
    void OnPhysicsStep() override;

    Utils::VorunEvent<engine::Ref<engine::Node>> m_onDetect;
    engine::Ref<engine::Rigidbody> m_rigidbody;
};

}  // namespace VorunGames::DamageModel
